#pragma once
// Builds the animation clips and animator states of the cast in code: a clip is named, given a
// length and keyed part by part, each part by the path of names below the animator's object.
//
//   auto swing = ClipMaker("AttackSword", 0.65f, false)
//                    .turn("Body/RightArm", {{0, {-20, 0, 0}}, {0.3f, {-160, 0, 0}, Ease::InQuad}})
//                    .clip();

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/anim/AnimatorController.h"

/// Keyframes of one track.
using Keys = std::vector<engine::AnimationKey>;

/// Collects the tracks of one clip.
class ClipMaker {
 public:
  /// A clip of `length` seconds; a looping clip starts over at its end.
  ClipMaker(std::string name, float length, bool loop);

  /// Turns the part at `path` through Euler-degree keys, the short way between keys.
  ClipMaker& turn(std::string path, Keys keys);
  /// Turns the part at `path` through Euler-degree keys, each angle on its own (for whole spins).
  ClipMaker& spin(std::string path, Keys keys);
  /// Moves the part at `path` through local position keys.
  ClipMaker& move(std::string path, Keys keys);
  /// Sizes the part at `path` through local scale keys.
  ClipMaker& scale(std::string path, Keys keys);
  /// Shows the part at `path` while a key's x is at least 0.5 (steps, no easing).
  ClipMaker& show(std::string path, Keys keys);
  /// The finished clip.
  std::shared_ptr<const engine::AnimationClip> clip() const { return clip_; }
  /// Length of the clip in seconds.
  float length() const { return clip_->length(); }

  /// A state playing `clip`; when `next` is named, a non-looping clip hands over to it with a short
  /// cross-fade at its end.
  static engine::AnimatorState state(std::string name, std::shared_ptr<const engine::AnimationClip> clip,
                                     std::string next = "", float blend = 0.12f);

 private:
  ClipMaker& add(std::string path, engine::AnimProperty property, Keys keys);

  std::shared_ptr<engine::AnimationClip> clip_;
};
