/*
 * Keeps keys in time order and samples them: locate finds the key at or before a time and the
 * eased progress to the next, and the vector and rotation samplers blend that pair. Times outside
 * the keys give the first or last value.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine {

AnimationTrack::AnimationTrack(std::string path, AnimProperty property, std::vector<AnimationKey> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  // Filled after the sort, one entry per key, so an index from locate fits both lists. Other
  // properties leave rotations_ empty.
  if (property_ == AnimProperty::Rotation) {
    for (const AnimationKey& k : keys_) {
      Quat q = Quat::euler(k.value).normalized();
      // Keep successive keys in the same hemisphere so slerp takes the short way.
      if (!rotations_.empty()) {
        const Quat& p = rotations_.back();
        if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
      }
      rotations_.push_back(q);
    }
  }
}

size_t AnimationTrack::locate(float time, float& progress) const {
  progress = 0;
  if (keys_.size() < 2 || time <= keys_.front().time) return 0;
  if (time >= keys_.back().time) return keys_.size() - 1;
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const AnimationKey& k) { return t < k.time; });
  // With keys at 0, 0.5, 0.5 and 1, a time of 0.75 stops the search at index 3, so i is 2 and the
  // share before easing is (0.75 - 0.5) / 0.5 = 0.5. The checks above guarantee a key on either
  // side.
  const size_t i = static_cast<size_t>(it - keys_.begin()) - 1;
  const float span = keys_[i + 1].time - keys_[i].time;
  progress = span > 0 ? evaluate(keys_[i].ease, (time - keys_[i].time) / span) : 1.0f;
  return i;
}

Vec3 AnimationTrack::sampleVector(float time) const {
  if (keys_.empty()) return {};
  float p = 0;
  const size_t i = locate(time, p);
  if (i + 1 >= keys_.size()) return keys_[i].value;
  return lerp(keys_[i].value, keys_[i + 1].value, p);
}

Quat AnimationTrack::sampleRotation(float time) const {
  if (property_ == AnimProperty::EulerAngles) return Quat::euler(sampleVector(time));
  if (rotations_.empty()) return Quat::identity();
  float p = 0;
  const size_t i = locate(time, p);
  if (i + 1 >= rotations_.size()) return rotations_[i];
  return slerp(rotations_[i], rotations_[i + 1], p);
}

Vec3 AnimationTrack::sampleStep(float time) const {
  // Without keys the part counts as shown, because sampleActive tests x against 0.5.
  if (keys_.empty()) return {1, 0, 0};
  float p = 0;
  return keys_[locate(time, p)].value;
}

}  // namespace engine
