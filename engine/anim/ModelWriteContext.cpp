/*
 * Turns the parts, controllers and templates a component points at into the paths and names that
 * model data stores.
 */
#include "engine/anim/ModelWriteContext.h"

#include "engine/core/Transform.h"

namespace engine {

// Climbs from `part` to the root, putting each name in front: "Hand", then "Arm/Hand".
std::optional<std::string> ModelWriteContext::pathOf(const GameObject& part) const {
  std::string path;
  for (const Transform* t = &part.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &root_) return path;
    path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
  }
  return std::nullopt;
}

// Remembers names by pointer, so Animators sharing a controller share one entry. A taken name gets
// a number: with "Hero" and "Hero2" in the model, the next is "Hero3".
std::string ModelWriteContext::controllerName(const std::shared_ptr<const AnimatorController>& controller,
                                              const std::string& suggested) {
  if (auto it = controllerNames_.find(controller.get()); it != controllerNames_.end()) return it->second;
  std::string name = suggested.empty() ? "controller" : suggested;
  for (int n = 2; model_.controllers.count(name); ++n) name = suggested + std::to_string(n);
  model_.controllers[name] = controller;
  controllerNames_[controller.get()] = name;
  return name;
}

std::optional<std::string> ModelWriteContext::resourcePathOf(const GameObject& templateRoot) const {
  const auto it = resources_.find(&templateRoot);
  if (it == resources_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
