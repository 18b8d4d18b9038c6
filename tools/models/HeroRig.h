#pragma once
// The body every hero model shares: a figure about four units tall standing on its feet at the
// origin and facing +z, built from primitives, with the pivots that the hero animations turn. The
// parts sit at fixed paths below the model's root:
//
//   Body                       the whole figure (bob, lean, lunge, fall)
//   Body/Head                  the neck; hats and hoods hang from it
//   Body/RightArm, Body/LeftArm  the shoulders; 0 hangs an arm down, -90 holds it straight ahead
//   Body/RightArm/Hand, Body/LeftArm/Hand  where the weapons are held
//
// A held weapon's grip runs across the fist: along the hand's +z, so that a blade points ahead
// while the arm hangs and upward while the arm is held ahead.

#include "engine/core/GameObject.h"
#include "models/HeroBuild.h"

/// Builds the shared hero body; static only.
class HeroRig {
 public:
  HeroRig() = delete;

  /// Height of the neck pivot above the feet.
  static constexpr float NECK_HEIGHT = 2.5f;
  /// Height of the shoulder pivots above the feet.
  static constexpr float SHOULDER_HEIGHT = 2.25f;
  /// Length from a shoulder to the fist.
  static constexpr float ARM_LENGTH = 0.95f;

  /// The pivots of a built body.
  struct Parts {
    /// "Body": the whole figure.
    engine::GameObject* body = nullptr;
    /// The chest part, for badges and breastplates.
    engine::GameObject* torso = nullptr;
    /// "Body/Head": the neck pivot.
    engine::GameObject* head = nullptr;
    /// "Body/RightArm": the sword arm's shoulder.
    engine::GameObject* rightArm = nullptr;
    /// "Body/LeftArm": the bow arm's shoulder.
    engine::GameObject* leftArm = nullptr;
    /// "Body/RightArm/Hand": where the sword is held.
    engine::GameObject* rightHand = nullptr;
    /// "Body/LeftArm/Hand": where the bow is held.
    engine::GameObject* leftHand = nullptr;
  };

  /// Adds the body of `build` under `root` and returns its pivots.
  static Parts build(engine::GameObject& root, const HeroBuild& build);
};
