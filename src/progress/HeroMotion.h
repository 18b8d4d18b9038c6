#pragma once
// How a hero moves: the style of its sword blow, bow shot and fall, and the moments at which the
// blow lands and the projectile leaves. The hero animations are built from one of these, and the
// hero model's AnimationInfo callback delays are the same numbers, so the callback fires on the
// frame where the animation shows the hit.

/// The sword blow.
enum class SwingStyle {
  Chop,        // up over the head and down in front
  DualStab,    // both blades driven ahead with a dash
  Cleave,      // a wound-up, two-handed smash with the whole body
  Thrust,      // a long lunge along the spear
  ShieldChop,  // the shield pushed ahead, then a chop over it
  Lunge,       // a fencer's lunge, the blade straight out
};

/// The bow shot.
enum class ShotStyle {
  Bow,       // raise the bow, draw the string to the chin, let go
  Crossbow,  // shoulder the crossbow, aim, and take the recoil
  Cast,      // raise the staff overhead and thrust it at the foe
};

/// The death.
enum class FallStyle {
  Back,     // falls flat on its back
  Forward,  // pitches forward onto its face
  Kneel,    // drops to its knees, then topples to the side
};

/// The motion of one hero.
struct HeroMotion {
  /// How the sword blow is struck.
  SwingStyle swing = SwingStyle::Chop;
  /// How the bow (crossbow, staff) is shot.
  ShotStyle shot = ShotStyle::Bow;
  /// How the hero falls when it dies.
  FallStyle fall = FallStyle::Back;
  /// Seconds from the start of the swing to the blow.
  float swordHit = 0.3f;
  /// Seconds from the start of the shot to the projectile's launch.
  float bowRelease = 0.35f;
  /// Seconds the death takes before its callback.
  float dieDuration = 1.0f;
  /// How far the body rises while breathing at rest.
  float breath = 0.1f;
  /// Seconds of one breath.
  float breathPeriod = 1.4f;
  /// Forward lean at rest, degrees (a crouching assassin leans in).
  float stoop = 0.0f;
};
