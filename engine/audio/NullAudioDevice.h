#pragma once
// Stands in for a sound card when there is none (headless runs, tests, machines without audio): in
// every frame of a world it has the mixer render that frame's real duration into a scratch buffer,
// so playback positions advance exactly as they would on a device, in step with the world's clock.
// Like a sound card, it is not slowed down by the world's time scale. It must not outlive the world
// or the mixer it drives.

#include <cstdint>
#include <vector>

namespace engine {

class Mixer;
class World;

class NullAudioDevice {
 public:
  /// Drives `mixer` from the frames of `world` until destroyed.
  NullAudioDevice(World& world, Mixer& mixer);
  /// Stops driving the mixer.
  ~NullAudioDevice();
  NullAudioDevice(const NullAudioDevice&) = delete;
  NullAudioDevice& operator=(const NullAudioDevice&) = delete;

  /// Renders `seconds` more output now, outside the frame loop.
  void advance(double seconds);
  /// Keeps every rendered frame (interleaved stereo) from now on, or stops keeping them.
  void setRecording(bool recording) { recording_ = recording; }
  /// The frames kept since recording began (or was cleared).
  const std::vector<float>& recording() const { return recorded_; }
  /// Drops the kept frames.
  void clearRecording() { recorded_.clear(); }
  /// Largest absolute sample of the most recent render.
  float lastPeak() const { return lastPeak_; }
  /// Frames rendered since the device was made.
  std::int64_t framesRendered() const { return rendered_; }

 private:
  void renderUpTo(double seconds);

  World& world_;
  Mixer& mixer_;
  int hook_ = 0;
  double elapsed_ = 0;  // seconds of output owed since the device was made
  std::int64_t rendered_ = 0;
  std::vector<float> scratch_;
  std::vector<float> recorded_;
  bool recording_ = false;
  float lastPeak_ = 0;
};

}  // namespace engine
