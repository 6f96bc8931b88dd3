#include "platform/sdl/sampling_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/picture.h"
#include "platform/sdl/pixels.h"

namespace platform {
namespace {

using engine::Vec2;

// `share` runs from 0 to 256. Two channels are mixed at a time.
Pixel mix(Pixel from, Pixel to, unsigned share) {
  constexpr Pixel kEveryOther = 0x00ff00ff;
  const auto pair = [=](int shift) {
    const Pixel sum = (from >> shift & kEveryOther) * (256 - share) + (to >> shift & kEveryOther) * share;
    return (sum >> 8 & kEveryOther) << shift;
  };
  return pair(0) | pair(8);
}

// The two pixels that a coordinate lies between, and how far towards the second.
struct Between {
  Between(float coordinate, int length) {
    const int fixed = std::clamp(static_cast<int>(coordinate * 256 - 127.5f), 0, (length - 1) * 256);
    first = fixed / 256;
    second = std::min(first + 1, length - 1);
    share = fixed % 256;
  }

  int first;
  int second;
  unsigned share;
};

Pixel sample(const SDL_Surface& picture, Vec2 point) {
  const Between x(point.x, picture.w);
  const Between y(point.y, picture.h);
  const auto along = [&](std::span<const Pixel> row) { return mix(row[x.first], row[x.second], x.share); };
  return mix(along(rowOf(picture, y.first)), along(rowOf(picture, y.second)), y.share);
}

// The pixels of the frame whose centres lie in the box.
SDL_Rect pixelsIn(const engine::Rect& box, const SDL_Rect& frame) {
  const auto edge = [](float coordinate, int limit) {
    return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5f), 0.f, static_cast<float>(limit)));
  };
  const int left = edge(box.min.x, frame.w);
  const int top = edge(box.min.y, frame.h);
  return {left, top, edge(box.max.x, frame.w) - left, edge(box.max.y, frame.h) - top};
}

// Fills `target`, whose top-left pixel is at `corner` of the frame.
void resample(const SDL_Surface& picture, const engine::Quad& quad, const SDL_Surface& target, Vec2 corner) {
  const Vec2 size{static_cast<float>(picture.w), static_cast<float>(picture.h)};
  const engine::Transform shares_to_pixels{{size.x, 0}, {0, -size.y}, {0, size.y}};
  const engine::Rect shown = engine::Rect::enclosing(shares_to_pixels.apply(quad.part));
  // Rounding must not open a seam between two pictures that meet on a row of pixel centres.
  const Vec2 slack = size * 1e-4f;
  const engine::Rect inside{shown.min - slack, shown.max + slack};
  const engine::Transform placed = placementOf(quad);
  const engine::Transform linear{placed.x_axis, placed.y_axis};
  const engine::Transform to_picture =
      shares_to_pixels *
      engine::Transform{linear.undo({1, 0}), linear.undo({0, 1}), placed.undo(corner + Vec2{0.5f, 0.5f})};
  for (int y = 0; y < target.h; ++y) {
    const std::span<Pixel> row = rowOf(target, y);
    for (int x = 0; x < target.w; ++x) {
      const Vec2 point = to_picture.apply(Vec2{static_cast<float>(x), static_cast<float>(y)});
      row[x] = inside.contains(point) ? unpremultiplied(sample(picture, point)) : 0;
    }
  }
}

}  // namespace

void SamplingPainter::paint(std::span<const engine::Quad> quads) {
  fitScratchToFrame();
  for (const engine::Quad& quad : quads) paintQuad(quad);
}

bool SamplingPainter::prepare(Picture& picture) {
  return picture.prepare(nullptr);
}

void SamplingPainter::fitScratchToFrame() {
  SDL_Rect frame{};
  SDL_GetRendererOutputSize(renderer(), &frame.w, &frame.h);
  if (SDL_RectEquals(&frame, &frame_)) return;
  frame_ = frame;
  scratch_.reset(
      SDL_CreateTexture(renderer(), Picture::kFormat, SDL_TEXTUREACCESS_STREAMING, frame.w, frame.h));
}

void SamplingPainter::paintQuad(const engine::Quad& quad) {
  const SDL_Surface* picture = Picture::of(quad).pixels();
  if (picture == nullptr) return;

  const SDL_Rect area = pixelsIn(engine::Rect::enclosing(quad.corners), frame_);
  SDL_Texture* scratch = scratch_.get();
  SDL_Surface target{.w = area.w, .h = area.h};
  if (SDL_RectEmpty(&area) || SDL_LockTexture(scratch, &area, &target.pixels, &target.pitch) != 0) return;
  resample(*picture, quad, target, {static_cast<float>(area.x), static_cast<float>(area.y)});
  SDL_UnlockTexture(scratch);

  SDL_SetTextureColorMod(scratch, quad.color.red, quad.color.green, quad.color.blue);
  SDL_SetTextureAlphaMod(scratch, quad.color.alpha);
  SDL_SetTextureBlendMode(scratch,
                          isOpaque(quad) && isUpright(quad) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer(), scratch, &area, &area);
}

}  // namespace platform
