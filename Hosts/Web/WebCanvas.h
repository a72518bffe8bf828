/*
 * Declares a canvas that leaves drawing and measuring to a JavaScript object.
 */
#pragma once

#include <emscripten/val.h>

#include <map>
#include <utility>

#include "Ports/Canvas.h"

namespace pigment {

// Draws through the page's Screen (Page/screen.js).
class WebCanvas : public Canvas {
 public:
  explicit WebCanvas(emscripten::val screen) : screen_(std::move(screen)) {}

  PixelSize Size() const override;
  float Advance(char32_t code, bool bold) override;
  void Show(const Picture& picture, PixelRect changed) override;

 private:
  void Draw(const Stroke& stroke);

  emscripten::val screen_;
  // Entries are never dropped, so a width once fetched holds for the canvas's lifetime.
  std::map<std::pair<char32_t, bool>, float> advances_;
};

}  // namespace pigment
