/*
 * Plays embedded clips through SDL_mixer: effects on a pool of channels, and one looping music
 * track. Until Open succeeds, effects are dropped while a music request is only remembered, so
 * Open ends by starting whatever clip is waiting. Effects are loaded at first use and kept until
 * destruction.
 */
#include "SdlSpeaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "EmbeddedAssets.h"
#include "Services.h"

namespace pigment {
namespace {

// The format of the clips themselves, so that the mixer need not resample across the loop's seam.
constexpr int kSampleRate = 24000;
constexpr int kChannels = 1;

// At 24000 samples a second, one buffer holds about 21 ms of sound.
constexpr int kBufferSamples = 512;
constexpr int kEffectsAtOnce = 16;
constexpr int kForever = -1;
constexpr int kAnyFreeChannel = -1;

// The sound libraries print a page of complaints on a machine without a device.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  // Initialised before the constructor's body runs, so it duplicates the real stream before dup2
  // replaces it.
  int original_ = dup(STDERR_FILENO);
};

bool OpenDevice() {
  const MutedStandardError muted;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples, nullptr, 0) == 0;
}

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  // The mixer's music and chunks have to be freed while it is still open.
  music_.reset();
  effects_.clear();
  if (isOpen_) Mix_CloseAudio();
  Mix_Quit();
}

void SdlSpeaker::Open() {
  isOpen_ = OpenDevice();
  if (!isOpen_) return Log(std::string("playing without sound: ") + Mix_GetError());
  Mix_AllocateChannels(kEffectsAtOnce);
  StartMusic();
}

void SdlSpeaker::PlayEffect(const std::string& clip) {
  if (!isOpen_) return;
  auto& effect = effects_[clip];
  // A failed load leaves the entry null, so the next request for the clip tries again.
  if (!effect) effect.reset(Mix_LoadWAV_RW(ReadFrom(EmbeddedAsset(clip)), SDL_TRUE));
  if (effect) Mix_PlayChannel(kAnyFreeChannel, effect.get(), 0);
}

void SdlSpeaker::PlayMusic(const std::string& clip) {
  musicClip_ = clip;
  StartMusic();
}

void SdlSpeaker::StopMusic() {
  musicClip_.clear();
  music_.reset();
}

void SdlSpeaker::StartMusic() {
  if (!isOpen_ || musicClip_.empty()) return;
  music_.reset(Mix_LoadMUS_RW(ReadFrom(EmbeddedAsset(musicClip_)), SDL_TRUE));
  if (music_) Mix_PlayMusic(music_.get(), kForever);
}

}  // namespace pigment
