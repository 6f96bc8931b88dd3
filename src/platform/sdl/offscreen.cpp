#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include "platform/sdl/pixels.h"

namespace platform {

void Offscreen::resize(engine::Size size) {
  size_ = size;
  backing_.reset();
}

Painter& Offscreen::painter() {
  return *backing().painter;
}

engine::Color Offscreen::pixel(int x, int y) {
  engine::Color color = colorOf(rowOf(finishedSurface(), y)[x]);
  color.alpha = SDL_ALPHA_OPAQUE;
  return color;
}

void Offscreen::savePng(const std::filesystem::path& file) {
  if (IMG_SavePNG(&finishedSurface(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

Offscreen::Backing& Offscreen::backing() {
  if (backing_) return *backing_;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size_.width), static_cast<int>(size_.height), 32, SDL_PIXELFORMAT_XRGB8888));
  RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) throw SdlError("cannot draw in memory");
  auto painter = Painter::make(renderer.get());
  backing_ = std::make_unique<Backing>(Backing{std::move(surface), std::move(renderer), std::move(painter)});
  return *backing_;
}

SDL_Surface& Offscreen::finishedSurface() {
  SDL_RenderFlush(backing().renderer.get());
  return *backing().surface;
}

}  // namespace platform
