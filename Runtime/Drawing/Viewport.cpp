/*
 * Converts between canvas units, centred with y upwards, and window pixels, counted from the top
 * left. One scale serves both axes, the smaller of the two ratios, so the whole canvas fits.
 * Offset measures from the left or bottom edge, and the vertical results are flipped afterwards.
 */
#include "Drawing/Viewport.h"

#include <algorithm>
#include <cmath>

namespace pigment {

Viewport::Viewport(PixelSize window)
    : window_(window),
      scale_(std::min(std::max(window.width, 1) / double{kCanvasSize.x},
                      std::max(window.height, 1) / double{kCanvasSize.y})) {}

int Viewport::PixelX(float x) const { return Offset(x, window_.width); }

int Viewport::PixelY(float y) const { return window_.height - Offset(y, window_.height); }

int Viewport::PixelLength(float length) const {
  return std::max(1, static_cast<int>(std::lround(length * scale_)));
}

PixelRect Viewport::ToPixels(Rect rect, Pins pins) const {
  const Span across = Fit(rect.centre.x, rect.size.x, pins.x, window_.width);
  const Span up = Fit(rect.centre.y, rect.size.y, pins.y, window_.height);
  // The flip swaps the ends: the higher edge becomes the top.
  return {across.low, window_.height - up.high, across.high, window_.height - up.low};
}

Vec2 Viewport::ToCanvas(float pixelX, float pixelY) const {
  return {ToCanvas(pixelX - static_cast<float>(window_.width) / 2),
          ToCanvas(static_cast<float>(window_.height) / 2 - pixelY)};
}

float Viewport::ToCanvas(float pixelLength) const {
  return static_cast<float>(pixelLength / scale_);
}

// Pixels from the window's left or bottom edge.
int Viewport::Offset(float units, int windowLength) const {
  // Two cells work out their common edge by different sums. Dropping the float noise first keeps
  // them from rounding it to different pixels.
  constexpr double kStepsPerUnit = 64;
  const double exact = std::round(units * kStepsPerUnit) / kStepsPerUnit;
  return static_cast<int>(std::lround(windowLength / 2.0 + exact * scale_));
}

Viewport::Span Viewport::Fit(float centre, float length, Pin pin, int windowLength) const {
  const int low = Offset(centre - length / 2, windowLength);
  const int high = Offset(centre + length / 2, windowLength);
  if (pin == Pin::BothEdges) return {low, high};
  if (pin == Pin::LowEdge) return {low, low + PixelLength(length)};
  if (pin == Pin::HighEdge) return {high - PixelLength(length), high};
  const int middle = Offset(centre, windowLength);
  // Rounding the half keeps both sides equal, so the result is always even and at least 2: a
  // length of 5 at scale 1 becomes 3 + 3 = 6.
  return {middle - PixelLength(length / 2), middle + PixelLength(length / 2)};
}

}  // namespace pigment
