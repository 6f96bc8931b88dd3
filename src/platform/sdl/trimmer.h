#pragma once

#include <span>
#include <vector>

#include "engine/outside/graphics.h"

namespace platform {

// What of a quad is to be painted: the pixels of the frame whose centres lie in its box. Every piece of a
// quad carries the whole of it, so that a pixel comes out the same however the quad was cut.
struct Piece {
  engine::Quad quad;  // In the frame's pixels, cut down to its picture's ink.
  engine::Rect box;
  bool opaque = false;  // It hides all that lies behind it in its box.
};

// Cuts a frame's quads down to what can be seen of them: no clear margins, and nothing that lies behind the
// solid middle of a large picture. Without a graphics card, filling pixels is nearly all that a frame costs.
class Trimmer {
 public:
  // Back to front. Good until the next call.
  std::span<const Piece> trim(std::span<const engine::Quad> quads, engine::Size window, engine::Size frame);
  // Whether those leave no pixel of the frame as it was.
  bool fillsFrame() const { return isHidden(frame_); }
  // For each quad of the last call, in its order, the box outside which it changes no pixel: that of its
  // ink, or where that was not looked for, of the whole quad.
  std::span<const engine::Rect> reaches() const { return reaches_; }

 private:
  // Gives the quad's reach.
  engine::Rect add(const engine::Quad& quad);
  void addCover(const engine::Rect& box);
  bool isHidden(const engine::Rect& box) const;

  engine::Rect frame_;
  // Kept between frames so that a steady frame allocates nothing.
  std::vector<engine::Rect> covers_;
  std::vector<Piece> pieces_;
  std::vector<engine::Rect> reaches_;
};

// Nothing where either side is empty.
float areaOf(const engine::Rect& box);
engine::Rect overlap(const engine::Rect& a, const engine::Rect& b);

// From the window's points to the frame's pixels, whose origin is the top left.
engine::Transform toFrame(engine::Size window, engine::Size frame);

}  // namespace platform
