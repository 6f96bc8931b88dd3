#pragma once

#include <SDL.h>

#include <filesystem>

namespace platform {

// A file to read from, which reads as zeros past its end, or null if it cannot be opened.
//
// The PNG loader does not tell libpng when a read comes up short, so libpng goes on through whatever was in
// its buffer before: in a file cut short it can find the same chunk again and again, and warn of each, for
// good. No chunk may be named with zeros, so past the end its reading fails at once.
SDL_RWops* openPaddedWithZeros(const std::filesystem::path& file);

}  // namespace platform
