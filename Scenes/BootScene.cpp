/*
 * Builds the first scene: a background, a ribbon of coloured stripes and a node with the audio.
 * The ribbon's Animator calls Slide with each frame's share of the transition, and Enter receives
 * the animator and both nodes.
 */
#include <array>
#include <cmath>

#include "Level.h"
#include "Page.h"
#include "Scenes.h"
#include "Tools/AudioController.h"
#include "Tools/Enter.h"

namespace pigment {
namespace {

struct Stripe {
  float width;
  Color color;
};

// One canvas width of the ribbon. It is repeated to both sides for wide windows.
constexpr std::array<Stripe, 6> kStripes{
    {{230, kRed}, {130, kYellow}, {290, kBlue}, {140, kRed}, {200, kYellow}, {90, kBlue}}};
constexpr int kRepeatsEachSide = 4;
constexpr float kRibbonHeight = 24;
constexpr float kSlideDistance = 360;
constexpr float kSlideSeconds = 0.6f;

Node& AddRibbon(Node& root) {
  Node& ribbon = root.AddChild("Ribbon", {{0, -948}, {}});
  // The nine copies are centred on the ribbon's origin, so the first starts 4.5 canvas widths to
  // the left.
  float left = -kCanvasSize.x * (kRepeatsEachSide + 0.5f);
  for (int repeat = -kRepeatsEachSide; repeat <= kRepeatsEachSide; ++repeat) {
    for (const auto& [width, color] : kStripes) {
      // A place is given by its centre, hence the half width.
      AddImage(ribbon, {{left + width / 2, 0}, {width, kRibbonHeight}}, color);
      left += width;
    }
  }
  return ribbon;
}

void Slide(Node& ribbon, float share) {
  // The stripes repeat every 1080 units, so wrapping by one canvas width does not show: 500 plus a
  // step of 60 is 560, which becomes -520. Three whole transitions bring the ribbon back to where
  // it began.
  ribbon.position.x = std::remainder(ribbon.position.x + share * kSlideDistance, kCanvasSize.x);
}

Node& AddSound(Node& root) {
  Node& sound = root.AddChild("Sound");
  auto& audio = sound.Add<AudioController>();
  audio.audioSource = sound.Add<MusicSource>(Clip{"music.flac"});
  audio.SEs = {{"button.wav"}, {"dab.wav"}, {"refusal.wav"}};
  return sound;
}

}  // namespace

void BuildBoot(Node& root) {
  const Page page(root);  // Even this one frame has the theme's background.
  Node& ribbon = AddRibbon(root);

  auto& enter = root.Add<Enter>();
  enter.anim_ = ribbon.Add<Animator>(kSlideSeconds, Slide);
  enter.DontDestroyList = {AddSound(root), ribbon};
}

}  // namespace pigment
