#pragma once

#include <string>

#include "Headless/Headless.h"
#include "Headless/Places.h"
#include "Level.h"

namespace pigment {

struct Cell {
  int row;
  int column;
};

// The number of the last classic level in the catalogue.
int LastLevel();

// The real game on the headless host, played by taps.
class Player : public Headless {
 public:
  // Launches the game and waits on the main screen.
  explicit Player(Saved saved = {});
  // Goes straight to a level and waits for its reveal. Unless `saved` has an unlock, the level is
  // the highest one open.
  Player(const std::string& set, int num, Saved saved = {});

  // Runs the frame in which the play screen starts, and no more.
  void BeginLevel(const std::string& set, int num);

  // Taps, and waits until the game is at rest.
  void Press(Vec2 place, int times = 1);
  // Taps both cells, without waiting afterwards.
  void TapCells(Cell from, Cell to);
  // Taps both cells, and waits until the game is at rest.
  void Move(Cell from, Cell to);
  // Spends steps on swapping two cells that hold the same paint in the same region.
  void WasteSteps(int steps);
  // Plays the open level from its starting paint to the win. Returns the moves that took.
  int Solve();

  // The level on the play screen.
  const Level& Model() const;
  Vec2 CentreOf(Cell cell) const;
  // The colour ids that the board shows; -2 for a colour that is no paint.
  Grid SeenColors() const;

  int Stored(const std::string& key, int fallback = 0);
  int Heard(const std::string& clip) const;
};

}  // namespace pigment
