#pragma once

#include <filesystem>

namespace platform {

// Whether the file is there and starts as an MP3, WAV, Ogg or FLAC file does. Nothing is decoded.
bool beginsLikeSound(const std::filesystem::path& file);

}  // namespace platform
