#pragma once
// The settings of one cast component type in model files, listed once and used both ways: each
// field names its key and the member it fills, and the same list reads a component from its
// settings and writes a component into them. A reader refuses keys it does not list, reads every
// field before it adds the component (a setting that fails adds nothing), resolves part
// references once the whole tree exists and checks that the animator has a state for every
// animation field.
//
//   ComponentFields<EnemyModel>()
//       .animator("animator", &EnemyModel::animator)
//       .animation("animIdle", &EnemyModel::animIdle)
//       .sound("deadSound", &EnemyModel::deadSound)
//       .registerAs("EnemyModel");

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cast/AnimationInfo.h"
#include "cast/ModelFields.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"
#include "engine/anim/ModelReadContext.h"
#include "engine/anim/ModelWriteContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "shell/sound/ActionSound.h"

/// The model file fields of component type T, for its reader and its writer.
template <class T>
class ComponentFields {
 public:
  /// Adds the component the settings describe to an object (T itself unless told otherwise).
  using Add = std::function<T&(engine::GameObject&)>;

  /// A field naming the part with the model's animator; the animation fields are its states.
  template <class C>
  ComponentFields& animator(const char* key, engine::Handle<engine::Animator> C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    animator_ = [member](const T& model) -> const engine::Handle<engine::Animator>& { return model.*member; };
    return part(key, member);
  }

  /// A field naming one part (its object, its transform or its component R) by path; absent: none.
  template <class C, class R>
  ComponentFields& part(const char* key, engine::Handle<R> C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    Field field;
    field.key = key;
    field.read = [key, member](engine::JsonFields& f, engine::ModelReadContext&) -> Apply {
      std::optional<std::string> path = ModelFields::path(f, key);
      if (!path) return nullptr;
      return [key, member, path = std::move(*path)](T& model, engine::ModelReadContext& context) {
        ModelFields::refer(context, key, path, model.*member);
      };
    };
    field.write = [key, member](const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
                                std::string& error) {
      return ModelFields::writePath(context, model.*member, key, settings, error);
    };
    fields_.push_back(std::move(field));
    return *this;
  }

  /// A field listing parts by path; absent: an empty list.
  template <class C>
  ComponentFields& parts(const char* key, std::vector<engine::Handle<engine::GameObject>> C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    Field field;
    field.key = key;
    field.read = [key, member](engine::JsonFields& f, engine::ModelReadContext&) -> Apply {
      return [key, member, paths = ModelFields::paths(f, key)](T& model, engine::ModelReadContext& context) {
        auto& list = model.*member;
        list.resize(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) ModelFields::refer(context, key, paths[i], list[i]);
      };
    };
    field.write = [key, member](const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
                                std::string& error) {
      return ModelFields::writePaths(context, model.*member, key, settings, error);
    };
    fields_.push_back(std::move(field));
    return *this;
  }

  /// A required animation record; it must be a state of the animator.
  template <class C>
  ComponentFields& animation(const char* key, AnimationInfo C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    Field field;
    field.key = key;
    field.read = [key, member](engine::JsonFields& f, engine::ModelReadContext&) -> Apply {
      return [member, info = ModelFields::animation(f, key)](T& model, engine::ModelReadContext&) {
        model.*member = info;
      };
    };
    field.write = [key, member](const T& model, nlohmann::json& settings, engine::ModelWriteContext&,
                                std::string&) {
      settings[key] = ModelFields::animationJson(model.*member);
      return true;
    };
    field.state = [member](const T& model) { return &(model.*member); };
    fields_.push_back(std::move(field));
    return *this;
  }

  /// An action sound; absent: silent.
  template <class C>
  ComponentFields& sound(const char* key, ActionSound C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    Field field;
    field.key = key;
    field.read = [key, member](engine::JsonFields& f, engine::ModelReadContext&) -> Apply {
      return [member, sound = ModelFields::sound(f, key)](T& model, engine::ModelReadContext&) {
        model.*member = sound;
      };
    };
    field.write = [key, member](const T& model, nlohmann::json& settings, engine::ModelWriteContext&,
                                std::string&) {
      settings[key] = ModelFields::soundJson(model.*member);
      return true;
    };
    fields_.push_back(std::move(field));
    return *this;
  }

  /// A field naming, by resource path, a template with component R (called `rName` in messages)
  /// on its root; absent or empty: none. It is looked up only when the fields before it read well.
  template <class C, class R>
  ComponentFields& resource(const char* key, engine::Handle<const R> C::*member, const char* rName) {
    static_assert(std::is_base_of_v<C, T>);
    Field field;
    field.key = key;
    field.read = [key, member, rName](engine::JsonFields& f, engine::ModelReadContext& context) -> Apply {
      const std::string path = f.text(key);
      if (!f.ok() || path.empty()) return nullptr;
      std::string why;
      const engine::GameObject* prefab = context.resource(path, why);
      if (!prefab) {
        f.fail("'" + std::string(key) + "': " + why);
        return nullptr;
      }
      const R* component = prefab->getComponent<R>();
      if (!component) {
        f.fail("'" + std::string(key) + "': '" + path + "' has no " + rName + " on its root");
        return nullptr;
      }
      return [member, component](T& model, engine::ModelReadContext&) { (model.*member).reset(component); };
    };
    field.write = [key, member](const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
                                std::string& error) {
      const R* component = (model.*member).get();
      if (!component) return true;
      const std::optional<std::string> path = context.resourcePathOf(component->gameObject());
      if (!path) {
        error = "'" + std::string(key) + "' is a template without a resource path";
        return false;
      }
      settings[key] = *path;
      return true;
    };
    fields_.push_back(std::move(field));
    return *this;
  }

  /// Adds the component described by `settings` to `object`; false with `error` set (and nothing
  /// added) when a setting is unknown or wrong.
  bool read(engine::GameObject& object, const nlohmann::json& settings, engine::ModelReadContext& context,
            std::string& error, const Add& add) const {
    engine::JsonFields f(settings, "");
    if (settings.is_object())
      for (const auto& item : settings.items())
        if (std::none_of(fields_.begin(), fields_.end(),
                         [&](const Field& field) { return field.key == item.key(); }))
          f.fail("unknown setting '" + item.key() + "'");
    std::vector<Apply> applies;
    for (const Field& field : fields_)
      if (Apply apply = field.read(f, context)) applies.push_back(std::move(apply));
    if (!f.ok()) {
      error = f.error();
      return false;
    }
    T& model = add(object);
    for (const Apply& apply : applies) apply(model, context);
    if (animator_) {
      std::vector<const AnimationInfo*> states;
      for (const Field& field : fields_)
        if (field.state) states.push_back(field.state(model));
      ModelFields::checkStates(context, animator_(model), std::move(states));
    }
    return true;
  }

  /// Writes the settings of `model`; false with `error` set when a reference cannot be written.
  bool write(const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
             std::string& error) const {
    for (const Field& field : fields_)
      if (!field.write(model, settings, context, error)) return false;
    return true;
  }

  /// Registers the reader and the writer of component type `type` with ModelFile; the reader adds
  /// the component with `add` (again is harmless).
  void registerAs(
      const char* type,
      Add add = [](engine::GameObject& object) -> T& { return object.addComponent<T>(); }) const {
    engine::ModelFile::registerComponent(type, [fields = *this, add = std::move(add)](
                                                   engine::GameObject& object, const nlohmann::json& settings,
                                                   engine::ModelReadContext& context, std::string& error) {
      return fields.read(object, settings, context, error, add);
    });
    engine::ModelFile::registerWriter<T>(
        type, [fields = *this](const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
                               std::string& error) { return fields.write(model, settings, context, error); });
  }

 private:
  /// What a read field does to the new component, or nothing.
  using Apply = std::function<void(T&, engine::ModelReadContext&)>;

  struct Field {
    std::string key;
    std::function<Apply(engine::JsonFields&, engine::ModelReadContext&)> read;
    std::function<bool(const T&, nlohmann::json&, engine::ModelWriteContext&, std::string&)> write;
    // Set for an animation field: the record to check against the animator's states.
    std::function<const AnimationInfo*(const T&)> state;
  };

  std::vector<Field> fields_;
  std::function<const engine::Handle<engine::Animator>&(const T&)> animator_;
};
