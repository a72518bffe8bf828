#pragma once

#include <functional>
#include <string>

#include "Objects/Node.h"
#include "Tools/DarkSetter.h"
#include "Tools/PlaySoundController.h"
#include "Tools/SceneTool.h"
#include "Widgets/Button.h"
#include "Widgets/Image.h"
#include "Widgets/Label.h"

namespace pigment {

inline constexpr Color kInk = Color::Grey(22);  // For whatever stands on a button or a card.
inline constexpr float kOutline = 6;
inline constexpr Vec2 kSmallButton{140, 140};
inline constexpr Rect kTopRightButton{{420, 840}, kSmallButton};

// Pieces that look the same in both themes.
Image& AddImage(Node& parent, Rect place, Color color, const std::string& sprite = "");
// A rectangle of paint with a black edge.
Image& AddPatch(Node& parent, Rect place, Color color);
// A label named "Text" that fills `parent`, but for a margin.
Label& AddCaption(Node& parent, const std::string& text, float size, Color color = kInk,
                  Align align = Align::Centre);
// The label that AddCaption gave this button.
Label& CaptionOf(const Button& button);
// An inactive child, to be cloned or shown later.
Node& AddHidden(Node& parent, const std::string& name, Rect place = {});

// What every scene is built on: a background, and pieces that follow the theme and make sounds.
class Page {
 public:
  explicit Page(Node& root);

  // The title, and the button that leads back to the scene with this build index.
  Label& Header(const std::string& title, int backTo);

  // Each of these paints `node` itself.
  Node& Backdrop(Node& node);
  Node& Card(Node& node);
  Button& Face(Node& node);

  // A label that stands directly on the background.
  Label& Text(Rect place, const std::string& text, float size, Align align = Align::Centre);

  Button& TextButton(Node& parent, Rect place, const std::string& text);
  Button& IconButton(Rect place, const std::string& sprite);
  // The red button: the way forward.
  Button& LeadButton(Node& parent, Rect place, const std::string& text);

  // A listener that loads a scene.
  std::function<void()> Load(const std::string& scene) const;

  Node& root;
  DarkSetter& theme = root.Add<DarkSetter>();  // First, so that it paints templates before use.
  SceneTool& sceneTool = root.Add<SceneTool>();
  PlaySoundController& sound = root.Add<PlaySoundController>();

 private:
  Button& Control(Node& node, Color face);
};

}  // namespace pigment
