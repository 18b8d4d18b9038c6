#pragma once
// The animation of a chest being opened, on the root of each chest template: the chest shakes
// harder and harder, its lid flies up with the opening sound, light bursts out of it, and at that
// moment the chest counts as open (chestOpenEvent). It plays once, from the moment the chest is
// created, on game time.

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

/// The opening of a chest.
class ChestOpenAnimator : public engine::Component {
  ENGINE_COMPONENT(ChestOpenAnimator)
 public:
  /// Seconds the chest shakes before the lid opens.
  static constexpr float SHAKE_DURATION = 0.9f;
  /// Seconds the lid takes to fly open.
  static constexpr float LID_DURATION = 0.25f;
  /// Seconds from the start until the chest counts as open.
  static constexpr float OPEN_MOMENT = SHAKE_DURATION + LID_DURATION;
  /// Largest turn of the shake, in degrees.
  static constexpr float SHAKE_DEGREES = 7;

  /// Called once, when the chest is open; set by the popup.
  std::function<void()> chestOpenEvent;
  /// Played when the lid opens (the game's chest sound when none is given).
  engine::ClipRef openChestSound;
  /// The part that shakes (the whole chest).
  engine::Handle<engine::Transform> body;
  /// The lid, which flies up.
  engine::Handle<engine::Transform> lid;
  /// The light that bursts out once the lid is open.
  engine::Handle<engine::Transform> glow;

  /// Calls chestOpenEvent when set.
  void onChestOpen();
  /// Plays the opening sound through the sound service, when there is one.
  void playOpenChestSound();
  /// Seconds since the chest was created.
  float elapsed() const { return elapsed_; }
  /// True once the chest is open.
  bool isOpen() const { return opened_; }

 protected:
  /// Notes where the lid rests.
  void start() override;
  /// Plays the animation.
  void update() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  float elapsed_ = 0;
  bool soundPlayed_ = false;
  bool opened_ = false;
  engine::Vec3 lidRest_{};
};
