#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds) : ceiling_(ceiling) {
  // One-pole recovery towards unity gain with the given time constant.
  release_ = 1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(sampleRate)));
}

void Limiter::process(float* interleaved, int frames) {
  float g = gain_;
  for (int i = 0; i < frames; ++i) {
    float& l = interleaved[2 * i];
    float& r = interleaved[2 * i + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const float allowed = peak * g > ceiling_ ? ceiling_ / peak : 1.0f;
    // Instant attack, slow release: recovering gain never overshoots what this frame allows.
    g = std::min(g + (1.0f - g) * release_, allowed);
    l = std::clamp(l * g, -ceiling_, ceiling_);
    r = std::clamp(r * g, -ceiling_, ceiling_);
  }
  gain_ = g;
}

}  // namespace engine
