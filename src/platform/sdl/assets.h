#pragma once

#include <filesystem>

#include "engine/outside/files.h"

namespace platform {

// The folder "assets" beside the running program, whatever the working folder. Throws if there is none.
std::filesystem::path findAssets();

// Reads XML property lists.
class PlistFiles : public engine::Files {
 public:
  explicit PlistFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<engine::Properties> readProperties(const std::string& name) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
