#pragma once

#include "platform/sdl/handles.h"
#include "platform/sdl/painter.h"

namespace platform {

// For SDL's software renderer, which neither filters triangles nor places a picture between pixels. Each
// quad is sampled here as a graphics card would do it; the renderer only tints and blends the result.
class SamplingPainter : public Painter {
 public:
  explicit SamplingPainter(SDL_Renderer* renderer) : Painter(renderer) {}

  void paint(std::span<const engine::Quad> quads) override;
  bool prepare(Picture& picture) override;

 private:
  void fitScratchToFrame();
  void paintQuad(const engine::Quad& quad);

  TextureHandle scratch_;
  SDL_Rect frame_{};
};

}  // namespace platform
