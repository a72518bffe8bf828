/*
 * Draws a picture in software and keeps the rendered glyphs and sprites for later frames. Show
 * fits the surface to the window, draws the strokes in order, so that later ones cover earlier
 * ones, and presents the changed part. A glyph or a sprite is blended from its stamp, and any
 * other shape fills its area with the stroke's colour.
 */
#include "SdlCanvas.h"

#include "Blend.h"
#include "Sprites.h"

namespace pigment {

void SdlCanvas::Show(const Picture& picture, PixelRect changed) {
  const bool isBlank = MatchWindowSize();
  const PixelRect whole{0, 0, pixels_->w, pixels_->h};
  // A new surface holds nothing of earlier frames, so all of it is drawn. Otherwise the area is
  // cut to the surface, as blending needs.
  changed = isBlank ? whole : changed.Intersection(whole);
  for (const Stroke& stroke : picture) {
    const PixelRect area = stroke.Area().Intersection(changed);
    if (!area.IsEmpty()) Draw(stroke, area);
  }
  window_.Present(*pixels_, changed);
}

bool SdlCanvas::MatchWindowSize() {
  const PixelSize size = Size();
  if (pixels_ && PixelSize{pixels_->w, pixels_->h} == size) return false;
  pixels_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
  if (!pixels_) ThrowSdlError("cannot make a canvas of the window's size");
  // Stamps are kept by size, so those made for the old window could otherwise pile up unused.
  glyphs_.clear();
  sprites_.clear();
  return true;
}

void SdlCanvas::Draw(const Stroke& stroke, PixelRect area) {
  const auto blend = [&](const Stamp& stamp, int x, int y) {
    if (!stamp.image) return;
    BlendImage(*pixels_, area, *stamp.image, x + stamp.left, y + stamp.top, stroke.color);
  };
  const PixelRect box = stroke.box;
  if (const auto* glyph = std::get_if<Glyph>(&stroke.shape)) {
    blend(StampOf(*glyph), glyph->penX, glyph->baseline);
  } else if (const auto* sprite = std::get_if<Sprite>(&stroke.shape)) {
    // Takes the size of the whole box and not of `area`, so a sprite that is partly redrawn keeps
    // its scale.
    blend(StampOf(*sprite, {box.Width(), box.Height()}), box.left, box.top);
  } else {
    BlendFill(*pixels_, area, stroke.color);
  }
}

const Stamp& SdlCanvas::StampOf(const Glyph& glyph) {
  // One lookup both finds the stamp and makes room for a missing one, so a glyph is rendered only
  // the first time.
  const auto [entry, isNew] =
      glyphs_.try_emplace({glyph.code, glyph.size, glyph.bold, glyph.italic});
  if (isNew) entry->second = Weight(glyph.bold).Render(glyph);
  return entry->second;
}

const Stamp& SdlCanvas::StampOf(const Sprite& sprite, PixelSize size) {
  const auto [entry, isNew] = sprites_.try_emplace({sprite.path, size.width, size.height});
  if (isNew) entry->second.image = RenderSprite(sprite.path, size);
  return entry->second;
}

}  // namespace pigment
