#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "samples.h"

namespace bake::sounds {

// The outside programs (SoX, Festival, LAME), with a scratch folder that lasts as long as this does.
class Workshop {
 public:
  explicit Workshop(std::filesystem::path folder);
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;
  ~Workshop();

  Samples load(const std::filesystem::path& recording) const;
  Samples speak(const std::string& words) const;
  Samples filter(Samples samples, const std::vector<std::string>& sox_effects) const;
  void encode(const Samples& samples, const std::filesystem::path& mp3) const;

 private:
  std::filesystem::path save(const Samples& samples) const;
  Samples runSox(const std::filesystem::path& input, const std::vector<std::string>& effects) const;

  std::filesystem::path folder_;
};

}  // namespace bake::sounds
