#pragma once

#include <SDL.h>

#include <span>

#include "engine/outside/graphics.h"
#include "platform/sdl/trimmer.h"

namespace platform {

class Picture;

// Puts quads on a frame, smoothly filtered and placed to a fraction of a pixel.
class Painter {
 public:
  virtual ~Painter() = default;

  // Both touch only the pixels in `area`, whose origin is the top left; so a piece comes out the same
  // whether or not the area holds all of it.
  virtual void clear(const SDL_Rect& area) = 0;
  virtual void paint(std::span<const Piece> pieces, const SDL_Rect& area) = 0;
  // Gets the picture into the form that it is painted from, as its first painting would. Says whether that
  // took any work.
  virtual bool prepare(Picture& picture) = 0;
};

}  // namespace platform
