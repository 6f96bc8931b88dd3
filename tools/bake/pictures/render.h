#pragma once

#include <string>

#include "image.h"

namespace bake::pictures {

// Draws a standalone SVG document at its own size, shrinking each <text> to its `max-width` and
// scaling each group to its `fit`. A failure is blamed on `origin`.
Image render(const std::string& svg, const Source& origin);

// Throws unless the font is installed: another would silently take its place.
void requireFont(const std::string& family);

}  // namespace bake::pictures
