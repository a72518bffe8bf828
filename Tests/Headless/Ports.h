#pragma once

// The three ports of the headless host. They only record.

#include <map>
#include <string>
#include <vector>

#include "Ports/Canvas.h"
#include "Ports/Speaker.h"
#include "Ports/Store.h"

namespace pigment {

struct RecordingCanvas : Canvas {
  PixelSize Size() const override { return size; }
  float Advance(char32_t code, bool) override { return code < 0x80 ? 0.5f : 1; }
  // Fails the test if anything changed outside `changed`.
  void Show(const Picture& next, PixelRect changed) override;

  PixelSize size{1080, 1920};
  Picture picture;
  int shown = 0;
};

struct RecordingSpeaker : Speaker {
  void PlayEffect(const std::string& clip) override { effects.push_back(clip); }
  void PlayMusic(const std::string&) override {
    isPlayingMusic = true;
    ++musicStarts;
  }
  void StopMusic() override { isPlayingMusic = false; }

  std::vector<std::string> effects;
  bool isPlayingMusic = false;
  int musicStarts = 0;
};

using Saved = std::map<std::string, StoredValue>;

struct MemoryStore : Store {
  StoredValue Read(const std::string& key) override;
  bool Commit(const StoreWrites& writes) override;

  Saved values;
  std::vector<StoreWrites> commits;
  bool isOutOfReach = false;  // Reads find nothing and writes are refused.
};

}  // namespace pigment
