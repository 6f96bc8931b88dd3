#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace platform {

// Where a picture shows, in shares of its size from its bottom-left corner, allowing for smooth filtering.
struct Coverage {
  // Outside this it is clear.
  engine::Rect ink;
  SDL_Rect ink_pixels{};  // The same in pixels, from the top left.
  // Inside this it is opaque. It is looked for only about the middle, and may have no size.
  engine::Rect solid;
};

Coverage coverageOf(const SDL_Surface& picture);

}  // namespace platform
