#pragma once
// A breakpoint envelope: levels at times, joined by straight or bent segments. A positive curve
// moves fast first and settles slowly (natural decays and swells); a negative one the other way.

#include <cstddef>
#include <vector>

namespace engine {

class Envelope {
 public:
  /// One breakpoint; `curve` bends the segment that arrives at it (0 is a straight line).
  struct Point {
    double time = 0;
    float level = 0;
    float curve = 0;
  };

  /// A flat envelope at level 1.
  Envelope() = default;
  /// Breakpoints in time order; before the first the first level holds, after the last the last.
  explicit Envelope(std::vector<Point> points);
  /// Rises linearly over `attack`, then falls to 0 over `decay` along a bent curve.
  static Envelope percussive(double attack, double decay, float curve = 4.0f);
  /// Attack, decay to `sustain`, hold until `releaseAt`, then release to 0.
  static Envelope adsr(double attack, double decay, float sustain, double releaseAt, double release);

  /// The level at `t` seconds; fastest when called with rising times (it remembers the segment).
  float at(double t) const;
  /// Time of the last breakpoint.
  double end() const { return points_.empty() ? 0.0 : points_.back().time; }

 private:
  std::vector<Point> points_;
  std::vector<double> bendNorm_;  // bend strength e^|curve| - 1 of each segment
  mutable size_t segment_ = 1;    // segment of the last lookup
};

}  // namespace engine
