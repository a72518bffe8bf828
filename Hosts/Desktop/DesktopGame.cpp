/*
 * Runs the main loop of the game in a window. The engine says when it wants a frame, the pacer
 * moves that to a refresh, and the loop sleeps in SDL until then or until there is input. SDL's
 * events are turned into pointer events and repaints for the engine. After a frame, a change in
 * whether progress is saved goes to standard error and to the window's title.
 */
#include "DesktopGame.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <random>
#include <utility>

#include "Scenes.h"

namespace pigment {
namespace {

using Kind = PointerEvent::Kind;

constexpr float kWheelNotchesPerWindow = 12;

// A steady clock does not jump when the system's time is set. Slots, sleeps and frames all count
// on it, so their times can be compared.
double Clock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

PointerEvent MouseEvent(Kind kind, int x, int y) {
  return {kind, static_cast<float>(x), static_cast<float>(y)};
}

const char* NoticeOf(SaveFile::Condition condition) {
  using enum SaveFile::Condition;
  switch (condition) {
    case Rescued:
      return " - 存档损坏，原文件已另存 (the save was damaged and set aside)";
    case Unreadable:
      return " - 存档未能读取 (the save could not be read)";
    case Foreign:
      return " - 此文件不是存档 (the file is not a save)";
    case Sound:
      break;
  }
  return "";
}

}  // namespace

DesktopGame::DesktopGame(const Options& options)
    : window_(options.size),
      saveFile_(options.save, std::cerr),
      engine_(canvas_, speaker_, saveFile_, GameScenes()) {
  engine_.random.seed(std::random_device()());
  if (options.verbose) engine_.log = [](const std::string& line) { std::cerr << line << '\n'; };
}

void DesktopGame::Run() {
  UpdateTitle();
  // The boot scene leads straight on to the first screen, which need not wait for a refresh.
  while (engine_.stage.HasRequest()) engine_.Frame(Clock());
  UpdateTitle();
  // Comes after the boot frames, so that the time it takes does not hold up the first screen.
  speaker_.Open();

  while (!isClosed_) {
    const double interval = window_.RefreshInterval();
    std::optional<double> slot = engine_.NextFrameTime();
    if (slot) slot = pacer_.Slot(*slot, interval);

    // Decided before the events are handled but acted on after them, so a due frame still takes in
    // the input that is waiting. If it was not due, the loop starts over and asks for the slot
    // again, since an event may have changed when a frame is wanted.
    const bool isDue = slot && Clock() >= *slot;
    HandleEvents(slot);
    if (!isDue) continue;
    engine_.Frame(pacer_.Begin(*slot, Clock(), interval));
    ReportSaving();
    UpdateTitle();
  }
  engine_.Frame(Clock());  // A last tap must not be lost.
}

// Sleeps until there is an event, or until the time given.
void DesktopGame::HandleEvents(std::optional<double> sleepUntil) {
  constexpr int kForever = -1;
  // Rounded up, so as not to wake just short of the slot and go round for nothing: 4.2 ms becomes
  // 5. A slot that has passed gives 0, which only looks at the queue.
  const int milliseconds =
      sleepUntil ? static_cast<int>(std::ceil(std::max(0.0, *sleepUntil - Clock()) * 1000))
                 : kForever;
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, milliseconds)) return;
  // Empties the queue after the event that ended the sleep, so that one frame answers to all the
  // input so far.
  do {
    Handle(event);
  } while (SDL_PollEvent(&event));
}

void DesktopGame::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      isClosed_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Kind kind = event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up;
        engine_.Push(MouseEvent(kind, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // Moves count only while the left button is held, so hovering wakes the loop but does not
      // reach the engine.
      if (event.motion.state & SDL_BUTTON_LMASK) {
        engine_.Push(MouseEvent(Kind::Move, event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEWHEEL: {
      PointerEvent wheel = MouseEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      // One notch is a twelfth of the window's height, with the sign turned round: in a window 960
      // high, a preciseY of 1 gives -80.
      wheel.wheel = -event.wheel.preciseY * static_cast<float>(window_.Size().height) /
                    kWheelNotchesPerWindow;
      engine_.Push(wheel);
      break;
    }
    default:
      break;
  }
}

void DesktopGame::HandleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    engine_.RepaintAll();
  } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    engine_.Push({Kind::Cancel});
  }
}

void DesktopGame::ReportSaving() {
  // Speaks up only when the state changes, so a long run of failures gives one message and not one
  // for each frame.
  if (isUnsaved_ == engine_.IsUnsaved()) return;
  isUnsaved_ = engine_.IsUnsaved();
  if (isUnsaved_) {
    std::cerr << "pigment: progress is not being saved: " << saveFile_.Trouble() << std::endl;
  } else {
    std::cerr << "pigment: progress is being saved again" << std::endl;
  }
}

void DesktopGame::UpdateTitle() {
  const SaveFile::Condition condition = saveFile_.GetCondition();
  std::string title = std::string(kGameTitle) + NoticeOf(condition);
  if (engine_.IsUnsaved() || condition == SaveFile::Condition::Foreign) {
    title += " - 进度未能保存 (progress is not being saved)";
  }
  // Stores the new title and compares it with the old one, so the window is touched only when the
  // text differs, though this runs after each frame.
  if (std::exchange(title_, title) != title) window_.SetTitle(title);
}

}  // namespace pigment
