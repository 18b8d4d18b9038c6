#pragma once
// Shared pieces of the enemy looks: the model's own voices (audio sources kept at the effects
// volume), action records and sounds, the blob shadow, the components every look ends with, and
// the conventions every look follows: the look hangs from a child "Model" of the enemy, the figure
// from its child "Body", and the figure stands on its feet at the origin facing +z, about four
// units tall and inside the enemy's 4.5-unit collider (a boss doubles the whole model).

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cast/AnimationInfo.h"
#include "cast/enemies/EnemyModel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "models/ClipMaker.h"
#include "shell/sound/ActionSound.h"

/// Builds the shared pieces of enemy looks; static only.
class EnemyLookKit {
 public:
  EnemyLookKit() = delete;

  /// Name of the model's root object below the enemy.
  static constexpr const char* MODEL = "Model";
  /// Name of the figure below the model's root.
  static constexpr const char* BODY = "Body";
  /// The state of standing at rest.
  static constexpr const char* IDLE = "Idle";
  /// The state of dying; it holds its last pose until the enemy is removed.
  static constexpr const char* DIE = "Die";
  /// The state of striking back after a sword blow.
  static constexpr const char* HIT_BACK = "HitBack";
  /// The state of panicking after an arrow it cannot stand.
  static constexpr const char* PANIC = "Panic";
  /// The state of striking at the end of a charge.
  static constexpr const char* ATTACK = "Attack";
  /// Scale of a boss's model.
  static constexpr float BOSS_SCALE = 2.0f;

  /// A child object `name` of `root` with an audio source playing the library clip `clip` on the
  /// effects bus, kept at the effects volume.
  static engine::AudioSource& voice(engine::GameObject& root, std::string name, std::string_view clip);
  /// The action record of a state with a callback delay (speed 1).
  static AnimationInfo action(const char* state, float callbackDelay);
  /// The library clip `clip` played `delay` seconds after its action starts.
  static ActionSound sound(std::string_view clip, float delay = 0);
  /// Keys for a part that strikes at each time of `hits`: it winds back to `wound` `lead` seconds
  /// before each strike (at once when the first strike comes sooner), reaches `strike` exactly at
  /// the strike, and is back at `rest` at `end`.
  static Keys strikes(const std::vector<float>& hits, engine::Vec3 rest, engine::Vec3 wound,
                      engine::Vec3 strike, float lead, float end);
  /// Keys that shake a part `count` times about `rest` by `swing` (alternating sides) over
  /// `seconds`, easing in and out.
  static Keys shake(engine::Vec3 rest, engine::Vec3 swing, int count, float seconds, float start = 0);
  /// The strike times of a series of bursts: the first at `first`, the others `gaps` apart.
  static std::vector<float> times(float first, const std::vector<float>& gaps);
  /// A soft shadow on the ground under `root`, of `radius`.
  static void shadow(engine::GameObject& root, float radius);

  /// What every look gives its model besides its figure: the animation states, the callback delays
  /// of the four actions, the panic and death clips, and the size of its shadow.
  struct Finish {
    /// The kind's animation states.
    std::shared_ptr<const engine::AnimatorController> controller;
    /// Seconds from the start of the death to the removal of the enemy.
    float dieCallback = 0;
    /// Seconds from the start of the hit back to the blow that defeats the hero.
    float hitBackCallback = 0;
    /// Seconds of panic before the charge.
    float panicCallback = 0;
    /// Seconds from the end of a charge to the blow that defeats the hero.
    float attackCallback = 0;
    /// The library clip of the panic.
    std::string_view panicClip;
    /// The library clip of the death.
    std::string_view deadClip;
    /// Radius of the shadow under the model.
    float shadowRadius = 1;
  };
  /// One voice of a model: a child `name` playing `clip`, referred to by the model's `field`.
  template <class T>
  struct Voice {
    /// Name of the voice's object below the model's root.
    const char* name;
    /// The library clip it plays.
    std::string_view clip;
    /// The model's reference to it.
    engine::Handle<engine::AudioSource> T::*field;
  };

  /// Adds the animator, the model component T with its actions and sounds, its `voices` (in that
  /// order) and the shadow to the model root `root` of a dressed figure; returns the model.
  template <class T>
  static T& finish(engine::GameObject& root, const Finish& finish, std::initializer_list<Voice<T>> voices) {
    auto& animator = root.addComponent<engine::Animator>();
    animator.setController(finish.controller);
    T& model = root.addComponent<T>();
    configure(model, animator, finish);
    for (const Voice<T>& v : voices) (model.*v.field).reset(&voice(root, v.name, v.clip));
    shadow(root, finish.shadowRadius);
    return model;
  }

 private:
  static void configure(EnemyModel& model, engine::Animator& animator, const Finish& finish);
};
