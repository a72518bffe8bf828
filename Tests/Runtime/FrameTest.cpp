/*
 * Pins down how the engine runs a frame: the order of its phases, scene changes, routines and
 * their waits, the lifetime of nodes, redrawing and saving. The fixture starts a host with two
 * small scenes and settles in the first, which holds a black square with a script. Note gives a
 * callback that adds a word to `events`, and most tests compare that list with the expected order.
 * Time moves only when a test calls the host, so the waits are exact.
 */
#include <gmock/gmock.h>

#include "Headless/Headless.h"
#include "Runtime/Script.h"
#include "Services.h"
#include "Widgets/Image.h"

namespace pigment {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Frames : public testing::Test {
 protected:
  Frames() { host.Settle(); }

  std::function<void()> Note(const char* event) {
    return [this, event] { events.emplace_back(event); };
  }

  std::vector<std::string> events;
  // This and the members around it are used by the scene callbacks, so they are declared before
  // the host and outlive it.
  Handle<Node> square;
  Handle<Script> script;
  Headless host{{{"First",
                  [this](Node& root) {
                    square = root.AddChild("Square", {{0, 0}, {200, 200}});
                    square->Add<Image>(kBlack);
                    script = square->Add<Script>();
                  }},
                 {"Second", [this](Node& root) {
                    events.emplace_back("load");
                    root.Add<Script>().onStart = Note("start");
                  }}}};
};

TEST_F(Frames, RunTheirPhasesInOrder) {
  // The change to Second would otherwise take the square away, along with its button and script,
  // before the tap is handled.
  KeepAcrossScenes(*square);
  square->Add<Button>().OnTap(Note("tap")).OnTap([&] {
    square->Get<Image>()->color = kWhite;
    script->Run(After(EndOfFrame(), [&] {
      // The colour is read back from the canvas, so white shows that the end of the frame comes
      // after the drawing.
      events.emplace_back(host.ColorAt({0, 0}) == kWhite ? "drawn, end" : "end too early");
    }));
  });
  script->Run(After(NextFrame(), Note("routine")));
  host.Frame();  // The routine began between frames; this is the one that it waits out.
  script->onFrame = Note("frame");
  RequestScene("Second");
  host.Tap({0, 0});
  EXPECT_THAT(events, ElementsAre("load", "start", "tap", "routine", "frame", "drawn, end"));
}

TEST_F(Frames, TheLastRequestedSceneWinsAndAnUnknownOneIsLogged) {
  host.engine.log = [&](const std::string& line) { events.push_back(line); };
  // The host has two scenes, with indices 0 and 1, so 2 and -1 lie just outside.
  for (const SceneId& unknown : {SceneId("Third"), SceneId(2), SceneId(-1)}) {
    RequestScene("Second");
    RequestScene(unknown);
    host.Settle();
  }
  EXPECT_THAT(events, ElementsAre(HasSubstr("Third"), HasSubstr("2"), HasSubstr("-1")));
  // The unknown request replaced the one for Second and then loaded nothing, so the first scene is
  // still there.
  EXPECT_TRUE(square);

  RequestScene("First");
  // Scenes can be asked for by index too, and 1 is Second.
  RequestScene(1);
  host.Frame();
  EXPECT_EQ(host.SceneName(), "Second");
  // Both handles turn empty once their scene is gone.
  EXPECT_FALSE(square || script);
}

TEST_F(Frames, AWaitCountsFromItsStartHoweverLongTheLoopSlept) {
  square->Add<Button>().OnTap([&] { script->Run(After(Seconds(1), Note("done"))); });
  // A long sleep before the tap must not count towards the wait of one second, which has its full
  // length from the frame of the tap.
  host.Pass(500);
  host.Tap({0, 0});
  EXPECT_EQ(host.engine.NextFrameTime(), host.now + 1);
  host.Frame(0.99);
  EXPECT_TRUE(events.empty());
  host.Frame(0.01);
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_TRUE(host.IsAtRest());
}

TEST_F(Frames, RoutinesEndWhenStoppedOrWithTheirObject) {
  const RoutineHandle stopped = script->Run(After(Seconds(1), Note("stopped")));
  Script::Stop(stopped);
  script->Run(After(Seconds(2), [&] {
    // The routine that destroys its own object still runs to its end. The one due at the same
    // moment after it is dropped, and so is the one of 50 seconds, which is why the host settles
    // after about 2.
    square->Destroy();
    events.emplace_back("destroyed itself");
  }));
  script->Run(After(Seconds(2), Note("outlived its object")));
  script->Run(After(Seconds(50), Note("kept the loop awake")));
  EXPECT_NEAR(host.Settle(), 2, kFrame);
  EXPECT_THAT(events, ElementsAre("destroyed itself"));
  EXPECT_TRUE(host.canvas.picture.empty());
}

TEST_F(Frames, AListenerMayDestroyItsOwnButton) {
  square->Add<Button>().OnTap([&] { square->Destroy(); }).OnTap(Note("tap"));
  // Two taps on the same spot give one "tap": the second listener still runs after the first has
  // destroyed the button, but the second tap finds nothing.
  host.PushTap({0, 0});
  host.Tap({0, 0});
  EXPECT_THAT(events, ElementsAre("tap"));
  EXPECT_TRUE(host.canvas.picture.empty());
}

TEST_F(Frames, AHiddenTemplateNeverStartsButItsCloneDoes) {
  Node& model = square->AddChild("Model");
  model.active = false;
  model.AddChild("Part").Add<Script>().onStart = Note("start");
  // A script waiting to start would keep the host from resting, so the hidden template leaves
  // nothing pending.
  EXPECT_TRUE(host.IsAtRest());
  model.Clone(*square);
  host.Settle();
  EXPECT_THAT(events, ElementsAre("start"));
}

TEST_F(Frames, AnUnchangedPictureIsNotShownAgain) {
  const int shown = host.canvas.shown;
  host.Tap({0, 0});
  EXPECT_EQ(host.canvas.shown, shown);
  // RepaintAll makes the host show the picture once more, although it is the same.
  host.engine.RepaintAll();
  host.Settle();
  EXPECT_EQ(host.canvas.shown, shown + 1);
}

TEST_F(Frames, WritesOfOneFrameAreCommittedTogether) {
  square->Add<Button>().OnTap([&] {
    Storage().SetInt("a", 1);
    // The value can be read back at once, before it has reached the store.
    EXPECT_EQ(Storage().GetInt("a", 0), 1);
    // A write at the end of the frame still joins the commit of that frame.
    script->Run(After(EndOfFrame(), [] { Storage().SetString("b", "text"); }));
  });
  host.Tap({0, 0});
  EXPECT_EQ(host.store.commits.size(), 1);
  EXPECT_EQ(host.store.values, (Saved{{"a", 1}, {"b", "text"}}));
  // A value of another type counts as absent, so both reads give their defaults.
  EXPECT_EQ(Storage().GetInt("b", 7), 7);
  EXPECT_EQ(Storage().GetString("a", "default"), "default");
}

TEST_F(Frames, RefusedWritesAreHeldAndTriedAgainUnprompted) {
  host.store.isOutOfReach = true;
  Storage().SetInt("a", 1);
  host.Frame();
  // Time goes by with the store still refusing; the write stays with the engine and can be read
  // from there.
  host.Pass(10);
  EXPECT_TRUE(host.engine.IsUnsaved());
  EXPECT_EQ(Storage().GetInt("a", 0), 1);

  host.store.isOutOfReach = false;
  // No new write is made here: settling alone has to bring the held one to the store.
  host.Settle();
  EXPECT_FALSE(host.engine.IsUnsaved());
  EXPECT_EQ(host.store.values, (Saved{{"a", 1}}));
}

}  // namespace
}  // namespace pigment
