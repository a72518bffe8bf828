#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Engine.h"
#include "Headless/Ports.h"

namespace pigment {

inline constexpr double kFrame = 1.0 / 60;

// A host with a hand-driven clock. Places are in canvas units.
class Headless {
 public:
  // Runs no frame yet.
  explicit Headless(std::vector<Scene> scenes, Saved saved = {});

  // Runs one frame after this much time.
  void Frame(double seconds = kFrame);
  // Lets time pass at 60 Hz, with only the frames that the game asks for.
  void Pass(double seconds);
  // The same, until the game is at rest. Returns how long that took.
  double Settle();
  bool IsAtRest() { return !engine.NextFrameTime(); }

  // Queues an event for the next frame.
  void Push(PointerEvent::Kind kind, Vec2 place, int finger = 0, float wheel = 0);
  void PushTap(Vec2 place);
  // A tap, and the frame that handles it.
  void Tap(Vec2 place);

  // The colour of the topmost fill.
  Color ColorAt(Vec2 place) const;
  // The topmost sprite, if there is one.
  const Stroke* SpriteStrokeAt(Vec2 place) const;
  std::string SpriteAt(Vec2 place) const;
  // The letters that can be seen there, in drawing order and without line breaks.
  std::string TextIn(Rect area) const;
  std::string SceneName();

  RecordingCanvas canvas;
  RecordingSpeaker speaker;
  MemoryStore store;
  Engine engine;
  double now = 100;

 private:
  // False if the game asks for no frame before `end`.
  bool RunNextFrameBefore(double end);
  template <class Shape>
  const Stroke* TopmostAt(Vec2 place) const;
};

void PrintTo(Color color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);

}  // namespace pigment
