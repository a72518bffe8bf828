// Tells a beginner why a move was refused.

#include "Class/Play/GameController.h"
#include "Sets.h"

namespace pigment {

constexpr int kLastLevelWithWarnings = 9;

void GameController::WarningMsg(const std::string& str) {
  if (msg) msg->Destroy();
  if (num > kLastLevelWithWarnings || set != kClassicSet || !warningObject) return;

  msg = warningObject->Clone(*warningObject->Parent());
  if (auto* label = msg->GetInChild<Label>("Text")) label->text = str;
}

}  // namespace pigment
