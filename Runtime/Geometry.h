#pragma once

#include <algorithm>
#include <cmath>

namespace pigment {

// A point or a size in canvas units: x to the right, y upwards.
struct Vec2 {
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec2&) const = default;

  float x = 0;
  float y = 0;
};

struct Rect {
  bool Contains(Vec2 point) const {
    return std::abs(point.x - centre.x) <= size.x / 2 && std::abs(point.y - centre.y) <= size.y / 2;
  }

  Vec2 centre;
  Vec2 size;
};

struct PixelSize {
  bool operator==(const PixelSize&) const = default;

  int width = 0;
  int height = 0;
};

// Real pixels, from the window's top left corner. `right` and `bottom` lie just outside.
struct PixelRect {
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }

  PixelRect Intersection(PixelRect other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  // The smallest rectangle that holds both.
  PixelRect Union(PixelRect other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  bool operator==(const PixelRect&) const = default;

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace pigment
