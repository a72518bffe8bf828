/*
 * Runs the engine without a window, on a clock that moves only when a test says so. Frame, Pass
 * and Settle advance time, Push and its relatives queue input for the next frame, and the
 * remaining methods read the recorded picture or the scene tree. Places are converted with the
 * current canvas size both for input and for reading, so a test can resize the canvas between
 * frames.
 */
#include "Headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pigment {
namespace {

// The right and bottom edges are outside, so rectangles that touch do not share a pixel.
bool Holds(PixelRect rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

std::string Utf8(const std::u32string& text) {
  const std::u8string bytes = std::filesystem::path(text).u8string();
  return {bytes.begin(), bytes.end()};
}

}  // namespace

Headless::Headless(std::vector<Scene> scenes, Saved saved)
    : engine(canvas, speaker, store, std::move(scenes)) {
  // The engine already refers to this store, so the values are in place before its first frame.
  store.values = std::move(saved);
}

void Headless::Frame(double seconds) { engine.Frame(now += seconds); }

void Headless::Pass(double seconds) {
  const double end = now + seconds;
  // The small slack absorbs rounding in the summed frame times, which could otherwise drop a frame
  // due exactly at the end.
  while (RunNextFrameBefore(end + kFrame / 100)) {
  }
  // Time passes even if no frame was due. The clock may already be a trace beyond the end, and
  // must not go back.
  now = std::max(now, end);
}

double Headless::Settle() {
  // Stops a game that keeps asking for frames after 60 seconds of its own time, so a test fails
  // instead of hanging.
  constexpr double kPatience = 60;
  const double start = now;
  while (RunNextFrameBefore(start + kPatience)) {
  }
  EXPECT_TRUE(IsAtRest()) << "the game never comes to rest";
  return now - start;
}

bool Headless::RunNextFrameBefore(double end) {
  const std::optional<double> due = engine.NextFrameTime();
  if (!due) return false;
  // Waits whole frames, and at least one. Something due in 2.5 frames gets a frame after 2, and if
  // it is still waiting then, another after 3. Something overdue gets the very next frame.
  const double wait = kFrame * std::max(1.0, std::floor((*due - now) / kFrame));
  // Leaves the clock alone, so the caller decides what happens to the remaining time.
  if (now + wait > end) return false;
  Frame(wait);
  return true;
}

void Headless::Push(PointerEvent::Kind kind, Vec2 place, int finger, float wheel) {
  const Viewport viewport(canvas.size);
  engine.Push({kind, static_cast<float>(viewport.PixelX(place.x)),
               static_cast<float>(viewport.PixelY(place.y)), finger, wheel});
}

void Headless::PushTap(Vec2 place) {
  Push(PointerEvent::Kind::Down, place);
  Push(PointerEvent::Kind::Up, place);
}

void Headless::Tap(Vec2 place) {
  PushTap(place);
  Frame();
}

template <class Shape>
const Stroke* Headless::TopmostAt(Vec2 place) const {
  const Viewport viewport(canvas.size);
  const int x = viewport.PixelX(place.x);
  const int y = viewport.PixelY(place.y);
  const auto topmost =
      std::find_if(canvas.picture.rbegin(), canvas.picture.rend(), [&](const Stroke& stroke) {
        return std::holds_alternative<Shape>(stroke.shape) && Holds(stroke.Area(), x, y);
      });
  return topmost == canvas.picture.rend() ? nullptr : &*topmost;
}

Color Headless::ColorAt(Vec2 place) const {
  const Stroke* fill = TopmostAt<Fill>(place);
  return fill ? fill->color : kTransparent;
}

const Stroke* Headless::SpriteStrokeAt(Vec2 place) const { return TopmostAt<Sprite>(place); }

std::string Headless::SpriteAt(Vec2 place) const {
  const Stroke* stroke = SpriteStrokeAt(place);
  return stroke ? std::get<Sprite>(stroke->shape).path : "";
}

std::string Headless::TextIn(Rect area) const {
  const PixelRect box = Viewport(canvas.size).ToPixels(area);
  std::vector<Glyph> seen;
  for (const Stroke& stroke : canvas.picture) {
    if (const auto* glyph = std::get_if<Glyph>(&stroke.shape)) {
      // A glyph counts if the start of its baseline lies in both the area and its own clip, so
      // text scrolled out of a list is left out.
      if (Holds(box.Intersection(stroke.clip), glyph->penX, glyph->baseline))
        seen.push_back(*glyph);
    } else if (std::holds_alternative<Fill>(stroke.shape) && stroke.color.a == 1) {
      // An opaque fill hides the letters drawn before it, as a panel does. Translucent fills and
      // sprites hide none.
      std::erase_if(seen, [&](const Glyph& below) {
        return Holds(stroke.Area(), below.penX, below.baseline);
      });
    }
  }
  std::u32string text;
  for (const Glyph& glyph : seen) text += glyph.code;
  return Utf8(text);
}

std::string Headless::SceneName() {
  std::string name;
  // Keeps the last active child, and gives an empty name if no scene is open.
  engine.stage.Root().FindChild("Scene")->ForEachActiveChild(
      [&](const Node& open) { name = open.name; });
  return name;
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The channels
// are scaled to 0 to 255 to match the values in the tests, while alpha stays between 0 and 1.
void PrintTo(Color color, std::ostream* out) {
  *out << '(' << color.r * 255 << ' ' << color.g * 255 << ' ' << color.b * 255 << ' ' << color.a
       << ')';
}

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ' ' << point.y << ')'; }

}  // namespace pigment
