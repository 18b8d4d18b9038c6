#pragma once
// A stereo reverb: eight delay lines feeding each other through a lossless mixing matrix, with
// high frequencies damped inside the loop, so tails sound like a room rather than a metal tube.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SoundBuffer;

class Reverb {
 public:
  /// How the room sounds.
  struct Settings {
    float size = 1.0f;          // scales the delay lines: bigger is a larger room
    float decaySeconds = 1.6f;  // time for the tail to fall by 60 dB
    float damping = 0.35f;      // 0 bright .. 1 dull
    float preDelay = 0.012f;    // seconds before the first reflection
  };

  /// A silent reverb for `sampleRate` with the given room.
  Reverb(int sampleRate, const Settings& settings);

  /// Feeds one stereo input sample and returns the wet output only.
  void process(float inLeft, float inRight, float& outLeft, float& outRight);
  /// Clears the tail.
  void clear();
  /// Adds `wet` times the reverb of `buffer` to it. A wrapping (looping) buffer is run through twice
  /// and the second pass kept, so the tail that crosses the loop point lands at the top.
  void apply(SoundBuffer& buffer, float wet);

 private:
  static constexpr int kLines = 8;
  struct Line {
    std::vector<float> data;
    size_t pos = 0;
    float gain = 0.5f;
    float lowState = 0;
  };
  std::vector<float> pre_;
  size_t prePos_ = 0;
  Line lines_[kLines];
  float damping_;
  float decaySeconds_;
};

}  // namespace engine
