#pragma once
// The sound card: an SDL audio device whose callback pulls stereo float frames from our mixer.
// Opening fails on machines without sound (then the game uses the null device instead).

#include <cstdint>
#include <string>

namespace engine {

class Mixer;

class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  /// Closes the device; the mixer is not called again afterwards.
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  /// Opens the default device at the mixer's rate and starts it; false with `error` set when there
  /// is no device. `mixer` must outlive the device.
  bool open(Mixer& mixer, std::string& error);
  /// Stops the device.
  void close();
  /// True while a device is open.
  bool isOpen() const { return device_ != 0; }
  /// The name of the SDL audio driver in use (empty when closed).
  const std::string& driver() const { return driver_; }
  /// Frames the device asked for per callback.
  int bufferFrames() const { return bufferFrames_; }

 private:
  static void callback(void* user, std::uint8_t* stream, int length);
  std::uint32_t device_ = 0;
  Mixer* mixer_ = nullptr;
  std::string driver_;
  int bufferFrames_ = 0;
  bool ownsSubsystem_ = false;
};

}  // namespace engine
