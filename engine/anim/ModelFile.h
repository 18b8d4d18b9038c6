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
// "AudioSource"; the renderer and the game register theirs. Everything is checked when the file is
// read: a problem is reported with the file, the part's path and what is wrong, and nothing is built.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/ModelData.h"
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
  /// the builder adds it) when the settings are wrong. `model` gives access to its controllers.
  using ComponentReader = std::function<bool(GameObject& object, const nlohmann::json& settings,
                                             const ModelData& model, std::string& error)>;
  /// Finds a sound clip by name for AudioSource components.
  using ClipResolver = std::function<ClipRef(std::string_view name)>;

  /// Reads a model file's text; on a problem returns none and sets `error` ("file: place: what").
  static std::optional<ModelData> parse(std::string_view text, const std::string& file, std::string& error);
  /// The JSON of a model, in the form parse() reads.
  static nlohmann::json toJson(const ModelData& model);
  /// The text of a model file (indented JSON).
  static std::string write(const ModelData& model);
  /// Builds the detached object tree of a model; on a problem returns nullptr and sets `error`.
  static std::unique_ptr<GameObject> build(const ModelData& model, const std::string& file,
                                           std::string& error);

  /// Registers (or replaces) the reader of a component type.
  static void registerComponent(std::string type, ComponentReader reader);
  /// Removes the reader of a component type.
  static void unregisterComponent(std::string_view type);
  /// True when a reader is registered for the type.
  static bool hasComponent(std::string_view type);
  /// Sets how AudioSource components find their clips (none: clips stay empty).
  static void setClipResolver(ClipResolver resolver);
  /// The resource loader for model files, to register under kExtension.
  static Resources::FileLoader loader();
};

}  // namespace engine
