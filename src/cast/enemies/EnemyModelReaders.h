#pragma once
// The model file readers and writers of the enemy model components: "EnemyModel" and the kinds with
// sound series of their own ("GhostModel", "MummyModel", "OrcModel", "SkeletonModel",
// "WerewolfModel"), and "SoundVolumeDispatcher", which keeps a model's own voices at the effects
// volume:
//
//   { "type": "WerewolfModel", "animator": "",
//     "animIdle": { "name": "Idle", "speed": 1, "callbackDelay": 0 }, "animDie": {...},
//     "animHitBack": {...}, "animPanic": {...}, "animAttack": {...},
//     "panicSound": { "clip": "werewolf_panic", "delay": 0 }, "hitBackSound": {...},
//     "attackSound": {...}, "deadSound": {...},
//     "attackSoundOvr": "VoiceAttack", "deadSoundExt": "VoiceHowl" }
//   { "type": "SoundVolumeDispatcher", "audioSource": "" }
//
// The audio source fields are paths of parts with an AudioSource; every animation must be a state
// of the referenced animator.

/// Registers the enemy model readers and writers; static only.
class EnemyModelReaders {
 public:
  EnemyModelReaders() = delete;

  /// Registers every enemy model component type with ModelFile (again is harmless).
  static void registerAll();
};
