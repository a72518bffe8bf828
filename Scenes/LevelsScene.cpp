/*
 * Builds the level chooser: a header, an empty parent for the levels, a hidden level button as
 * template, and the paging row. LevelsController holds these parts, and the paging buttons call
 * its Left and Right.
 */
#include "Class/Chooser/LevelsController.h"
#include "Page.h"
#include "Scenes.h"

namespace pigment {

void BuildLevels(Node& root) {
  constexpr Vec2 kPagingButton{250, 150};

  Page page(root);
  page.Header("选择关卡", kMainIndex);
  auto& chooser = root.Add<LevelsController>();
  chooser.sceneTool = page.sceneTool;
  chooser.levels = root.AddChild("Levels");

  Node& model = AddHidden(root, "Level", {{0, 0}, {250, 250}});
  page.Face(model);
  // Added after the node has its size, from which the caption takes its own.
  AddCaption(model, "", 104);
  chooser.model = model;

  page.IconButton({{-300, -660}, kPagingButton}, "left").OnTap(chooser, &LevelsController::Left);
  chooser.pageText = page.Text({{0, -660}, kPagingButton}, "", 78);
  page.IconButton({{300, -660}, kPagingButton}, "right").OnTap(chooser, &LevelsController::Right);
}

}  // namespace pigment
