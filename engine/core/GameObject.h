#pragma once
// An object in a scene (or in a template): a name, one tag, a layer, an active flag, a transform and
// a list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class World;

/// Layers an object can be on; ray casts skip objects on `IgnoreRaycast`.
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr int Count = 32;
}  // namespace Layer

/// The tag every object has until it is given another.
inline constexpr std::string_view kUntagged = "Untagged";

class GameObject final : public Object {
 public:
  /// Creates an object outside any world (for templates); it runs no lifecycle until a world adopts it.
  static std::unique_ptr<GameObject> createDetached(std::string name);
  /// Same, with a transform of a derived type (for example an interface rectangle).
  template <class TransformType>
  static std::unique_ptr<GameObject> createDetachedWith(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    go->installTransform(std::make_unique<TransformType>());
    return go;
  }
  ~GameObject() override;

  /// Creates a child object: in the world when this object is in one (its lifecycle runs as for
  /// World::createObject), else as part of this detached tree.
  GameObject& createChild(std::string name);
  /// Moves a detached tree under this object (in a world, World::adopt runs its lifecycle).
  GameObject& addChild(std::unique_ptr<GameObject> tree);

  /// The object's transform (never null).
  Transform& transform() const { return *transform_; }
  /// The world this object lives in, or nullptr for template objects.
  World* world() const { return world_; }

  /// The object's one tag.
  const std::string& tag() const { return tag_; }
  /// Replaces the tag.
  void setTag(std::string tag) { tag_ = std::move(tag); }
  /// Exact, case-sensitive tag comparison.
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  /// The layer, 0..31.
  int layer() const { return layer_; }
  /// Moves the object to another layer.
  void setLayer(int layer) { layer_ = layer; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object on or off; fires enable/disable steps across the subtree when that changes.
  void setActive(bool active);

  /// Adds a component of type T, constructed from `args`; runs its awake/onEnable now when the
  /// object is active in the world.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }

  /// First component of type T on this object, or nullptr.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Every component of type T on this object.
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// First T on this object or its descendants (depth first); inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  /// Every T on this object and its descendants (depth first); inactive ones only when asked.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  /// First T on this object or its ancestors; inactive ones only when asked.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

  /// Every component, in the order they were added (the transform first).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// True when this object (a root) is kept across scene loads.
  bool isPersistent() const { return persistent_; }

  /// A deep copy of this object and its subtree, detached, with references inside the tree remapped.
  std::unique_ptr<GameObject> cloneTree() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);
  void installTransform(std::unique_ptr<Transform> t);
  void attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> cloneInto(ReferenceMap& map) const;
  /// Recomputes active-in-hierarchy below a detached object; no lifecycle runs outside a world.
  static void refreshDetachedActive(GameObject& go, bool parentActive);

  Transform* transform_ = nullptr;
  World* world_ = nullptr;
  std::string tag_{kUntagged};
  int layer_ = Layer::Default;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (int i = 0; i < transform_->childCount(); ++i)
    if (T* t = transform_->child(i)->gameObject().getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto visit = [&](auto& self, const GameObject& go) -> void {
    if (!includeInactive && !go.activeInHierarchy_) return;
    for (const auto& c : go.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (int i = 0; i < go.transform_->childCount(); ++i) self(self, go.transform_->child(i)->gameObject());
  };
  visit(visit, *this);
  return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy_) continue;
    if (T* c = go.getComponent<T>()) return c;
  }
  return nullptr;
}

}  // namespace engine
