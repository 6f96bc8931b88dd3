#pragma once

#include <filesystem>
#include <memory>

#include "engine/outside/log.h"
#include "platform/sdl/picture.h"

namespace platform {

// A PNG, told by its signature. Only its two ends are read now, so damage in its middle is reported when it
// is first drawn. Null, and reported, if the file is missing, is not a PNG, or claims a size too large to be
// believed; the last two with the reason.
std::unique_ptr<Picture> openPicture(const std::filesystem::path& file, engine::Log& log);

// The same picture, decoded at once and as it was made, for what is not drawn by the game: its alpha is not
// multiplied in. Null, and reported, where openPicture() would give null or the picture would not decode.
SurfaceHandle readPicture(const std::filesystem::path& file, engine::Log& log);

}  // namespace platform
