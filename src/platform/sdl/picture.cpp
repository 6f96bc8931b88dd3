/*
 * Takes a picture from its decoder to premultiplied pixels, and from those, given a renderer, to a
 * texture. Each step uses up what it starts from, so it runs once: decode() empties the decoder,
 * and upload() the pixels. A decoder that fails is not tried again.
 */
#include "platform/sdl/picture.h"

#include <utility>

#include "platform/sdl/pixels.h"

namespace platform {

const Coverage& Picture::coverage() {
  decode();
  return coverage_;
}

const SDL_Surface* Picture::pixels() {
  painted_ = true;
  decode();
  return pixels_.get();
}

SDL_Texture* Picture::uploadedTo(SDL_Renderer* renderer) {
  painted_ = true;
  upload(renderer);
  return texture_.get();
}

bool Picture::prepare(SDL_Renderer* renderer) {
  // Asked before the work, which empties both.
  const bool is_left_to_do = decoder_ || (renderer != nullptr && pixels_);
  if (renderer != nullptr) {
    upload(renderer);
  } else {
    decode();
  }
  return is_left_to_do;
}

void Picture::upload(SDL_Renderer* renderer) {
  decode();
  if (const SurfaceHandle pixels = std::move(pixels_)) {
    const SDL_Rect& ink = coverage_.ink_pixels;
    texture_.reset(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, ink.w, ink.h));
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    // Starts at the ink's first pixel; the full surface's pitch then steps from row to row.
    SDL_UpdateTexture(texture_.get(), nullptr, &rowOf(*pixels, ink.y)[ink.x], pixels->pitch);
  }
}

void Picture::decode() {
  if (!decoder_) return;
  const SurfaceHandle decoded = std::exchange(decoder_, nullptr)();
  if (decoded) pixels_.reset(SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0));
  if (!pixels_) return;

  coverage_ = coverageOf(*pixels_);
  for (int y = 0; y < pixels_->h; ++y) {
    for (Pixel& pixel : rowOf(*pixels_, y)) {
      // At alpha 128, a red of 200 becomes (200 * 128 + 127) / 255 = 100. Opaque pixels would not
      // change.
      if (alphaOf(pixel) != SDL_ALPHA_OPAQUE) pixel = premultiplied(pixel);
    }
  }
}

}  // namespace platform
