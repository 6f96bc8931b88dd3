#pragma once

#include <vector>

#include "platform/sdl/painter.h"

namespace platform {

// For a graphics card: each run of quads that share a picture goes out as one batch of triangles.
class TrianglePainter : public Painter {
 public:
  explicit TrianglePainter(SDL_Renderer* renderer) : Painter(renderer) {}

  static bool suits(SDL_Renderer* renderer);

  void paint(std::span<const engine::Quad> quads) override;
  bool prepare(Picture& picture) override;

 private:
  void addTriangles(const engine::Quad& quad);

  std::vector<SDL_Vertex> vertices_;  // Kept between frames so that a steady frame allocates nothing.
};

}  // namespace platform
