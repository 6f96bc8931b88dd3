#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The keys of a flat property list, each with the text of its value.
using Properties = std::map<std::string, std::string, std::less<>>;

class Files {
 public:
  virtual ~Files() = default;

  // Nothing if the file is missing or is no property list.
  virtual std::optional<Properties> readProperties(const std::string& name) = 0;
};

}  // namespace engine
