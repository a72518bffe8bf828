/*
 * Builds the settings screen: a row to step the animation time, three wide switches and, in
 * developer builds, a skip button. Setter holds the labels, which start empty, and the buttons
 * call its methods.
 */
#include "GM/Skipper.h"
#include "Level.h"
#include "Levels/Egg.h"
#include "Page.h"
#include "Scenes.h"
#include "Tools/Setter.h"

namespace pigment {
namespace {

constexpr Vec2 kStepButton{150, 150};
constexpr Vec2 kWideButton{950, 150};

// A wide button with a patch of paint at its left end.
Button& AddSwitch(Page& page, float y, Color paint) {
  constexpr Vec2 kPatch{60, kWideButton.y};
  Button& button = page.TextButton(page.root, {{0, y}, kWideButton}, "");
  // (60 - 950) / 2 is -445, so the patch spans -475 to -415, flush with the left edge.
  AddPatch(button.Owner(), {{(kPatch.x - kWideButton.x) / 2, 0}, kPatch}, paint);
  return button;
}

}  // namespace

void BuildSettings(Node& root) {
  Page page(root);
  page.Header("设置", kMainIndex);
  auto& setter = root.Add<Setter>();

  // The last argument is stored with the listener, so a tap calls ChangeAnimTime(-1).
  page.IconButton({{-400, 440}, kStepButton}, "minus").OnTap(setter, &Setter::ChangeAnimTime, -1);
  page.IconButton({{400, 440}, kStepButton}, "plus").OnTap(setter, &Setter::ChangeAnimTime, 1);
  setter.AnimTime = page.Text({{0, 440}, {560, 150}}, "", 62);
  setter.AnimTime->Owner().Add<Button>().OnTap(root.Add<Egg>(), &Egg::GotoEgg3);

  // CaptionOf finds a label because TextButton adds one even for an empty text.
  setter.SettingBorder =
      CaptionOf(AddSwitch(page, 220, kRed).OnTap(setter, &Setter::ChangeSettingBorder));
  setter.SettingSE = CaptionOf(AddSwitch(page, 0, kYellow).OnTap(setter, &Setter::ChangeSE));
  // A tap runs the sound, then ChangeBGM, then SetBGM.
  setter.SettingBGM = CaptionOf(AddSwitch(page, -220, kBlue)
                                    .OnTap(setter, &Setter::ChangeBGM)
                                    .OnTap(page.sound, &PlaySoundController::SetBGM));

  // Outside a template the discarded branch must still compile, so Skipper is needed in every
  // build.
  if constexpr (PIGMENT_DEVELOPER) {
    page.TextButton(root, {{0, -600}, kWideButton}, "跳至第54关")
        .OnTap(root.Add<Skipper>(), &Skipper::Skip);
  }
}

}  // namespace pigment
