#pragma once

#include <optional>
#include <string>

#include "Engine.h"
#include "FramePacer.h"
#include "Options.h"
#include "SaveFile.h"
#include "SdlCanvas.h"
#include "SdlSpeaker.h"
#include "Window.h"

namespace pigment {

// The game in a window: joins the engine to SDL and to the save file.
class DesktopGame {
 public:
  explicit DesktopGame(const Options& options);

  // Until the window is closed. Between frames it sleeps, at rest without any timer.
  void Run();

 private:
  void HandleEvents(std::optional<double> sleepUntil);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void ReportSaving();
  void UpdateTitle();

  Window window_;
  SdlCanvas canvas_{window_};
  SdlSpeaker speaker_;
  SaveFile saveFile_;
  Engine engine_;
  FramePacer pacer_;
  std::string title_;
  bool isUnsaved_ = false;
  bool isClosed_ = false;
};

}  // namespace pigment
