#pragma once

#include <filesystem>

#include "recipe.h"
#include "samples.h"
#include "workshop.h"

namespace bake::sounds {

// The finished sound: its layers mixed, looped or trimmed, and levelled. Recordings are in `sources`.
Samples mix(const Recipe& recipe, const std::filesystem::path& sources, const Workshop& workshop);

}  // namespace bake::sounds
