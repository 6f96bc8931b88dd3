#include "platform/sdl/coverage.h"

#include <algorithm>

#include "platform/sdl/pixels.h"

namespace platform {
namespace {

SDL_Rect inkOf(const SDL_Surface& picture) {
  const auto shows = [](Pixel pixel) { return alphaOf(pixel) != SDL_ALPHA_TRANSPARENT; };
  SDL_Rect ink{};
  for (int y = 0; y < picture.h; ++y) {
    const std::span<const Pixel> row = rowOf(picture, y);
    const auto first = std::find_if(row.begin(), row.end(), shows);
    const auto end = std::find_if(row.rbegin(), std::reverse_iterator(first), shows).base();
    const SDL_Rect in_row{static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1};
    SDL_UnionRect(&ink, &in_row, &ink);
  }
  return ink;
}

// The part of the columns of `box` that is opaque in row `y` without a break from the picture's middle.
SDL_Rect opaqueRun(const SDL_Surface& picture, int y, const SDL_Rect& box) {
  if (y < 0 || y >= picture.h) return {};
  const std::span<const Pixel> row = rowOf(picture, y);
  int left = picture.w / 2;
  int right = left;
  while (left > box.x && alphaOf(row[left - 1]) == SDL_ALPHA_OPAQUE) --left;
  while (right < box.x + box.w && alphaOf(row[right]) == SDL_ALPHA_OPAQUE) ++right;
  return {left, y, right - left, 1};
}

// A box grows from the middle row, up or down as keeps it the wider. The largest on the way is taken.
SDL_Rect solidOf(const SDL_Surface& picture) {
  SDL_Rect largest{};
  for (SDL_Rect box = opaqueRun(picture, picture.h / 2, {.w = picture.w}); box.w > 0;) {
    if (box.w * box.h > largest.w * largest.h) largest = box;
    const SDL_Rect above = opaqueRun(picture, box.y - 1, box);
    const SDL_Rect below = opaqueRun(picture, box.y + box.h, box);
    const SDL_Rect& row = above.w > below.w ? above : below;
    box = {row.x, std::min(box.y, row.y), row.w, box.h + 1};
  }
  return largest;
}

// Filtering mixes in a neighbour, so each side moves out by `margin` pixels, unless it is the picture's edge.
SDL_Rect widened(const SDL_Rect& box, int margin, const SDL_Surface& picture) {
  if (SDL_RectEmpty(&box)) return {};
  const auto moved = [](int side, int shift, int length) {
    return side == 0 || side == length ? side : side + shift;
  };
  const int left = moved(box.x, -margin, picture.w);
  const int top = moved(box.y, -margin, picture.h);
  return {left, top, moved(box.x + box.w, margin, picture.w) - left,
          moved(box.y + box.h, margin, picture.h) - top};
}

engine::Rect sharesOf(const SDL_Rect& box, const SDL_Surface& picture) {
  const auto share = [](int pixels, int length) {
    return static_cast<float>(pixels) / static_cast<float>(length);
  };
  return {{share(box.x, picture.w), 1 - share(box.y + box.h, picture.h)},
          {share(box.x + box.w, picture.w), 1 - share(box.y, picture.h)}};
}

}  // namespace

Coverage coverageOf(const SDL_Surface& picture) {
  const SDL_Rect ink = widened(inkOf(picture), 1, picture);
  return {.ink = sharesOf(ink, picture),
          .ink_pixels = ink,
          .solid = sharesOf(widened(solidOf(picture), -1, picture), picture)};
}

}  // namespace platform
