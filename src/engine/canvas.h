#pragma once

#include <span>
#include <vector>

#include "engine/outside/graphics.h"

namespace engine {

// Gathers a frame's requests to draw, and leaves out those that nobody could see.
class Canvas {
 public:
  void clear(Size window) {
    window_ = Rect::of(window);
    quads_.clear();
  }

  void add(const Quad& quad) {
    if (quad.texture == nullptr || quad.color.alpha == 0) return;
    const Rect box = Rect::enclosing(quad.corners);
    if (box.size().width > 0 && box.size().height > 0 && box.intersects(window_)) quads_.push_back(quad);
  }

  std::span<const Quad> quads() const { return quads_; }

 private:
  Rect window_;
  std::vector<Quad> quads_;
};

}  // namespace engine
