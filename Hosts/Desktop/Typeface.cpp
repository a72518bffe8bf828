#include "Typeface.h"

#include <algorithm>

#include "EmbeddedAssets.h"

namespace pigment {

// Metrics come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int kMeasuringSize = 2048;

Typeface::Typeface(std::string_view asset) {
  if (TTF_Init() != 0) ThrowSdlError("cannot render text");
  font_.reset(TTF_OpenFontRW(ReadFrom(EmbeddedAsset(asset)), SDL_TRUE, kMeasuringSize));
  if (!font_) ThrowSdlError("cannot load the font");
  TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

Typeface::~Typeface() {
  font_.reset();
  TTF_Quit();
}

float Typeface::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_SetFontSize(font_.get(), kMeasuringSize);
    TTF_GlyphMetrics32(font_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Stamp Typeface::Render(const Glyph& glyph) {
  TTF_Font* font = font_.get();
  TTF_SetFontSize(font, glyph.size);
  TTF_SetFontStyle(font, glyph.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, glyph.code, &left, nullptr, nullptr, &top, nullptr);
  // The image spans the pen and the line's ascent, and more only where the character does.
  return {Surface(TTF_RenderGlyph32_Blended(font, glyph.code, {255, 255, 255, 255})),
          std::min(left, 0), -std::max(top, TTF_FontAscent(font))};
}

}  // namespace pigment
