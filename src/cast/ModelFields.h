#pragma once
// Reading and writing the settings that the cast's model components share in model files: animation
// records, action sounds, and references to other parts of the model (written as part paths below
// the model's root, "" for the root itself, and resolved once the whole tree exists).
//
//   "animDie": { "name": "Die", "speed": 1, "callbackDelay": 1.2 }
//   "deadSound": { "clip": "hero_death", "delay": 0 }
//   "animator": "", "arrowHolderOnBow": "Body/LeftArm/Hand/Bow/ArrowHolder"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "cast/AnimationInfo.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelReadContext.h"
#include "engine/anim/ModelWriteContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "shell/sound/ActionSound.h"

/// Model file fields of the cast's components; static only.
class ModelFields {
 public:
  ModelFields() = delete;

  /// Reads the animation record under `key` (required).
  static AnimationInfo animation(engine::JsonFields& f, std::string_view key);
  /// The file form of an animation record.
  static nlohmann::json animationJson(const AnimationInfo& info);
  /// Reads the action sound under `key` (absent: silent); its clip is found by name.
  static ActionSound sound(engine::JsonFields& f, std::string_view key);
  /// The file form of an action sound.
  static nlohmann::json soundJson(const ActionSound& sound);

  /// The part path under `key` (absent: none).
  static std::optional<std::string> path(engine::JsonFields& f, std::string_view key);
  /// The part paths listed under `key` (absent: none).
  static std::vector<std::string> paths(engine::JsonFields& f, std::string_view key);

  /// Points `target` at the object at `path` once the tree exists.
  static void refer(engine::ModelReadContext& context, std::string key, std::string path,
                    engine::Handle<engine::GameObject>& target);
  /// Points `target` at the transform at `path` once the tree exists.
  static void refer(engine::ModelReadContext& context, std::string key, std::string path,
                    engine::Handle<engine::Transform>& target);
  /// Points `target` at the component T on the object at `path` once the tree exists.
  template <class T>
  static void refer(engine::ModelReadContext& context, std::string key, std::string path,
                    engine::Handle<T>& target) {
    context.later([&context, &target, key = std::move(key), path = std::move(path)](std::string& error) {
      engine::GameObject* go = findPart(context, key, path, error);
      if (!go) return false;
      T* component = go->getComponent<T>();
      if (!component) {
        error = "'" + key + "': the part '" + path + "' has no " + componentName<T>();
        return false;
      }
      target.reset(component);
      return true;
    });
  }
  /// Checks, once the tree exists, that the animator has a state for every record in `infos`.
  static void checkStates(engine::ModelReadContext& context, const engine::Handle<engine::Animator>& animator,
                          std::vector<const AnimationInfo*> infos);

  /// Writes the path of the object `target` refers to under `key` (nothing when it is empty).
  template <class T>
  static bool writePath(engine::ModelWriteContext& context, const engine::Handle<T>& target,
                        std::string_view key, nlohmann::json& settings, std::string& error) {
    if (!target) return true;
    const std::optional<std::string> p = pathIn(context, target->gameObject(), key, error);
    if (!p) return false;
    settings[std::string(key)] = *p;
    return true;
  }
  /// Writes the paths of the objects of `targets` under `key` (nothing when the list is empty).
  static bool writePaths(engine::ModelWriteContext& context,
                         const std::vector<engine::Handle<engine::GameObject>>& targets, std::string_view key,
                         nlohmann::json& settings, std::string& error);

 private:
  static engine::GameObject* findPart(engine::ModelReadContext& context, const std::string& key,
                                      const std::string& path, std::string& error);
  static std::optional<std::string> pathIn(engine::ModelWriteContext& context, const engine::GameObject& part,
                                           std::string_view key, std::string& error);
  template <class T>
  static const char* componentName() {
    if constexpr (std::is_same_v<T, engine::Animator>) return "Animator";
    if constexpr (std::is_same_v<T, engine::AudioSource>) return "AudioSource";
    return "component of the needed kind";
  }
};
