#pragma once
// What a component reader of a model file works with while the model's tree is built: the model
// (its controllers), the resources that referenced templates come from, and a queue of fix-ups that
// run once every part exists, so that a component can refer to parts built after it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ModelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace engine {

class ModelReadContext {
 public:
  /// Work that needs the whole tree; returns false with `error` set (without a place) on a problem.
  using FixUp = std::function<bool(std::string& error)>;

  /// A context for building `model`, loading referenced templates from `resources` (may be null).
  ModelReadContext(const ModelData& model, Resources* resources) : model_(model), resources_(resources) {}

  /// The model being built.
  const ModelData& model() const { return model_; }
  /// Where referenced templates are loaded from (nullptr: none can be).
  Resources* resources() const { return resources_; }

  /// Runs `fixUp` once every part of the model exists; a problem it reports is placed at the part
  /// and component that queued it.
  void later(FixUp fixUp);
  /// The part at `path` below the model's root ("" is the root itself), or nullptr. Parts exist
  /// only once the tree is built, so call this inside a fix-up.
  GameObject* part(std::string_view path) const;
  /// The template at resource path `path`; nullptr with `error` set when it cannot be loaded.
  const GameObject* resource(const std::string& path, std::string& error) const;

  /// Sets where the component being read sits ("Root/Body: MeshRenderer"), for fix-up messages.
  void setPlace(std::string place) { place_ = std::move(place); }
  /// Runs every queued fix-up on the finished tree `root`; on the first problem returns false with
  /// `error` set to "place: what".
  bool finish(GameObject& root, std::string& error);

 private:
  struct Pending {
    std::string place;
    FixUp fixUp;
  };

  const ModelData& model_;
  Resources* resources_ = nullptr;
  GameObject* root_ = nullptr;
  std::string place_;
  std::vector<Pending> pending_;
};

}  // namespace engine
