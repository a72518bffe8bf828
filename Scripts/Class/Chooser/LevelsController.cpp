/*
 * Runs the level chooser: it reads the stored page and progress, lays out one page of numbered
 * buttons and turns pages on demand. OnStart must name the set before it can read what is stored
 * for it, and needs the level count and the unlock mark before BuildClass uses them. A tap on an
 * open level stores its number and set, then loads the play scene.
 */
#include "Class/Chooser/LevelsController.h"

#include <algorithm>

#include "Services.h"
#include "Sets.h"
#include "Tools/Enter.h"
#include "Tools/SceneNames.h"
#include "Tools/StoredKeys.h"
#include "Widgets/Button.h"
#include "Widgets/Image.h"

namespace pigment {
namespace {

constexpr float kPageSide = 900;
constexpr Color kLockedNumber = Color::Grey(200);
constexpr Color kCompletedFace = Color::Rgb(254, 255, 0);

// From the middle of the page to the middle of slot `index` of `count`.
float SlotOffset(int index, int count) {
  // The slots are centred as a group: three of them lie at -300, 0 and 300.
  const auto slots = static_cast<float>(count);
  return (static_cast<float>(index) - (slots - 1) / 2) * kPageSide / slots;
}

}  // namespace

void LevelsController::OnStart() {
  Enter::SetAnimSpeed(1);
  set = kClassicSet;
  // A stored page below 1 is raised to 1; one past the end is kept, and BuildClass then makes no
  // buttons for it.
  page = std::max(1, Storage().GetInt(PageKey(set), 1));
  pageText->text = std::to_string(page);
  // Throws if Sets has no such key. The count is copied out before the temporary is gone.
  maxLevels = Sets().sets.at(set).maxCount;
  unlock = Storage().GetInt(UnlockKey(set), 1);
  BuildClass();
}

// Adds to the buttons already there, so TurnTo clears them first. With 63 levels the last page is
// (63 + 8) / 9 = 7; from an empty page 8, Left leads back to 7.
void LevelsController::BuildClass() {
  // Tested first, because a stored page can be too large to multiply.
  if (page > LastPage()) return;
  const int first = (page - 1) * maxLevelsInPage + 1;
  // The second test ends a last page that is not full: 20 levels would put only 19 and 20 on page
  // 3.
  for (int slot = 0; slot < maxLevelsInPage && first + slot <= maxLevels; ++slot) {
    BuildButton(first + slot, slot / maxX, slot % maxX);
  }
}

void LevelsController::BuildButton(int n, int row, int column) {
  Node& node = model->Clone(*levels);
  buttons.emplace_back(node);
  // Negated so that row 0 comes at the top, as y grows upwards.
  node.position = {SlotOffset(column, maxX), -SlotOffset(row, maxY)};

  Button& button = *node.Get<Button>();
  Label& number = *node.GetInChild<Label>("Text");
  number.text = std::to_string(n);
  // A locked button gets no tap actions at all. The one at n == unlock keeps the template's look,
  // as it is open but not yet completed.
  if (n > unlock) {
    button.interactable = false;
    number.color = kLockedNumber;
    return;
  }
  if (n < unlock) node.Get<Image>()->color = kCompletedFace;
  // The two actions that store the choice are added ahead of the one that leaves the scene.
  button.OnTap(*this, &LevelsController::SetLevelNum, n)
      .OnTap(*this, &LevelsController::SetSet)
      .OnTap([tool = sceneTool] { tool->LoadScene(kGameScene); });
}

// On the first page this builds the same page again, as Right does on the last.
void LevelsController::Left() { TurnTo(page > 1 ? page - 1 : page); }

void LevelsController::Right() { TurnTo(page < LastPage() ? page + 1 : page); }

void LevelsController::TurnTo(int newPage) {
  page = newPage;
  // Destroyed while the list still holds their handles, then dropped from it, so that the next
  // turn does not meet them again.
  for (const Handle<Node>& button : buttons) button->Destroy();
  buttons.clear();
  BuildClass();
  pageText->text = std::to_string(page);
  Storage().SetInt(PageKey(set), page);
}

void LevelsController::SetLevelNum(int n) { Storage().SetInt(kLevelNumKey, n); }

void LevelsController::SetSet() { Storage().SetString(kSetKey, set); }

}  // namespace pigment
