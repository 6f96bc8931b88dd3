#pragma once

#include <filesystem>

#include "sources.h"

namespace bake::pictures {

// Brings the pictures in `folder` up to date, and says how many it had to draw. What it drew from is
// remembered beside the folder, in `<folder>.manifest`; files that it did not make are left alone.
size_t bakeAll(const Sources& sources, const std::filesystem::path& folder);

}  // namespace bake::pictures
