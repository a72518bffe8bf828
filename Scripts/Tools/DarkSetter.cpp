/*
 * Colours the listed widgets in greys for dark or light mode, at the start and again after
 * ReFreshE flips the stored setting.
 */
#include "Tools/DarkSetter.h"

#include "Tools/Settings.h"

namespace pigment {
namespace {

template <class Widget>
void Recolor(const std::vector<Handle<Widget>>& widgets, float grey) {
  for (const Handle<Widget>& widget : widgets) {
    // Keeps each widget's own transparency.
    if (widget) widget->color = Color::Grey(grey, widget->color.a);
  }
}

}  // namespace

void DarkSetter::ReFresh() {
  const bool dark = kDarkSetting.IsOn();
  if (darkSetImage) darkSetImage->sprite = dark ? moon : sun;
  Recolor(UIs, dark ? 138 : 241);
  Recolor(images, dark ? 0 : 238);
  Recolor(images2, dark ? 174 : 255);
  Recolor(Texts, dark ? 106 : 22);
}

void DarkSetter::ReFreshE() {
  kDarkSetting.Flip();
  ReFresh();
  // The setter that started last may be another one, with its own widgets.
  if (darkSetter) darkSetter->ReFresh();
}

void DarkSetter::OnStart() {
  darkSetter = this;
  ReFresh();
}

}  // namespace pigment
