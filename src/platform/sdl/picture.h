#pragma once

#include <cstdint>
#include <functional>

#include "engine/outside/graphics.h"
#include "platform/sdl/coverage.h"
#include "platform/sdl/handles.h"

namespace platform {

// A texture whose pixels are made only when it is prepared or first drawn. They are kept as ARGB multiplied
// by their alpha, so the colour of a transparent pixel cannot leak into its neighbours as a dark fringe.
class Picture : public engine::Texture {
 public:
  // Gives null if it fails; the picture is then never drawn.
  using Decoder = std::function<SurfaceHandle()>;

  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

  Picture(int width, int height, Decoder decoder)
      : size_{static_cast<float>(width), static_cast<float>(height)}, decoder_(std::move(decoder)) {}

  static Picture& of(const engine::Quad& quad) { return static_cast<Picture&>(*quad.texture); }

  engine::Size size() const override { return size_; }
  // No two pictures share one, even where a new picture takes the memory of one let go.
  std::uint64_t serial() const { return serial_; }
  const Coverage& coverage();

  // For painting it. A painter uses one or the other: uploading gives the pixels away, and keeps only the
  // box of the ink.
  const SDL_Surface* pixels();
  SDL_Texture* uploadedTo(SDL_Renderer* renderer);
  // Decodes it and, given a renderer, uploads it, as its first painting would. Says whether that was left
  // to do.
  bool prepare(SDL_Renderer* renderer);
  bool hasBeenPainted() const { return painted_; }

 private:
  void decode();
  void upload(SDL_Renderer* renderer);

  static inline std::uint64_t made_ = 0;

  engine::Size size_;
  std::uint64_t serial_ = ++made_;
  Decoder decoder_;
  SurfaceHandle pixels_;
  TextureHandle texture_;
  Coverage coverage_;
  bool painted_ = false;
};

// Whether nothing behind the quad shows through it.
inline bool isOpaque(const engine::Quad& quad) {
  const engine::Rect& solid = Picture::of(quad).coverage().solid;
  return quad.color.alpha == SDL_ALPHA_OPAQUE && solid.contains(quad.part.min) &&
         solid.contains(quad.part.max);
}

// Whether the quad fills its box.
inline bool isUpright(const engine::Quad& quad) {
  return quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
}

// From shares of the quad's texture to where they lie.
inline engine::Transform placementOf(const engine::Quad& quad) {
  const auto& [bottom_left, bottom_right, top_right, top_left] = quad.corners;
  const engine::Transform linear{(bottom_right - bottom_left) * (1 / quad.part.size().width),
                                 (top_left - bottom_left) * (1 / quad.part.size().height)};
  return {linear.x_axis, linear.y_axis, bottom_left - linear.applyToOffset(quad.part.min)};
}

}  // namespace platform
