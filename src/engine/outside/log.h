#pragma once

#include <set>
#include <string>

namespace engine {

class Log {
 public:
  virtual ~Log() = default;

  virtual void debug(const std::string& tag, const std::string& text) = 0;

  // Names an asset that cannot be loaded, once however often it is asked for.
  void missing(const std::string& name) {
    if (reported_.insert(name).second) reportMissing(name);
  }

 private:
  virtual void reportMissing(const std::string& name) = 0;

  std::set<std::string> reported_;
};

}  // namespace engine
