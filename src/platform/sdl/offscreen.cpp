/*
 * Keeps a frame in memory, as a surface and the painter that draws on it. Both are made together
 * by backing() on first use, and all reading and drawing of pixels goes through it. Resizing drops
 * them, so the next use starts afresh at the new size.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include "platform/sdl/pixels.h"
#include "platform/sdl/sampling_painter.h"

namespace platform {

void Offscreen::resize(engine::Size size) {
  size_ = size;
  backing_.reset();
}

Painter& Offscreen::painter() {
  return *backing().painter;
}

engine::Color Offscreen::pixel(int x, int y) {
  engine::Color color = colorOf(rowOf(*backing().surface, y)[x]);
  // The surface's format has no alpha, so its top byte says nothing.
  color.alpha = SDL_ALPHA_OPAQUE;
  return color;
}

void Offscreen::savePng(const std::filesystem::path& file) {
  if (IMG_SavePNG(&*backing().surface, file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

void Offscreen::copyTo(SDL_Surface& surface, std::span<const SDL_Rect> boxes, SDL_Point at) {
  SDL_Surface& frame = *backing().surface;
  for (const SDL_Rect& box : boxes) {
    // The blit writes the clipped box back into this, so each box needs its own.
    SDL_Rect to{box.x + at.x, box.y + at.y, box.w, box.h};
    SDL_BlitSurface(&frame, &box, &surface, &to);
  }
}

Offscreen::Backing& Offscreen::backing() {
  if (backing_) return *backing_;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size_.width), static_cast<int>(size_.height), 32, SDL_PIXELFORMAT_XRGB8888));
  if (!surface) throw SdlError("cannot draw in memory");
  auto painter = std::make_unique<SamplingPainter>(*surface);
  // Moving the handle leaves the surface where it is, so the painter's reference to it still
  // holds.
  backing_ = std::make_unique<Backing>(Backing{std::move(surface), std::move(painter)});
  return *backing_;
}

}  // namespace platform
