#pragma once

#include "Geometry.h"

namespace pigment {

inline constexpr Vec2 kCanvasSize{1080, 1920};

// How a rectangle is fitted to whole pixels along one axis. By default each edge goes to the
// nearest pixel, so neighbours share their edges. Pinned, only the one line named does and the
// length is rounded by itself, so thin bars are equally thick wherever they lie.
enum class Pin { BothEdges, LowEdge, Middle, HighEdge };

struct Pins {
  Pin x = Pin::BothEdges;
  Pin y = Pin::BothEdges;
};

// Scales the canvas evenly to fit a window, and centres it.
class Viewport {
 public:
  explicit Viewport(PixelSize window);

  PixelRect Window() const { return {0, 0, window_.width, window_.height}; }

  int PixelX(float x) const;
  int PixelY(float y) const;
  // At least one pixel.
  int PixelLength(float length) const;
  PixelRect ToPixels(Rect rect, Pins pins = {}) const;

  Vec2 ToCanvas(float pixelX, float pixelY) const;
  float ToCanvas(float pixelLength) const;

 private:
  struct Span {
    int low;
    int high;
  };

  int Offset(float units, int windowLength) const;
  Span Fit(float centre, float length, Pin pin, int windowLength) const;

  PixelSize window_;
  double scale_;
};

}  // namespace pigment
