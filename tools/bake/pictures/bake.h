#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "palette.h"
#include "sources.h"

namespace bake::pictures {

// A picture is written in a palette unless that would leave it less than this like itself (see palette.h).
// At this mean our flat colour and soft gradients look the same as in full colour; assets/README.md says why
// the worst pixel may be this far off.
constexpr Likeness kLeastLikeness{.mean = 40, .worst = 32};

struct Baked {
  size_t drawn = 0;
  // Those of the drawn that a palette would have spoilt, by name.
  std::vector<std::string> in_full_colour;
};

// Brings the pictures in `folder` up to date, and says what it had to draw. What it drew from is
// remembered beside the folder, in `<folder>.manifest`; files that it did not make are left alone.
Baked bakeAll(const Sources& sources, const std::filesystem::path& folder);

}  // namespace bake::pictures
