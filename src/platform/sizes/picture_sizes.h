#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace platform {

// The size that one of the game's pictures was baked at, known even when its file has since been damaged.
// Nothing for a name that is not one of ours.
std::optional<engine::Size> bakedSizeOf(std::string_view picture);

}  // namespace platform
