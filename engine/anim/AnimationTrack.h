#pragma once
// One animated property of one part of a model: keyframes of a position, rotation, scale or
// visibility over time, each easing into the next.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a track animates on its target.
enum class AnimProperty {
  Position,     // local position
  Rotation,     // local rotation, keys in Euler degrees, turning the short way between keys
  EulerAngles,  // local rotation, each Euler angle interpolated on its own (for turns past 180°)
  Scale,        // local scale
  Active,       // object shown while the key's x is at least 0.5 (steps, no easing)
};

/// A value at a time; `ease` shapes the way to the next key.
struct AnimationKey {
  float time = 0;
  Vec3 value;
  Ease ease = Ease::Linear;
};

class AnimationTrack {
 public:
  /// A track animating `property` of the part at `path` (names separated by '/', relative to the
  /// animator's object; empty for the object itself). Keys are sorted by time.
  AnimationTrack(std::string path, AnimProperty property, std::vector<AnimationKey> keys);

  /// The animated part's path.
  const std::string& path() const { return path_; }
  /// What the track animates.
  AnimProperty property() const { return property_; }
  /// The keys, in time order.
  const std::vector<AnimationKey>& keys() const { return keys_; }
  /// Time of the last key.
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  /// The value at `time` (the first key before it, the last after it).
  Vec3 sampleVector(float time) const;
  /// The rotation at `time` for rotation tracks.
  Quat sampleRotation(float time) const;
  /// The shown state at `time` for visibility tracks.
  bool sampleActive(float time) const { return sampleStep(time).x >= 0.5f; }

 private:
  // Index of the key at or before `time` and the eased progress towards the next one.
  size_t locate(float time, float& progress) const;
  Vec3 sampleStep(float time) const;

  std::string path_;
  AnimProperty property_;
  std::vector<AnimationKey> keys_;
  std::vector<Quat> rotations_;  // keys as rotations, each on the same side as the one before
};

}  // namespace engine
