#include "platform/sdl/trimmer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/picture.h"

namespace platform {
namespace {

using engine::Quad, engine::Rect, engine::Transform, engine::Vec2;

// Cutting round anything smaller, as a share of the frame, makes more pieces than it is worth.
constexpr float kSmallestCover = 0.03f;

float areaOf(const Rect& box) {
  return std::max(box.size().width, 0.f) * std::max(box.size().height, 0.f);
}

Rect overlap(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Hands `take` what the covers leave of the box, in rectangles.
void forEachUncovered(const Rect& box, std::span<const Rect> covers, const auto& take) {
  if (areaOf(box) == 0) return;
  if (covers.empty()) return take(box);
  const Rect hidden = overlap(box, covers.front());
  if (areaOf(hidden) == 0) return forEachUncovered(box, covers.subspan(1), take);
  for (const Rect& rest : {Rect{box.min, {box.max.x, hidden.min.y}},
                           Rect{{box.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                           Rect{{hidden.max.x, hidden.min.y}, {box.max.x, hidden.max.y}},
                           Rect{{box.min.x, hidden.max.y}, box.max}}) {
    forEachUncovered(rest, covers.subspan(1), take);
  }
}

}  // namespace

std::span<const Quad> Trimmer::trim(std::span<const Quad> quads, engine::Size window, engine::Size frame) {
  const Transform to_frame{.x_axis = {frame.width / window.width, 0},
                           .y_axis = {0, -frame.height / window.height},
                           .origin = {0, frame.height}};
  frame_ = Rect::of(frame);
  covers_.clear();
  pieces_.clear();
  std::for_each(quads.rbegin(), quads.rend(), [&](Quad quad) {
    for (Vec2& corner : quad.corners) corner = to_frame.apply(corner);
    add(quad);
  });
  std::ranges::reverse(pieces_);
  return pieces_;
}

void Trimmer::add(const Quad& quad) {
  // Asked first, so that a hidden picture is not even decoded.
  if (isHidden(Rect::enclosing(quad.corners))) return;
  const Coverage& coverage = Picture::of(quad).coverage();
  const Rect ink = overlap(quad.part, coverage.ink);
  if (areaOf(ink) == 0) return;

  const Transform placed = placementOf(quad);
  if (!isUpright(quad)) {
    pieces_.push_back({quad.texture, placed.apply(ink), quad.color, ink});
    return;
  }
  forEachUncovered(overlap(Rect::enclosing(placed.apply(ink)), frame_), covers_, [&](const Rect& box) {
    const Vec2 from = placed.undo(box.min);
    const Vec2 to = placed.undo(box.max);
    const Rect part = overlap(Rect::enclosing({from, from, to, to}), ink);
    if (areaOf(part) > 0) pieces_.push_back({quad.texture, placed.apply(part), quad.color, part});
  });
  const Rect solid = overlap(quad.part, coverage.solid);
  if (quad.color.alpha == SDL_ALPHA_OPAQUE && areaOf(solid) > 0)
    addCover(Rect::enclosing(placed.apply(solid)));
}

// In whole pixels, so that no cut runs near a pixel's centre, where rounding could open a seam.
void Trimmer::addCover(const Rect& box) {
  constexpr float kShortOfCentre = 0.4f;
  const Rect pixels{{std::ceil(box.min.x - kShortOfCentre), std::ceil(box.min.y - kShortOfCentre)},
                    {std::floor(box.max.x + kShortOfCentre), std::floor(box.max.y + kShortOfCentre)}};
  if (areaOf(pixels) >= kSmallestCover * areaOf(frame_)) covers_.push_back(pixels);
}

bool Trimmer::isHidden(const Rect& box) const {
  bool hidden = true;
  forEachUncovered(overlap(box, frame_), covers_, [&](const Rect&) { hidden = false; });
  return hidden;
}

}  // namespace platform
