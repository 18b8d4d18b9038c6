#pragma once
// Writes clips as 16-bit PCM WAV files, for listening to and inspecting what the synthesiser made.

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
 public:
  /// Writes `clip` to `path`; false (and a log line naming the file) when the file cannot be written.
  static bool write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
