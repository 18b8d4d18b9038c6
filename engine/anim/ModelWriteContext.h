#pragma once
// What a component writer works with while an object tree is turned back into model data: the
// paths of the model's parts (for references between them), the names of the animator controllers
// stored in the file, and the resource paths of the templates the model refers to.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ModelData.h"
#include "engine/core/GameObject.h"

namespace engine {

class ModelWriteContext {
 public:
  /// A context for writing the tree under `root` into `model`; `resources` names the templates
  /// outside the tree by their resource paths; `name` is the model's name.
  ModelWriteContext(const GameObject& root, ModelData& model,
                    const std::map<const GameObject*, std::string>& resources, std::string name)
      : root_(root), model_(model), resources_(resources), name_(std::move(name)) {}

  /// The path of `part` below the model's root ("" for the root), or none when it lies outside.
  std::optional<std::string> pathOf(const GameObject& part) const;
  /// The name `controller` is stored under in the file, storing it under `suggested` (made unique)
  /// the first time.
  std::string controllerName(const std::shared_ptr<const AnimatorController>& controller,
                             const std::string& suggested);
  /// The resource path of the template whose root is `templateRoot`, or none.
  std::optional<std::string> resourcePathOf(const GameObject& templateRoot) const;
  /// The model's name.
  const std::string& name() const { return name_; }
  /// The model's root.
  const GameObject& root() const { return root_; }

 private:
  const GameObject& root_;
  ModelData& model_;
  const std::map<const GameObject*, std::string>& resources_;
  std::string name_;
  std::map<const AnimatorController*, std::string> controllerNames_;
};

}  // namespace engine
