/*
 * Works out bounding boxes and the transforms that place one space in another, with the way back
 * for points.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

Rect Rect::enclosing(const Corners& corners) {
  // Starting from a corner, not from zero, keeps the origin out of boxes that do not reach it.
  Rect rect{corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    rect.min = {std::min(rect.min.x, corner.x), std::min(rect.min.y, corner.y)};
    rect.max = {std::max(rect.max.x, corner.x), std::max(rect.max.y, corner.y)};
  }
  return rect;
}

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
  const Vec2 up = degrees == 0 ? Vec2{0, 1} : heading(degrees);
  // The x axis is `up` turned a quarter clockwise: at 90 degrees up is (1, 0) and x is (0, -1).
  Transform placed{.x_axis = Vec2{up.y, -up.x} * scale.x, .y_axis = up * scale.y};
  // With pivot (50, 20), scale 2 and position (100, 100), unturned, the origin becomes (0, 60).
  placed.origin = position - placed.applyToOffset(pivot);
  return placed;
}

Corners Transform::apply(const Rect& rect) const {
  return {apply(rect.min), apply(Vec2{rect.max.x, rect.min.y}), apply(rect.max),
          apply(Vec2{rect.min.x, rect.max.y})};
}

Vec2 Transform::undo(Vec2 point) const {
  // The determinant of the axes; it is zero when they are parallel or one has no length.
  const float area = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (area == 0) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  const Vec2 offset = point - origin;
  return {(offset.x * y_axis.y - offset.y * y_axis.x) / area,
          (offset.y * x_axis.x - offset.x * x_axis.y) / area};
}

Vec2 heading(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::sin(radians), std::cos(radians)};
}

}  // namespace engine
