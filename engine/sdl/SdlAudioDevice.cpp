#include "engine/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Mixer.h"

namespace engine {

namespace {

// Sound libraries that SDL tries in turn (ALSA above all) print their own complaints to standard
// error when there is no card. The failure is reported once in our log instead, so their output is
// sent to /dev/null while the device is being opened.
class QuietStandardError {
 public:
  QuietStandardError() {
    saved_ = dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { close(); }

void SdlAudioDevice::callback(void* user, std::uint8_t* stream, int length) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  int frames = length / static_cast<int>(sizeof(float) * Mixer::kOutputChannels);
  self->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

bool SdlAudioDevice::open(Mixer& mixer, std::string& error) {
  close();
  QuietStandardError quiet;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    ownsSubsystem_ = true;
  }
  mixer_ = &mixer;
  SDL_AudioSpec want{};
  want.freq = mixer.sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(Mixer::kOutputChannels);
  want.samples = 1024;
  want.callback = &SdlAudioDevice::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the card takes, so the mixer always sees its format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    mixer_ = nullptr;
    return false;
  }
  const char* d = SDL_GetCurrentAudioDriver();
  driver_ = d ? d : "";
  bufferFrames_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }
  mixer_ = nullptr;
  driver_.clear();
}

}  // namespace engine
