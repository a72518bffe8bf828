#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "BlockChange.h"
#include "Level.h"
#include "Levels.h"
#include "Objects/Behaviour.h"
#include "Widgets/Button.h"
#include "Widgets/Image.h"
#include "Widgets/Label.h"

namespace pigment {

inline constexpr Color kEmptyCell = Color::Grey(229);
inline constexpr Vec2 kParkingPosition{8000, 8000};  // For a marker that is not shown.

// The play screen. A tap changes the model at once; the board catches up through `changes`.
// Each group of methods below has a source file of its own.
class GameController : public Behaviour {
 public:
  enum Side { kLeft, kBottom, kRight, kTop };
  using Borders = std::array<bool, 4>;  // By Side: whether the cell's region ends there.

  // Start
  void Tutorials();
  void SetTutorialsNext() {}

  // Board. Cells are named by row `i` and column `j`.
  void BuildBlocks();
  Borders GetBorder(int i, int j) const;
  void CreateBorder(int i, int j, float width);
  Sprite GetBlockImage(int i, int j) const;
  Sprite GetBlockBorderImage(int i, int j) const;

  // Input: a tap on the cell in row `x`, column `y`.
  void Input(int x, int y);
  void UnChosen();

  // Queue
  void AddChange();
  void ReFresh();
  Routine change();
  Routine FinishAnim();

  // Undo, and the other buttons under the board
  void WithdrawLeft();
  void ReplayTrigger();
  void Reopen();
  void NextLevel();

  // Warnings
  void WarningMsg(const std::string& str);

  static inline Handle<GameController> gameController;  // The one that started last.

  std::optional<Level> level;       // The copy in play. Empty if the level is missing or locked.
  std::deque<BlockChange> changes;  // Recolourings still to be shown, the oldest first.

  // Set by the scene. The four parents and the two markers share the board's origin.
  Handle<Label> minStepText;
  Handle<Label> levelnumModel;
  Handle<Node> blockModel;        // The template of cells and bars.
  Handle<Node> lineModel;         // The template of grid lines, which also take the taps.
  Handle<Node> littleBlockModel;  // The template of corner pieces.
  Handle<Node> blocks;
  Handle<Node> blocksLine;
  Handle<Node> borderTransform;
  Handle<Node> littleblocks;
  std::vector<Sprite> BlockImage;
  std::vector<Sprite> BlockBorderImage;
  Handle<Node> select;
  Handle<Node> wrongInput;
  Handle<Node> uiFinished;
  Handle<Node> uiFinishedPanel;
  Handle<Label> winText;
  Handle<Label> tutorialText;
  Handle<Node> tutorialObject;
  Handle<Button> withdraw;
  Handle<Node> warningObject;

 private:
  static constexpr std::array timerset{0.1f, 0.5f, 1.f, 1.375f, 1.75f};  // By animTime - 1.

  // Start
  void OnStart() override;
  const Level* FindPlayableLevel() const;
  void Open(const Level& original);
  void GrantEntryAchievement() const;
  void ShowMinSteps();

  // Board
  int Rows() const { return static_cast<int>(level->chunksLocation->size()); }
  int Columns() const { return static_cast<int>(level->chunksLocation->front().size()); }
  float CellWidth() const;
  Vec2 CellCentre(int i, int j) const;
  void CreateFrame();
  void CreateCell(int i, int j, bool showsLines);
  void CreateBar(Side side, Vec2 from, float distance, float length, float thickness);
  void CreateCorners(int i, int j);
  void LinkChunks();
  size_t SideMask(int i, int j) const;

  // Input
  void Choose(Block& tapped);
  void Step(Block& tapped);
  void Swap(Block& tapped);
  void ShowWrongInput(int x, int y);
  Routine WrongInputReturnBack();
  bool Finished() const;
  void RecordWin();

  // Queue
  void OnFrame() override;
  void Paint(int i, int j, int colorId);

  // Undo
  void ReFreshBlocks();

  static inline std::optional<Levels> levels;  // Built when the first play screen starts.

  std::string set;
  int num = 0;
  int animTime = 0;
  std::vector<std::vector<Handle<Node>>> blocksInGame;
  int maxLen = 0;
  bool isPlaying = false;   // A recolouring or the win is being shown.
  Block* chosen = nullptr;  // A cell of `level`.
  int chosenX = 0;
  int chosenY = 0;
  bool hasWrongInput = false;
  RoutineHandle wrongCoroutine;
  bool finish = false;
  std::vector<Grid> withdrawdata;  // The colours before each step; its size is the step count.
  int withdrawcnt = 0;
  Handle<Node> msg;  // The warning shown last.
};

}  // namespace pigment
