/*
 * Works out which rectangles of each quad need painting. Quads are taken from front to back: each
 * is split round the solid covers left by those in front, and may then leave a cover of its own.
 * Both result lists are turned round at the end to match the order of the input. The covers
 * outlast the call, so that it can be asked afterwards whether they fill the frame.
 */
#include "platform/sdl/trimmer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/picture.h"

namespace platform {
namespace {

using engine::Quad, engine::Rect, engine::Transform, engine::Vec2;

// Cutting round anything smaller, as a share of the frame, makes more pieces than it is worth.
constexpr float kSmallestCover = 0.03f;

// Hands `take` what the covers leave of the box, in rectangles.
void forEachUncovered(const Rect& box, std::span<const Rect> covers, const auto& take) {
  // The first cover that meets the box splits it into strips above, left, right and below, and
  // each strip goes on to the remaining covers. A 10 x 10 box with a cover from (2, 2) to (4, 4)
  // leaves 10 x 2, 2 x 2, 6 x 2 and 10 x 6.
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

// Sides are held at zero first, or two negative ones would multiply to a positive area.
float areaOf(const Rect& box) {
  return std::max(box.size().width, 0.f) * std::max(box.size().height, 0.f);
}

Rect overlap(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Turns y over: with a window 300 high and a frame 600 high, y = 0 lands at 600 and y = 300 at 0.
Transform toFrame(engine::Size window, engine::Size frame) {
  return {.x_axis = {frame.width / window.width, 0},
          .y_axis = {0, -frame.height / window.height},
          .origin = {0, frame.height}};
}

std::span<const Piece> Trimmer::trim(std::span<const Quad> quads, engine::Size window, engine::Size frame) {
  const Transform to_frame = toFrame(window, frame);
  frame_ = Rect::of(frame);
  covers_.clear();
  pieces_.clear();
  reaches_.clear();
  std::for_each(quads.rbegin(), quads.rend(), [&](Quad quad) {
    for (Vec2& corner : quad.corners) corner = to_frame.apply(corner);
    reaches_.push_back(add(quad));
  });
  std::ranges::reverse(pieces_);
  std::ranges::reverse(reaches_);
  return pieces_;
}

Rect Trimmer::add(const Quad& quad) {
  const Rect whole = Rect::enclosing(quad.corners);
  // Asked first, so that a hidden picture is not even decoded.
  if (isHidden(whole)) return whole;
  const Coverage& coverage = Picture::of(quad).coverage();
  const Rect ink = overlap(quad.part, coverage.ink);
  if (areaOf(ink) == 0) return {};

  const Transform placed = placementOf(quad);
  const Quad inked{quad.texture, placed.apply(ink), quad.color, ink};
  const Rect reach = Rect::enclosing(inked.corners);
  const Rect box = overlap(reach, frame_);
  // A slanted quad is neither split nor used as a cover, since covers are upright rectangles.
  if (!isUpright(quad)) {
    if (areaOf(box) > 0) pieces_.push_back({inked, box});
    return reach;
  }
  const Rect part = overlap(quad.part, coverage.solid);
  const bool has_solid = quad.color.alpha == SDL_ALPHA_OPAQUE && areaOf(part) > 0;
  const Rect solid = has_solid ? Rect::enclosing(placed.apply(part)) : Rect{};
  forEachUncovered(box, covers_, [&](const Rect& piece) {
    pieces_.push_back({inked, piece, has_solid && solid.contains(piece.min) && solid.contains(piece.max)});
  });
  // Added only after the quad's own pieces are cut, or it would hide itself.
  if (has_solid) addCover(solid);
  return reach;
}

// In whole pixels, so that no cut runs near a pixel's centre, where rounding could open a seam.
void Trimmer::addCover(const Rect& box) {
  constexpr float kShortOfCentre = 0.4f;
  // A left edge at 2.3 gives ceil(1.9) = 2, so pixel 2 is covered; one at 2.45 gives 3, too near
  // the centre at 2.5.
  const Rect pixels{{std::ceil(box.min.x - kShortOfCentre), std::ceil(box.min.y - kShortOfCentre)},
                    {std::floor(box.max.x + kShortOfCentre), std::floor(box.max.y + kShortOfCentre)}};
  if (areaOf(pixels) >= kSmallestCover * areaOf(frame_)) covers_.push_back(pixels);
}

bool Trimmer::isHidden(const Rect& box) const {
  // A box wholly outside the frame yields no rectangle and so counts as hidden.
  bool hidden = true;
  forEachUncovered(overlap(box, frame_), covers_, [&](const Rect&) { hidden = false; });
  return hidden;
}

}  // namespace platform
