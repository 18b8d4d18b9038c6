#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr int kChunkFrames = 1024;
}

NullAudioDevice::NullAudioDevice(World& world, Mixer& mixer)
    : world_(world), mixer_(mixer), scratch_(kChunkFrames * Mixer::kOutputChannels) {
  // The input phase runs right after the clock step, so a sound started in one frame's update has
  // advanced by exactly the next frame's duration when that frame's update runs.
  hook_ = world_.addHook(FramePhase::Input, [this] { advance(world_.clock().unscaledDeltaTime); });
}

NullAudioDevice::~NullAudioDevice() { world_.removeHook(hook_); }

void NullAudioDevice::advance(double seconds) {
  if (seconds <= 0) return;
  renderUpTo(elapsed_ + seconds);
}

void NullAudioDevice::renderUpTo(double seconds) {
  elapsed_ = seconds;
  // Counting from the start keeps fractional frames from piling up as drift.
  const auto target = static_cast<std::int64_t>(std::llround(elapsed_ * mixer_.sampleRate()));
  float peak = 0;
  while (rendered_ < target) {
    const int n = static_cast<int>(std::min<std::int64_t>(kChunkFrames, target - rendered_));
    mixer_.mix(scratch_.data(), n);
    const auto end = scratch_.begin() + n * Mixer::kOutputChannels;
    for (auto it = scratch_.begin(); it != end; ++it) peak = std::max(peak, std::fabs(*it));
    if (recording_) recorded_.insert(recorded_.end(), scratch_.begin(), end);
    rendered_ += n;
  }
  lastPeak_ = peak;
}

}  // namespace engine
