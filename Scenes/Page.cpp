/*
 * Makes the standard parts of a scene. The free functions make pieces with fixed colours, while
 * Page's methods also enter what they paint in the theme's lists, a separate one each for
 * backdrops, cards, faces and texts. Face and LeadButton both go through Control, which adds the
 * face image, the outline and the button with its sound.
 */
#include "Page.h"

#include "Level.h"
#include "Services.h"

namespace pigment {

constexpr Vec2 kLargerThanAnyWindow{1e6f, 1e6f};
constexpr Vec2 kCaptionMargins{56, 24};
constexpr Vec2 kIconSize{96, 96};
constexpr float kTitleSize = 78;
constexpr float kButtonTextSize = 62;
constexpr float kLeadTextSize = 72;

Image& AddImage(Node& parent, Rect place, Color color, const std::string& sprite) {
  return parent.AddChild("Image", place).Add<Image>(color, LoadSprite(sprite));
}

Image& AddPatch(Node& parent, Rect place, Color color) {
  Image& patch = AddImage(parent, place, color);
  patch.outline = kOutline;
  return patch;
}

Label& AddCaption(Node& parent, const std::string& text, float size, Color color, Align align) {
  // The size is taken once, so the parent must already have its own: 450 by 150 gives a caption of
  // 394 by 126.
  Node& caption = parent.AddChild("Text", {{0, 0}, parent.size - kCaptionMargins});
  return caption.Add<Label>(text, size, color, align);
}

// Needs a child named "Text", which TextButton and LeadButton provide and IconButton does not.
Label& CaptionOf(const Button& button) { return *button.Owner().GetInChild<Label>("Text"); }

Node& AddHidden(Node& parent, const std::string& name, Rect place) {
  Node& node = parent.AddChild(name, place);
  node.active = false;
  return node;
}

Page::Page(Node& root) : root(root) {
  // The members' initializers have run by now, so the theme exists when Backdrop enters the image.
  // Added first, the background lies under the rest of the scene.
  Backdrop(root.AddChild("Background", {{0, 0}, kLargerThanAnyWindow}));
}

Label& Page::Header(const std::string& title, int backTo) {
  // SetOnAnim must be added before LoadScene, since listeners run in that order.
  IconButton({{-420, 840}, kSmallButton}, "left")
      .OnTap(sceneTool, &SceneTool::SetOnAnim)
      .OnTap(sceneTool, &SceneTool::LoadScene, backTo);
  return Text({{0, 840}, {600, 140}}, title, kTitleSize);
}

Node& Page::Backdrop(Node& node) {
  theme.images.emplace_back(node.Add<Image>(kWhite));
  node.stopsTaps = true;
  return node;
}

Node& Page::Card(Node& node) {
  theme.images2.emplace_back(node.Add<Image>(kWhite));
  node.stopsTaps = true;
  return node;
}

Button& Page::Face(Node& node) {
  Button& button = Control(node, kWhite);
  // Control has just added the image that Get finds here.
  theme.UIs.emplace_back(node.Get<Image>());
  return button;
}

Label& Page::Text(Rect place, const std::string& text, float size, Align align) {
  auto& label = root.AddChild("Text", place).Add<Label>(text, size, kInk, align);
  theme.Texts.emplace_back(label);
  return label;
}

Button& Page::TextButton(Node& parent, Rect place, const std::string& text) {
  Button& button = Face(parent.AddChild("Button", place));
  AddCaption(button.Owner(), text, kButtonTextSize);
  return button;
}

Button& Page::IconButton(Rect place, const std::string& sprite) {
  Button& button = Face(root.AddChild("Button", place));
  AddImage(button.Owner(), {{0, 0}, kIconSize}, kInk, sprite);
  return button;
}

Button& Page::LeadButton(Node& parent, Rect place, const std::string& text) {
  // Goes to Control directly rather than through Face, so the red is not entered in the theme's
  // lists.
  Button& button = Control(parent.AddChild("Button", place), kRed);
  AddCaption(button.Owner(), "<b>" + text + "</b>", kLeadTextSize, kWhite);
  return button;
}

std::function<void()> Page::Load(const std::string& scene) const {
  // The listener keeps its own copy of the name, so it may outlive the string passed in.
  return [tool = Handle<SceneTool>(sceneTool), scene] { tool->LoadScene(scene); };
}

Button& Page::Control(Node& node, Color face) {
  node.Add<Image>(face).outline = kOutline;
  // Added first, the sound comes before whatever listeners the caller chains on.
  return node.Add<Button>().OnTap(sound, &PlaySoundController::PlaySE, kButtonEffect);
}

}  // namespace pigment
