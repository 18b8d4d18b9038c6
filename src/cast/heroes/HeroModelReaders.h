#pragma once
// The model file readers and writers of the hero model components, "HeroModel" and
// "HeroModel2IdleStyle":
//
//   { "type": "HeroModel2IdleStyle", "animator": "", "arrowHolderOnBow": "Body/LeftArm/Hand/Bow/ArrowHolder",
//     "prefabArrow": "Heroes/Projectiles/h1", "weaponSword": ["Body/RightArm/Hand/Sword"],
//     "weaponBow": ["Body/LeftArm/Hand/Bow"],
//     "animIdle": { "name": "Idle", "speed": 1, "callbackDelay": 0 }, "animIdleWithBow": {...},
//     "animAttackSword": {...}, "animAttackBow": {...}, "animDie": {...},
//     "attackMeleeSound": { "clip": "sword_swing", "delay": 0.18 }, "attackRangedSound": {...},
//     "deadSound": {...} }
//
// Part references are paths below the model's root; `prefabArrow` is the resource path of a
// template with an Arrow (or a MagicProjectileScript) on its root. Every animation must be a state
// of the referenced animator.

/// Registers the hero model readers and writers; static only.
class HeroModelReaders {
 public:
  HeroModelReaders() = delete;

  /// Registers both component types with ModelFile (again is harmless).
  static void registerAll();
};
