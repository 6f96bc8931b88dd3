#include "platform/sdl/changes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/sdl/picture.h"

namespace platform {
namespace {

// How far along each list a quad that came or went is looked for. Past that, the quads on both sides count
// as changed, which costs drawing but is never wrong.
constexpr std::size_t kLookAhead = 64;
// Past this share of the frame, one box of the whole is drawn more cheaply than many.
constexpr double kMostOfTheFrame = 0.5;

long areaOf(const SDL_Rect& box) {
  return long{box.w} * box.h;
}

}  // namespace

std::span<const SDL_Rect> Changes::find(std::span<const engine::Quad> quads,
                                        std::span<const engine::Rect> reaches, engine::Size window,
                                        engine::Size frame, bool knows_last_frame) {
  // Both lists grow at once: the one kept for the next frame must hold as many quads without allocating.
  for (Frame* both : {&last_, &now_}) {
    both->drawn.reserve(quads.size());
    both->reaches.reserve(quads.size());
  }
  now_.drawn.clear();
  for (const engine::Quad& quad : quads) {
    now_.drawn.push_back(
        {Picture::of(quad).serial(), quad.corners, quad.color, quad.part.min, quad.part.max});
  }
  now_.reaches.assign(reaches.begin(), reaches.end());
  const SDL_Rect whole{0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)};
  // The quads are in the window's points, and the same quads land elsewhere in a frame of another size.
  is_whole_ = !knows_last_frame || !SDL_RectEquals(&whole, &frame_) || window != window_;
  frame_ = whole;
  window_ = window;
  boxes_.clear();
  if (!is_whole_) compare();
  if (is_whole_) boxes_.assign(1, whole);
  std::swap(last_, now_);
  return boxes_;
}

// Walks both lists in step. Where they part, a run of quads that came or went is looked for just ahead;
// failing that, the two quads in hand changed. What is matched is the same in both, in the same order.
void Changes::compare() {
  const std::vector<Drawn>& was = last_.drawn;
  const std::vector<Drawn>& is = now_.drawn;
  std::size_t old = 0;
  std::size_t now = 0;
  while ((old < was.size() || now < is.size()) && !is_whole_) {
    if (old < was.size() && now < is.size() && was[old] == is[now]) {
      ++old;
      ++now;
      continue;
    }
    std::size_t came = 0;
    std::size_t went = 0;
    for (std::size_t ahead = 1; ahead <= kLookAhead && came + went == 0; ++ahead) {
      if (old < was.size() && now + ahead < is.size() && is[now + ahead] == was[old]) came = ahead;
      if (now < is.size() && old + ahead < was.size() && was[old + ahead] == is[now]) went = ahead;
    }
    if (came + went == 0) came = went = 1;
    for (; came > 0 && now < is.size(); --came) add(now_.reaches[now++]);
    for (; went > 0 && old < was.size(); --went) add(last_.reaches[old++]);
  }
  long area = 0;
  for (const SDL_Rect& box : boxes_) area += areaOf(box);
  if (static_cast<double>(area) > kMostOfTheFrame * static_cast<double>(areaOf(frame_))) is_whole_ = true;
}

void Changes::add(const engine::Rect& reach) {
  if (!std::isfinite(reach.min.x + reach.min.y + reach.max.x + reach.max.y)) {
    is_whole_ = true;
    return;
  }
  // A pixel more all round, so that no rounding at its edges can be left out.
  const auto edge = [](float coordinate, int limit) {
    return static_cast<int>(std::clamp(coordinate, -1.f, static_cast<float>(limit) + 1));
  };
  const int left = edge(std::floor(reach.min.x) - 1, frame_.w);
  const int top = edge(std::floor(reach.min.y) - 1, frame_.h);
  SDL_Rect box{left, top, edge(std::ceil(reach.max.x) + 1, frame_.w) - left,
               edge(std::ceil(reach.max.y) + 1, frame_.h) - top};
  if (reach.min.x >= reach.max.x || reach.min.y >= reach.max.y || !SDL_IntersectRect(&box, &frame_, &box))
    return;
  // Two boxes become one where that is no larger than both: a pixel that they share is drawn twice.
  for (std::size_t other = 0; other < boxes_.size();) {
    SDL_Rect both{};
    SDL_UnionRect(&boxes_[other], &box, &both);
    if (areaOf(both) <= areaOf(boxes_[other]) + areaOf(box)) {
      box = both;
      boxes_[other] = boxes_.back();
      boxes_.pop_back();
      other = 0;
    } else {
      ++other;
    }
  }
  boxes_.push_back(box);
}

}  // namespace platform
