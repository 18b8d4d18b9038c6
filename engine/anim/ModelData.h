#pragma once
// A character model as its data file describes it: a tree of named parts with their placement and
// components, and the animator controllers the parts' animators use. ModelFile reads and writes it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"

namespace engine {

/// A component of a part: its type name and its settings, read by the reader registered for the type.
struct ModelComponent {
  std::string type;
  nlohmann::json settings = nlohmann::json::object();
};

/// One part of a model.
struct ModelNode {
  std::string name;
  Vec3 position;
  Vec3 rotation;  // Euler degrees
  Vec3 scale{1, 1, 1};
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  std::vector<ModelComponent> components;
  std::vector<ModelNode> children;
};

/// A whole model file.
struct ModelData {
  static constexpr int kVersion = 1;
  ModelNode root;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;  // by name
};

}  // namespace engine
