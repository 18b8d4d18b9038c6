/*
 * Gathers animation tracks into one clip through chained calls, and packs a finished clip into an
 * animator state. The public track methods differ only in the property they key: each goes through
 * add(), which appends to the clip and returns the maker. clip() hands out that same clip object,
 * so a track added afterwards also reaches those who already hold it.
 */
#include "models/ClipMaker.h"

#include <utility>

ClipMaker::ClipMaker(std::string name, float length, bool loop)
    : clip_(std::make_shared<engine::AnimationClip>(std::move(name), length, loop)) {}

ClipMaker& ClipMaker::add(std::string path, engine::AnimProperty property, Keys keys) {
  clip_->addTrack(engine::AnimationTrack(std::move(path), property, std::move(keys)));
  return *this;
}

ClipMaker& ClipMaker::turn(std::string path, Keys keys) {
  return add(std::move(path), engine::AnimProperty::Rotation, std::move(keys));
}

ClipMaker& ClipMaker::spin(std::string path, Keys keys) {
  return add(std::move(path), engine::AnimProperty::EulerAngles, std::move(keys));
}

ClipMaker& ClipMaker::move(std::string path, Keys keys) {
  return add(std::move(path), engine::AnimProperty::Position, std::move(keys));
}

ClipMaker& ClipMaker::scale(std::string path, Keys keys) {
  return add(std::move(path), engine::AnimProperty::Scale, std::move(keys));
}

ClipMaker& ClipMaker::show(std::string path, Keys keys) {
  return add(std::move(path), engine::AnimProperty::Active, std::move(keys));
}

engine::AnimatorState ClipMaker::state(std::string name, std::shared_ptr<const engine::AnimationClip> clip,
                                       std::string next, float blend) {
  engine::AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  // Must run before `next` is moved from below. Without a follower the blend is 0, whatever the
  // caller passed.
  s.nextBlend = next.empty() ? 0.0f : blend;
  s.next = std::move(next);
  return s;
}
