#pragma once

#include <span>
#include <vector>

#include "engine/outside/graphics.h"

namespace platform {

// Cuts a frame's quads down to what can be seen of them: no clear margins, and nothing that lies behind the
// solid middle of a large picture. Without a graphics card, filling pixels is nearly all that a frame costs.
class Trimmer {
 public:
  // Back to front, with their corners in the frame's pixels. Good until the next call.
  std::span<const engine::Quad> trim(std::span<const engine::Quad> quads, engine::Size window,
                                     engine::Size frame);
  // Whether those leave no pixel of the frame as it was.
  bool fillsFrame() const { return isHidden(frame_); }

 private:
  void add(const engine::Quad& quad);
  void addCover(const engine::Rect& box);
  bool isHidden(const engine::Rect& box) const;

  engine::Rect frame_;
  // Kept between frames so that a steady frame allocates nothing.
  std::vector<engine::Rect> covers_;
  std::vector<engine::Quad> pieces_;
};

}  // namespace platform
