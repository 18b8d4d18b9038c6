/*
 * Lets component readers queue work until the model's tree is complete, then runs it in the order
 * queued, with a problem prefixed by the place set when the work was queued.
 */
#include "engine/anim/ModelReadContext.h"

#include "engine/core/Transform.h"

namespace engine {

void ModelReadContext::later(FixUp fixUp) { pending_.push_back({place_, std::move(fixUp)}); }

GameObject* ModelReadContext::part(std::string_view path) const {
  if (!root_) return nullptr;
  if (path.empty()) return root_;
  Transform* t = root_->transform().find(path);
  return t ? &t->gameObject() : nullptr;
}

const GameObject* ModelReadContext::resource(const std::string& path, std::string& error) const {
  if (!resources_) {
    error = "'" + path + "' cannot be loaded here (no resources)";
    return nullptr;
  }
  const GameObject* found = resources_->load(path);
  if (!found) {
    const std::string why = resources_->lastError(path);
    error = "'" + path + "' does not load" + (why.empty() ? std::string() : " (" + why + ")");
  }
  return found;
}

// part() finds nothing until root_ is set here. A fix-up must not call later(), since push_back
// could move pending_ under this loop.
bool ModelReadContext::finish(GameObject& root, std::string& error) {
  root_ = &root;
  for (Pending& p : pending_) {
    std::string what;
    if (!p.fixUp(what)) {
      error = p.place + ": " + what;
      return false;
    }
  }
  pending_.clear();
  return true;
}

}  // namespace engine
