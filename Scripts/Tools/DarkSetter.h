#pragma once

#include <vector>

#include "Objects/Behaviour.h"
#include "Widgets/Image.h"
#include "Widgets/Label.h"

namespace pigment {

// Gives the images and labels in its lists the greys of the stored theme, and keeps their alpha.
class DarkSetter : public Behaviour {
 public:
  void ReFresh();
  // Switches to the other theme.
  void ReFreshE();

  static inline Handle<DarkSetter> darkSetter;  // The one that started last.

  std::vector<Handle<Image>> UIs;      // Button faces.
  std::vector<Handle<Image>> images;   // Backgrounds.
  std::vector<Handle<Image>> images2;  // Cards.
  std::vector<Handle<Label>> Texts;    // Only labels that stand directly on a background.
  Sprite sun;
  Sprite moon;
  Handle<Image> darkSetImage;  // If set, shows the sun or the moon.

 private:
  void OnStart() override;
};

}  // namespace pigment
