/*
 * Chooses a renderer's painter, TrianglePainter where it suits and SamplingPainter otherwise, and
 * clears the whole target to opaque black.
 */
#include "platform/sdl/painter.h"

#include "platform/sdl/sampling_painter.h"
#include "platform/sdl/triangle_painter.h"

namespace platform {

std::unique_ptr<Painter> Painter::make(SDL_Renderer* renderer) {
  if (TrianglePainter::suits(renderer)) return std::make_unique<TrianglePainter>(renderer);
  return std::make_unique<SamplingPainter>(renderer);
}

void Painter::clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

}  // namespace platform
