#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

Envelope::Envelope(std::vector<Point> points) : points_(std::move(points)) {
  // A rational bend: (1+k)p / (1+kp) for positive curves and its mirror for negative ones. It follows
  // an exponential's shape closely and costs no exp() per sample.
  bendNorm_.resize(points_.size(), 0.0);
  for (size_t i = 0; i < points_.size(); ++i) bendNorm_[i] = std::expm1(std::fabs(points_[i].curve));
}

Envelope Envelope::percussive(double attack, double decay, float curve) {
  return Envelope({{0.0, 0.0f, 0.0f}, {attack, 1.0f, 0.0f}, {attack + decay, 0.0f, curve}});
}

Envelope Envelope::adsr(double attack, double decay, float sustain, double releaseAt, double release) {
  releaseAt = std::max(releaseAt, attack + decay);
  return Envelope({{0.0, 0.0f, 0.0f},
                   {attack, 1.0f, -1.0f},
                   {attack + decay, sustain, 3.0f},
                   {releaseAt, sustain, 0.0f},
                   {releaseAt + release, 0.0f, 3.0f}});
}

float Envelope::at(double t) const {
  if (points_.empty()) return 1.0f;
  if (t <= points_.front().time) return points_.front().level;
  if (t >= points_.back().time) return points_.back().level;
  // Rendering asks for rising times, so the segment found last time (or the next one) is the usual answer.
  size_t i = std::min(segment_, points_.size() - 1);
  if (points_[i - 1].time > t) i = 1;
  while (points_[i].time < t) ++i;
  segment_ = i;
  const Point& b = points_[i];
  const Point& a = points_[i - 1];
  const double span = b.time - a.time;
  double p = span > 0 ? (t - a.time) / span : 1.0;
  const double k = bendNorm_[i];
  if (k > 1e-4) p = b.curve > 0 ? (1.0 + k) * p / (1.0 + k * p) : p / (1.0 + k * (1.0 - p));
  return static_cast<float>(a.level + (b.level - a.level) * p);
}

}  // namespace engine
