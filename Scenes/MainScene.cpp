/*
 * Builds the main menu: logo, title and hidden heart, which call into Egg, then the buttons to
 * other scenes and the theme switch. The buttons made by Page play the tap sound first; logo,
 * title and heart carry a bare Button and only call Egg.
 */
#include "Level.h"
#include "Levels/Egg.h"
#include "Page.h"
#include "Scenes.h"
#include "Services.h"
#include "Tools/SceneNames.h"

namespace pigment {
namespace {

// A menu button with a patch of paint at one end: -1 is the left, 1 the right.
Button& AddMenuButton(Page& page, float y, const std::string& text, Color paint, float end) {
  constexpr Vec2 kSize{640, 150};
  constexpr float kPatchWidth = 110;
  Button& button = page.TextButton(page.root, {{0, y}, kSize}, text);
  // For end = 1 the centre is (640 - 110) / 2 = 265, so the patch spans 210 to 320, flush with the
  // button's edge.
  AddPatch(button.Owner(), {{end * (kSize.x - kPatchWidth) / 2, 0}, {kPatchWidth, kSize.y}}, paint);
  return button;
}

void AddThemeSwitch(Page& page) {
  DarkSetter& theme = page.theme;
  Button& button = page.IconButton(kTopRightButton, "sun").OnTap(theme, &DarkSetter::ReFreshE);
  // Relies on AddImage naming the icon's node "Image".
  theme.darkSetImage = button.Owner().GetInChild<Image>("Image");
  theme.sun = LoadSprite("sun");
  theme.moon = LoadSprite("moon");
}

}  // namespace

void BuildMain(Node& root) {
  Page page(root);
  auto& egg = root.Add<Egg>();

  Node& logo = page.Card(root.AddChild("Logo", {{0, 470}, {560, 560}}));
  AddImage(logo, {{0, 0}, {520, 520}}, kWhite, "logo");
  logo.Add<Button>().OnTap(egg, &Egg::GotoEgg2);

  // The std::string is needed to start the concatenation, as two C strings cannot be joined with
  // +.
  Label& title = page.Text({{0, 60}, {560, 160}}, std::string("<b>") + kGameTitle + "</b>", 122);
  title.Owner().Add<Button>().OnTap(egg, &Egg::OpenEgg1);

  // Stands to the right of the title, from 320 on, where the title ends at 280. It is inactive,
  // and Egg holds it through egg1Entre.
  Node& heart = AddHidden(root, "Heart", {{390, 60}, kSmallButton});
  AddImage(heart, {{0, 0}, {100, 100}}, kRed, "heart");
  heart.Add<Button>().OnTap(egg, &Egg::GotoEgg1);
  egg.egg1Entre = heart;

  page.LeadButton(root, {{0, -200}, {640, 170}}, "开始").OnTap(page.Load(kLevelsScene));
  AddMenuButton(page, -410, "成就", kYellow, -1).OnTap(page.Load(kAchievementsScene));
  AddMenuButton(page, -600, "设置", kBlue, 1).OnTap(page.Load(kSettingsScene));
  AddThemeSwitch(page);
}

}  // namespace pigment
