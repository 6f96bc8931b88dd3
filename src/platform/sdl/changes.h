#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/outside/graphics.h"

namespace platform {

// Finds where a frame differs from the one before, from the two lists of quads alone. A pixel that lies in
// the same quads, in the same order, as before looks as it did; so only the boxes of the quads that came,
// went or changed in any way need drawing again.
class Changes {
 public:
  // `reaches` holds each quad's box in the frame's pixels, outside which it changes nothing. Gives the boxes
  // of the frame's pixels (from the top left) that may differ from the frame before: the whole frame where
  // that is unknown or most of it changed.
  std::span<const SDL_Rect> find(std::span<const engine::Quad> quads, std::span<const engine::Rect> reaches,
                                 engine::Size window, engine::Size frame, bool knows_last_frame);

 private:
  struct Drawn {
    std::uint64_t picture = 0;
    engine::Corners corners;
    engine::Color color;
    engine::Vec2 part_min;
    engine::Vec2 part_max;

    friend bool operator==(const Drawn&, const Drawn&) = default;
  };

  struct Frame {
    std::vector<Drawn> drawn;
    std::vector<engine::Rect> reaches;
  };

  void compare();
  void add(const engine::Rect& reach);

  engine::Size window_;
  SDL_Rect frame_{};
  bool is_whole_ = false;
  // Kept between frames so that a steady frame allocates nothing.
  Frame last_;
  Frame now_;
  std::vector<SDL_Rect> boxes_;
};

}  // namespace platform
