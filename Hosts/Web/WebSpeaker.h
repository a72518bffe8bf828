/*
 * Passes each request for an effect or for music straight to the matching method of a JavaScript
 * object, and keeps no state besides its handle to that object.
 */
#pragma once

#include <emscripten/val.h>

#include <utility>

#include "Ports/Speaker.h"

namespace pigment {

// Plays through the page's Sound (Page/sound.js).
class WebSpeaker : public Speaker {
 public:
  explicit WebSpeaker(emscripten::val sound) : sound_(std::move(sound)) {}

  void PlayEffect(const std::string& clip) override { sound_.call<void>("playEffect", clip); }
  void PlayMusic(const std::string& clip) override { sound_.call<void>("playMusic", clip); }
  void StopMusic() override { sound_.call<void>("stopMusic"); }

 private:
  emscripten::val sound_;
};

}  // namespace pigment
