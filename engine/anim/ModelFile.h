#pragma once
// The character model file format (".model", JSON) and the builder that turns one into an object
// tree. A file looks like:
//
//   { "format": "slidebound-model", "version": 1,
//     "controllers": { "knight": { ...see AnimationJson.h... } },
//     "root": { "name": "Knight",
//               "components": [ { "type": "Animator", "controller": "knight" } ],
//               "children": [ { "name": "Body", "position": [0, 1, 0], "rotation": [0, 0, 0],
//                               "scale": [1, 1, 1], "active": true, "tag": "Untagged", "layer": 0,
//                               "components": [ { "type": "MeshRenderer", "mesh": "capsule" } ],
//                               "children": [] } ] } }
//
// Component types are read by registered readers: the engine registers "Animator" and
// "AudioSource"; the renderer and the game register theirs. A reader may queue a fix-up that runs
// once the whole tree exists, for references to other parts (written as paths below the model's
// root) and may load the templates it refers to (written as resource paths) through the resources
// the model is built with. Everything is checked when the file is read: a problem is reported with
// the file, the part's path and what is wrong, and nothing is built.
//
// The other way round, registered writers (one per component class) turn an object tree back into
// model data (capture), which write() turns into the file's text.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/anim/ModelData.h"
#include "engine/anim/ModelReadContext.h"
#include "engine/anim/ModelWriteContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace engine {

class ModelFile {
 public:
  /// The extension of model files.
  static constexpr std::string_view kExtension = ".model";
  /// The value of the "format" field.
  static constexpr std::string_view kFormat = "slidebound-model";

  /// Adds a component of `settings` to `object`; returns false with `error` set (without a place:
  /// the builder adds it) when the settings are wrong. `context` gives the model's controllers,
  /// loads referenced templates and queues fix-ups that run once every part exists.
  using ComponentReader = std::function<bool(GameObject& object, const nlohmann::json& settings,
                                             ModelReadContext& context, std::string& error)>;
  /// Writes the settings of `component` (its type is added by the caller); returns false with
  /// `error` set when it cannot be written (for example a reference that leaves the model).
  using ComponentWriter = std::function<bool(const Component& component, nlohmann::json& settings,
                                             ModelWriteContext& context, std::string& error)>;
  /// Finds a sound clip by name for AudioSource components.
  using ClipResolver = std::function<ClipRef(std::string_view name)>;

  /// How capture() names things outside the tree.
  struct CaptureOptions {
    /// The model's name (the root's animator controller is stored under it); the root's name when empty.
    std::string name;
    /// Templates the model refers to, by their resource paths.
    std::map<const GameObject*, std::string> resources;
  };

  /// Reads a model file's text; on a problem returns none and sets `error` ("file: place: what").
  static std::optional<ModelData> parse(std::string_view text, const std::string& file, std::string& error);
  /// The JSON of a model, in the form parse() reads.
  static nlohmann::json toJson(const ModelData& model);
  /// The text of a model file (indented JSON).
  static std::string write(const ModelData& model);
  /// Builds the detached object tree of a model, loading the templates it refers to from
  /// `resources` (may be null); on a problem returns nullptr and sets `error`.
  static std::unique_ptr<GameObject> build(const ModelData& model, const std::string& file,
                                           std::string& error, Resources* resources = nullptr);
  /// The model data of the object tree under `root`, the inverse of build(); on a problem (a
  /// component without a writer, two parts of one name, a reference that cannot be written)
  /// returns none and sets `error` ("place: what").
  static std::optional<ModelData> capture(const GameObject& root, const CaptureOptions& options,
                                          std::string& error);

  /// Registers (or replaces) the reader of a component type.
  static void registerComponent(std::string type, ComponentReader reader);
  /// Removes the reader of a component type.
  static void unregisterComponent(std::string_view type);
  /// True when a reader is registered for the type.
  static bool hasComponent(std::string_view type);
  /// Registers (or replaces) the writer of the component class `cppType`, saved under `type`.
  static void registerWriter(std::type_index cppType, std::string type, ComponentWriter writer);
  /// Registers the writer of component class T, saved under `type`.
  template <class T>
  static void registerWriter(
      std::string type,
      std::function<bool(const T&, nlohmann::json&, ModelWriteContext&, std::string&)> write) {
    registerWriter(typeid(T), std::move(type),
                   [write = std::move(write)](const Component& c, nlohmann::json& settings,
                                              ModelWriteContext& context, std::string& error) {
                     return write(static_cast<const T&>(c), settings, context, error);
                   });
  }
  /// True when a writer is registered for the component class.
  static bool hasWriter(std::type_index cppType);
  /// Sets how AudioSource components find their clips (none: clips stay empty).
  static void setClipResolver(ClipResolver resolver);
  /// The clip called `name` through the resolver, for the game's readers; `known` is false when a
  /// resolver is set and has no such clip (without a resolver every name is accepted, clip empty).
  static ClipRef resolveClip(std::string_view name, bool& known);
  /// The resource loader for model files, to register under kExtension; referenced templates are
  /// loaded from `resources` (none: a model that refers to one fails to load).
  static Resources::FileLoader loader(Resources* resources = nullptr);
};

}  // namespace engine
