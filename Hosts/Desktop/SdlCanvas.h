#pragma once

#include <map>
#include <string>
#include <tuple>

#include "Ports/Canvas.h"
#include "Typeface.h"
#include "Window.h"

namespace pigment {

// Draws pictures in software and hands them to the window.
class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(Window& window) : window_(window) {}

  PixelSize Size() const override { return window_.Size(); }
  float Advance(char32_t code, bool bold) override { return Weight(bold).Advance(code); }
  void Show(const Picture& picture, PixelRect changed) override;

 private:
  Typeface& Weight(bool bold) { return bold ? bold_ : regular_; }
  // True if the pixels had to be thrown away.
  bool MatchWindowSize();
  void Draw(const Stroke& stroke, PixelRect area);
  const Stamp& StampOf(const Glyph& glyph);
  const Stamp& StampOf(const Sprite& sprite, PixelSize size);

  Window& window_;
  Typeface regular_{"Regular.ttf"};
  Typeface bold_{"Bold.ttf"};
  Surface pixels_;
  // Rendered once for each size at which they are shown.
  std::map<std::tuple<char32_t, int, bool, bool>, Stamp> glyphs_;
  std::map<std::tuple<std::string, int, int>, Stamp> sprites_;
};

}  // namespace pigment
