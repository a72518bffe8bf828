/*
 * Builds the achievements screen: a header, a hidden row template, a scrolling card and a faint
 * button in the corner. AchievementController gets the template and the scrolled content, and
 * ScrollPanel moves that same content.
 */
#include "Class/Achievements/AchievementController.h"
#include "Levels/LevelGoto.h"
#include "Page.h"
#include "Scenes.h"
#include "Widgets/ScrollPanel.h"

namespace pigment {
namespace {

Node& AddRowTemplate(Node& root) {
  Node& row = AddHidden(root, "Row");
  // The back spans -483 to 483; the icon ends at -317 and both texts start at -294.
  row.AddChild("Back", {{0, 0}, {966, 188}}).Add<Image>(kWhite).outline = kOutline;
  row.AddChild("Icon", {{-389, 0}, {144, 144}}).Add<Image>(kWhite).outline = kOutline;
  row.AddChild("Name", {{84, 50}, {756, 60}}).Add<Label>("", 45, kInk, Align::TopLeft);
  row.AddChild("Description", {{84, -31}, {756, 104}}).Add<Label>("", 35, kInk, Align::TopLeft);
  return row;
}

void AddList(Page& page, AchievementController& list) {
  Node& card = page.Card(page.root.AddChild("Card", {{0, -90}, {1020, 1620}}));
  Node& view = card.AddChild("View", {{0, 0}, {1020, 1600}});

  // The rows stand a little to the left, to make room for the thumb.
  constexpr float kContentX = -11 - AchievementController::kRowX;
  // A row at kRowX in the content stands at -11 in the view, so its 966 wide back ends at 472,
  // short of the thumb's left edge at 485.
  Node& content = view.AddChild("Content", {{kContentX, 0}, {0, AchievementController::kRowPitch}});
  list.panelContent = content;
  list.panelContentTransform = content;
  // The thumb has no height yet: the panel's OnStart calls ScrollBy, which sizes and places it.
  view.Add<ScrollPanel>(content).thumb = AddImage(view, {{491, 0}, {12, 0}}, kInk).Owner();
}

}  // namespace

void BuildAchievements(Node& root) {
  Page page(root);
  page.Header("成就", kMainIndex);

  auto& list = root.Add<AchievementController>();
  list.achievementObject = AddRowTemplate(root);
  AddList(page, list);

  Node& entrance = root.AddChild("Entrance", kTopRightButton);
  AddImage(entrance, {{0, 0}, {64, 64}}, Color::Grey(128, 0.25f), "backwards");
  // This button does not come from Page, so it has no face, outline or tap sound.
  entrance.Add<Button>().OnTap(root.Add<LevelGoto>(), &LevelGoto::GotoEgg);
}

}  // namespace pigment
