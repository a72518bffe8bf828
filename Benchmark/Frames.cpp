// Times real frames, in a real window and with a real save file. Usage: benchmark SAVE_FILE

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "Engine.h"
#include "Levels/OpenLevel.h"
#include "SaveFile.h"
#include "Scenes.h"
#include "SdlCanvas.h"
#include "SdlSpeaker.h"
#include "Tools/Settings.h"

namespace pigment {
namespace {

// The game with a clock that advances one refresh for each frame.
class Rig {
 public:
  Rig(PixelSize size, const char* saveFile) : window_(size), store_(saveFile, std::cerr) {
    kGreyLineSetting.Set(1);  // The costliest way to draw a board.
    // Plays out the frames of the start, so that what is timed later begins with an engine at
    // rest.
    Settle();
  }

  // In milliseconds.
  double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    // The game's clock moves by the same step however long the frame took, so a slow machine runs
    // through the same moments as a fast one.
    engine_.Frame(now_ += 1.0 / 60);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  // Returns the time of each frame.
  std::vector<double> Settle() {
    // Runs until the engine asks for no further frame. The result is empty if it is already at
    // rest.
    std::vector<double> times;
    while (engine_.NextFrameTime()) times.push_back(TimeFrame());
    return times;
  }

  // From the main screen. The frame of the tap that chooses the level is not counted.
  double TimeOpening() {
    OpenLevel("egg", 1);
    // Comes before TimeFrame, so that its cost stays out of the result.
    Storage().Flush();
    return TimeFrame();
  }

  double TimeRepaint() {
    engine_.RepaintAll();
    return TimeFrame();
  }

 private:
  Window window_;
  SdlCanvas canvas_{window_};
  SdlSpeaker speaker_;
  SaveFile store_;
  // Must be declared after the canvas, the speaker and the store that it is given, since members
  // are built in the order of their declaration and destroyed in reverse.
  Engine engine_{canvas_, speaker_, store_, GameScenes()};
  double now_ = 0;
};

template <class Measure>
std::vector<double> Repeat(int times, Measure measure) {
  std::vector<double> results(times);
  std::ranges::generate(results, measure);
  return results;
}

// Sorts its own copy. Of 200 times, the median is the one at index 100, the upper of the middle
// two. There must be at least one time.
void Report(const char* what, std::vector<double> times) {
  std::ranges::sort(times);
  std::printf("  %-34s median %5.2f ms, worst %5.2f ms\n", what, times[times.size() / 2],
              times.back());
}

void MeasureFrames(PixelSize size, int budget, const char* saveFile) {
  std::printf("A 9x9 level at %dx%d (to reach: opening under 16.7 ms, a frame under %d ms)\n",
              size.width, size.height, budget);
  Rig rig(size, saveFile);
  std::printf("  %-34s %5.2f ms\n", "opening it for the first time", rig.TimeOpening());
  Report("a frame of the reveal", rig.Settle());
  Report("a frame with everything redrawn", Repeat(200, [&] { return rig.TimeRepaint(); }));
  // Each round first returns to the main scene and settles there, where TimeOpening has to start.
  // Those frames are not part of the result.
  Report("opening it again", Repeat(30, [&] {
           RequestScene(kMainScene);
           rig.Settle();
           return rig.TimeOpening();
         }));
}

void MeasureMemory(const char* saveFile) {
  constexpr int kScenesAfterBoot = 5;
  Rig rig({540, 960}, saveFile);
  std::printf("Memory over scene loads (to reach: no growth)\n");
  int loads = 0;
  for (const int milestone : {100, 1100}) {
    // The count carries on from one milestone to the next: 100 loads, then 1000 more. Growth
    // between the two printed lines thus comes from those 1000.
    for (; loads < milestone; ++loads) {
      // Goes round scenes 1 to 5: load 0 asks for scene 1, load 4 for scene 5, and load 5 for
      // scene 1 again.
      RequestScene(1 + loads % kScenesAfterBoot);
      rig.TimeFrame();
    }
    long size = 0;
    long residentPages = 0;
    // Both numbers are in pages, and only the second is printed. With pages of 4096 bytes, 2560 of
    // them are 10240 KiB.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    std::printf("  after %4d loads: %ld KiB resident, %zu KiB of heap in use\n", loads,
                residentPages * getpagesize() / 1024, mallinfo2().uordblks / 1024);
  }
}

}  // namespace
}  // namespace pigment

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: benchmark SAVE_FILE\n";
    return 2;
  }
  pigment::MeasureFrames({540, 960}, 4, argv[1]);
  pigment::MeasureFrames({1080, 1920}, 16, argv[1]);
  pigment::MeasureMemory(argv[1]);
}
