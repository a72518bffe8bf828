/*
 * Holds a colour as four floats and converts it to the packed integer that pixels use; a tint is a
 * product channel by channel, so tinting with kWhite changes nothing.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace pigment {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  static constexpr Color Rgb(float red, float green, float blue, float alpha = 1) {
    return {red / 255, green / 255, blue / 255, alpha};
  }
  static constexpr Color Grey(float level, float alpha = 1) {
    return Rgb(level, level, level, alpha);
  }

  // As 0xAARRGGBB.
  uint32_t Packed() const {
    // Rounds to the nearest step. Channels must lie within 0 to 1, for nothing clamps here: 1.01
    // would give 258 and spill into the next byte.
    const auto byte = [](float channel) {
      return static_cast<uint32_t>(std::lround(channel * 255));
    };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
  }

  // A tint multiplies.
  constexpr Color operator*(Color tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace pigment
