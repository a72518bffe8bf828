#include <gtest/gtest.h>

#include "Headless/Headless.h"
#include "Widgets/Image.h"

namespace pigment {
namespace {

using enum PointerEvent::Kind;

constexpr Vec2 kA{-300, 700};
constexpr Vec2 kB{300, 700};
constexpr Vec2 kNowhere{0, 900};
constexpr Vec2 kInList{0, 0};
constexpr float kListTop = 400;

// Two buttons, and below them a list, 800 high and 3000 long, that is one large button.
class Pointing : public testing::Test {
 protected:
  Pointing() { host.Settle(); }

  Node& AddButton(Node& parent, char name, Rect place) {
    Node& node = parent.AddChild({name}, place);
    node.Add<Image>(kWhite);
    node.Add<Button>().OnTap([this, name] { taps += name; });
    return node;
  }

  void Build(Node& scene) {
    root = scene;
    AddButton(scene, 'a', {kA, {200, 200}});
    AddButton(scene, 'b', {kB, {200, 200}});
    Node& view = scene.AddChild("View", {{0, 0}, {1000, 800}});
    content = view.AddChild("Content", {{0, 0}, {1000, 3000}});
    AddButton(*content, 'l', {{0, -1500}, {1000, 3000}});
    view.Add<ScrollPanel>(*content);
  }

  float Scrolled() const { return content->position.y - kListTop; }

  void DragUp(int frames) {
    Vec2 finger = kInList;
    host.Push(Down, finger);
    for (int i = 0; i < frames; ++i) {
      host.Frame();
      host.Push(Move, finger = finger + Vec2{0, 30});
    }
    host.Frame();
  }

  std::string taps;
  Handle<Node> root;
  Handle<Node> content;
  Headless host{{{"Scene", [this](Node& scene) { Build(scene); }}}};
};

TEST_F(Pointing, ATapIsAPressAndAReleaseOnOneButton) {
  struct Touch {
    PointerEvent::Kind kind;
    Vec2 place;
    int finger = 0;
  };
  const struct {
    const char* story;
    std::vector<Touch> touches;
    const char* taps;
  } cases[] = {
      {"two in one frame", {{Down, kA}, {Up, kA}, {Down, kB}, {Up, kB}}, "ab"},
      {"slides off", {{Down, kA}, {Move, kB}, {Up, kB}}, ""},
      {"slides on", {{Down, kNowhere}, {Up, kA}}, ""},
      {"cancelled", {{Down, kA}, {Cancel, kA}, {Up, kA}}, ""},
      {"second finger", {{Down, kA}, {Down, kB, 1}, {Up, kB, 1}, {Up, kA}}, "a"},
      {"lost release", {{Down, kA}, {Down, kB}, {Up, kB}}, "b"},
      {"trembles in a list", {{Down, kInList}, {Up, {0, 5}}}, "l"},
      {"scrolls a list", {{Down, kInList}, {Move, {0, 90}}, {Up, kInList}}, ""},
      {"clipped part of a list", {{Down, {0, -600}}, {Up, {0, -600}}}, ""},
  };
  for (const auto& c : cases) {
    taps.clear();
    for (const Touch& touch : c.touches) host.Push(touch.kind, touch.place, touch.finger);
    host.Settle();
    EXPECT_EQ(taps, c.taps) << c.story;
  }
}

TEST_F(Pointing, PanelsAndDisabledButtonsStopTapsButDecorationDoesNot) {
  Node& cover = root->AddChild("Cover", {kA, {300, 300}});
  cover.Add<Image>(kBlack);
  host.Tap(kA);
  EXPECT_EQ(taps, "a");

  cover.stopsTaps = true;
  AddButton(*root, 'c', {kB, {300, 300}}).Get<Button>()->interactable = false;
  host.Tap(kA);
  host.Tap(kB);
  EXPECT_EQ(taps, "a");
  EXPECT_LT(host.ColorAt(kB).a, 1) << "a disabled button fades";
}

TEST_F(Pointing, AButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
  host.Push(Down, kA);
  host.Frame();
  EXPECT_NE(host.ColorAt(kA), kWhite);
  host.Push(Move, kNowhere);
  host.Frame();
  EXPECT_EQ(host.ColorAt(kA), kWhite);
}

TEST_F(Pointing, AThrownListGlidesToRest) {
  DragUp(10);
  EXPECT_EQ(Scrolled(), 300);
  host.Push(Up, {0, 300});
  host.Settle();
  EXPECT_GT(Scrolled(), 600);
  EXPECT_EQ(host.ColorAt({0, 450}), kTransparent) << "the list is clipped";
}

TEST_F(Pointing, AListThatIsHeldStillStaysWhenLetGo) {
  DragUp(10);
  host.Pass(0.5);
  host.Push(Up, {0, 300});
  host.Settle();
  EXPECT_EQ(Scrolled(), 300);
}

TEST_F(Pointing, TheWheelScrollsBetweenTheEnds) {
  for (const auto& [wheel, scrolled] : {std::pair(120.f, 120.f), {1e6f, 2200.f}, {-1e6f, 0.f}}) {
    host.Push(Wheel, kInList, 0, wheel);
    host.Frame();
    EXPECT_EQ(Scrolled(), scrolled);
  }
}

}  // namespace
}  // namespace pigment
