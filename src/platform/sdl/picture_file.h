#pragma once

#include <filesystem>
#include <memory>

#include "engine/outside/log.h"
#include "platform/sdl/picture.h"

namespace platform {

// The format is told by the content. Of a PNG only the two ends are read now, so damage in its middle is
// reported when it is first drawn. Null, and reported, if the file is missing, is no picture, or is a picture
// too large to be believed.
std::unique_ptr<Picture> openPicture(const std::filesystem::path& file, engine::Log& log);

}  // namespace platform
