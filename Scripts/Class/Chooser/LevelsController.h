#pragma once

#include <string>
#include <vector>

#include "Objects/Behaviour.h"
#include "Tools/SceneTool.h"
#include "Widgets/Label.h"

namespace pigment {

// The level chooser: the main set, a page at a time.
class LevelsController : public Behaviour {
 public:
  // Makes the level buttons of `page`.
  void BuildClass();
  void Left();
  void Right();
  void SetLevelNum(int n);
  void SetSet();

  Handle<Label> pageText;
  Handle<Node> model;   // The button template: a button and an image, over a label "Text".
  Handle<Node> levels;  // The parent of the buttons.
  Handle<SceneTool> sceneTool;

 private:
  static constexpr int maxX = 3;
  static constexpr int maxY = 3;
  static constexpr int maxLevelsInPage = maxX * maxY;

  void OnStart() override;

  int LastPage() const { return (maxLevels + maxLevelsInPage - 1) / maxLevelsInPage; }
  void BuildButton(int n, int row, int column);
  void TurnTo(int newPage);

  int page = 1;
  std::string set;
  int unlock = 1;
  int maxLevels = 1;
  std::vector<Handle<Node>> buttons;
};

}  // namespace pigment
