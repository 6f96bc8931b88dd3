#pragma once

#include <vector>

#include "platform/sdl/painter.h"

namespace platform {

// For a graphics card: each run of quads that share a picture goes out as one batch of triangles.
class TrianglePainter : public Painter {
 public:
  explicit TrianglePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  static bool suits(SDL_Renderer* renderer);

  void clear(const SDL_Rect& area) override;
  void paint(std::span<const Piece> pieces, const SDL_Rect& area) override;
  bool prepare(Picture& picture) override;

 private:
  void addTriangles(const engine::Quad& whole, const engine::Rect& box);

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;  // Kept between frames so that a steady frame allocates nothing.
};

}  // namespace platform
