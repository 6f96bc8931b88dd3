#include "platform/sdl/sound_file.h"

#include <array>
#include <fstream>
#include <string_view>

namespace platform {

bool beginsLikeSound(const std::filesystem::path& file) {
  std::array<char, 4> bytes{};
  std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
  const std::string_view start(bytes.data(), bytes.size());
  const bool is_mp3_frame = start[0] == '\xff' && (start[1] & 0xe0) == 0xe0;
  return is_mp3_frame || start.starts_with("ID3") || start == "RIFF" || start == "OggS" || start == "fLaC";
}

}  // namespace platform
