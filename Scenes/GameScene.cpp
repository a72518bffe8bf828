/*
 * Builds the game screen and hands GameController the nodes, labels and hidden templates it works
 * with. The order of the calls in BuildGame matters, because later children cover earlier ones:
 * the page's background comes first and the win parts come last. Buttons call back into the
 * controller.
 */
#include "Class/Play/GameController.h"
#include "Page.h"
#include "Scenes.h"
#include "Services.h"
#include "Tools/SceneNames.h"
#include "Tools/Warning.h"

namespace pigment {
namespace {

constexpr float kCardWidth = 1020;
constexpr Vec2 kHalfButton{450, 150};

void AddHeader(Page& page, GameController& game) {
  game.levelnumModel = page.Header("", kLevelsIndex);
  game.minStepText = page.Text({{320, 840}, {380, 70}}, "最少步数：", 46, Align::Right);

  // The tip spans 535 to 745 in height and so stays clear of the board, whose top edge is at 510.
  Node& tip = page.Card(AddHidden(page.root, "Tip", {{0, 640}, {kCardWidth, 210}}));
  game.tutorialObject = tip;
  game.tutorialText = AddCaption(tip, "", 43, kInk, Align::Paragraph);
}

void AddBoard(Page& page, GameController& game) {
  Node& board = page.Card(page.root.AddChild("Board", {{0, 0}, {kCardWidth, kCardWidth}}));
  // These parents fix the stacking of whatever is put under them: cells lowest, then lines, bars
  // and corners. The two marks below are added after them and lie on top.
  game.blocks = board.AddChild("Cells");
  game.blocksLine = board.AddChild("Lines");
  game.borderTransform = board.AddChild("Bars");
  game.littleblocks = board.AddChild("Corners");
  game.select = AddImage(board, {kParkingPosition, {}}, kWhite, "select").Owner();
  game.wrongInput = AddImage(board, {kParkingPosition, {}}, kWhite, "wrong").Owner();

  game.blockModel = AddHidden(board, "Block");
  game.blockModel->Add<Image>(kEmptyCell);
  game.BlockImage = {Sprite()};  // Plain paint.

  game.lineModel = AddHidden(board, "Line");
  game.lineModel->Add<Image>(kTransparent, LoadSprite("gridline"));
  // With showsPress left on, a pressed line would darken and shift down by 6 units.
  game.lineModel->Add<Button>().showsPress = false;

  game.littleBlockModel = AddHidden(board, "Corner");
  game.littleBlockModel->Add<Image>(kBlack).pins = {Pin::Middle, Pin::Middle};
}

void AddWarning(Page& page, GameController& game) {
  // Its clones stay under this parent, so the win covers them.
  Node& warnings = page.root.AddChild("Warnings");
  // Spans -690 to -540, between the board's lower edge at -510 and the top of the control buttons
  // at -725.
  Node& warning = AddHidden(warnings, "Warning", {{0, -615}, {kCardWidth, 150}});
  warning.Add<Image>(Color::Grey(34));
  warning.Add<Warning>();
  AddCaption(warning, "", 44, kWhite);
  game.warningObject = warning;
}

void AddRestartButton(Page& page, GameController& game, Node& parent, Vec2 centre) {
  // Listeners run in the order added: the tap sound from Page, then ReplayTrigger, then Reopen.
  page.TextButton(parent, {centre, kHalfButton}, "重来")
      .OnTap(game, &GameController::ReplayTrigger)
      .OnTap(game, &GameController::Reopen);
}

void AddControls(Page& page, GameController& game) {
  game.withdraw = page.TextButton(page.root, {{-245, -800}, kHalfButton}, "撤销")
                      .OnTap(game, &GameController::WithdrawLeft);
  // Starts faded and disabled; the controller keeps the button and can enable it.
  game.withdraw->interactable = false;
  AddRestartButton(page, game, page.root, {245, -800});
}

void AddWinPanel(Page& page, GameController& game) {
  // Spans 535 to 925, so it covers the tip and the whole header, back button included.
  Node& panel = page.Card(AddHidden(page.root, "WinPanel", {{0, 730}, {kCardWidth, 390}}));
  panel.Get<Image>()->outline = kOutline;
  // The patches sit flush in the panel's corners: -472 - 38 is -510, half the panel's width, and
  // 70 + 125 is 195, half its height.
  AddPatch(panel, {{-472, 70}, {76, 250}}, kRed);
  AddPatch(panel, {{472, 135}, {76, 120}}, kYellow);
  AddPatch(panel, {{472, -115}, {76, 160}}, kBlue);
  game.uiFinishedPanel = panel;
  game.winText = panel.AddChild("Text", {{0, 6}, {840, 360}}).Add<Label>("", 160, kInk);
}

void AddWinControls(Page& page, GameController& game) {
  Node& controls = AddHidden(page.root, "WinControls");
  // The cover spans -930 to -520. It hides the warnings and the ordinary control buttons and, as a
  // backdrop, stops taps.
  page.Backdrop(controls.AddChild("Cover", {{0, -725}, {kCanvasSize.x, 410}}));
  page.LeadButton(controls, {{0, -630}, {940, 160}}, "下一关")
      .OnTap(game, &GameController::NextLevel);
  page.TextButton(controls, {{-245, -820}, kHalfButton}, "选择关卡").OnTap(page.Load(kLevelsScene));
  AddRestartButton(page, game, controls, {245, -820});
  // The win consists of two separately hidden nodes, this one and uiFinishedPanel, so both must be
  // activated to show it whole.
  game.uiFinished = controls;
}

}  // namespace

void BuildGame(Node& root) {
  Page page(root);
  auto& game = root.Add<GameController>();
  AddHeader(page, game);
  AddBoard(page, game);
  AddWarning(page, game);
  AddControls(page, game);
  AddWinPanel(page, game);
  AddWinControls(page, game);
}

}  // namespace pigment
