// The engine as the page's scripts see it.

#include <emscripten/bind.h>

#include <limits>

#include "Engine.h"
#include "Scenes.h"
#include "WebCanvas.h"
#include "WebSpeaker.h"
#include "WebStore.h"

namespace pigment {

using emscripten::val;

// Owns the engine with its canvas, speaker and store, and passes the page's calls on to it.
// Nothing here loops: the page has to push the input and call for each frame.
class WebGame {
 public:
  WebGame(val screen, val sound, val storage, unsigned seed)
      : canvas_(std::move(screen)), speaker_(std::move(sound)), store_(std::move(storage)) {
    engine_.random.seed(seed);
  }

  void Push(PointerEvent::Kind kind, float x, float y, int finger, float wheel) {
    engine_.Push({kind, x, y, finger, wheel});
  }
  void RepaintAll() { engine_.RepaintAll(); }
  void Frame(double now) { engine_.Frame(now); }
  // Infinite at rest.
  double NextFrameTime() {
    // Infinity lets a script compare the result with a time as an ordinary number, where an empty
    // optional would need a case of its own.
    return engine_.NextFrameTime().value_or(std::numeric_limits<double>::infinity());
  }
  bool IsUnsaved() const { return engine_.IsUnsaved(); }

 private:
  WebCanvas canvas_;
  WebSpeaker speaker_;
  WebStore store_;
  // Declared last because it is built from the three members above. Members are destroyed in
  // reverse order, so the engine goes before what it uses.
  Engine engine_{canvas_, speaker_, store_, GameScenes()};
};

// The strings are the names that scripts use, so changing one breaks its callers.
EMSCRIPTEN_BINDINGS(pigment) {
  emscripten::enum_<PointerEvent::Kind>("Pointer")
      .value("down", PointerEvent::Kind::Down)
      .value("move", PointerEvent::Kind::Move)
      .value("up", PointerEvent::Kind::Up)
      .value("cancel", PointerEvent::Kind::Cancel)
      .value("wheel", PointerEvent::Kind::Wheel);

  emscripten::class_<WebGame>("Game")
      .constructor<val, val, val, unsigned>()
      .function("push", &WebGame::Push)
      .function("repaintAll", &WebGame::RepaintAll)
      .function("frame", &WebGame::Frame)
      .function("nextFrameTime", &WebGame::NextFrameTime)
      .function("isUnsaved", &WebGame::IsUnsaved);
}

}  // namespace pigment
