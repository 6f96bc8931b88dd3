#pragma once

#include <array>

namespace engine {

// The origin is bottom-left, y is up, and angles are degrees clockwise.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// Counter-clockwise from the bottom-left one.
using Corners = std::array<Vec2, 4>;

// Edges count as inside, so a rectangle of no size is a point that can still be met.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect of(Size size) { return {{0, 0}, {size.width, size.height}}; }
  static constexpr Rect around(Vec2 centre, Size size) {
    const Vec2 half{size.width / 2, size.height / 2};
    return {centre - half, centre + half};
  }
  static Rect enclosing(const Corners& corners);

  constexpr Vec2 centre() const { return (min + max) * 0.5f; }
  constexpr Size size() const { return {max.x - min.x, max.y - min.y}; }
  constexpr bool contains(Vec2 point) const { return intersects({point, point}); }
  constexpr bool intersects(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

// Carries points from an inner space to an outer one.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // Scales and turns about `pivot`, which comes to lie on `position`.
  static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees);

  constexpr Vec2 applyToOffset(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
  constexpr Vec2 apply(Vec2 point) const { return origin + applyToOffset(point); }
  Corners apply(const Rect& rect) const;
  // A space squeezed flat has no way back: the result then lies in no rectangle.
  Vec2 undo(Vec2 point) const;

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.applyToOffset(inner.x_axis), outer.applyToOffset(inner.y_axis), outer.apply(inner.origin)};
  }
};

// The unit vector that is `degrees` clockwise from straight up.
Vec2 heading(float degrees);

}  // namespace engine
