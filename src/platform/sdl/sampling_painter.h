#pragma once

#include <vector>

#include "platform/sdl/painter.h"

namespace platform {

// Paints on a picture in memory, whose pixels are 32 bits with red, green and blue from the third byte down.
// Each pixel of a quad is sampled here as a graphics card would do it, and laid over what is there.
class SamplingPainter : public Painter {
 public:
  // The surface must outlive it.
  explicit SamplingPainter(SDL_Surface& target) : target_(target) {}

  void clear(const SDL_Rect& area) override;
  void paint(std::span<const Piece> pieces, const SDL_Rect& area) override;
  bool prepare(Picture& picture) override;

 private:
  // A piece with pixels in the area, and the picture it shows.
  struct Shown {
    const Piece* piece;
    const SDL_Surface* picture;
    SDL_Rect pixels;
  };

  SDL_Surface& target_;
  std::vector<Shown> shown_;  // Kept between frames so that a steady frame allocates nothing.
};

}  // namespace platform
