#pragma once
// The component base and the lifecycle every component follows.
//
// Lifecycle, in the order the world runs it:
//  - awake():     once, when the component's object is first active in the hierarchy inside the
//                 world (at addComponent on an active object; deferred while the object or a parent
//                 is inactive). When a template is instantiated, every component of the new tree
//                 has had awake() and onEnable() before instantiate() returns, visiting objects
//                 parent first and each object's components in the order they were added; every
//                 reference into the template already points at its copy.
//  - onEnable():  after awake(), and again on every change to "enabled and active in hierarchy",
//                 including a parent's setActive(true).
//  - onDisable(): on every change back (own or a parent's setActive(false), setEnabled(false)),
//                 and before onDestroy() if the component was enabled.
//  - start():     once, just before the component's first update(): at the start of the next update
//                 phase after it was enabled (a component enabled inside another's start() starts
//                 in the same phase), only while it is enabled. Runs for every component, ticking
//                 or not; the starts of a phase run before any update() of that phase.
//  - update():    every frame while enabled and active, after start(); only for components whose
//                 class overrides update().
//  - onDestroy(): when the destruction takes effect at the end of the frame, for components that
//                 had awake(). Children are destroyed with their parent.
// Destroy requests are safe at any time, including inside these hooks and while the world iterates;
// a destroyed object still answers queries until the end of the frame.
// Timed sequences owned by a component stop when its object stops being active in the hierarchy and
// when it is destroyed; a step that is running when that happens finishes first.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class World;
class ReferenceMap;
class Collider;

/// Declares the clone() every concrete component needs; put it in the class body.
#define ENGINE_COMPONENT(Type) \
 public:                       \
  std::unique_ptr<::engine::Component> clone() const override { return std::make_unique<Type>(*this); }

/// Behaviour attached to a GameObject.
class Component : public Object {
 public:
  Component() = default;
  /// Copies configuration (enabled flag, name) but none of the runtime state.
  Component(const Component& other);
  ~Component() override;

  /// A copy of this component for template instantiation; see ENGINE_COMPONENT.
  virtual std::unique_ptr<Component> clone() const = 0;

  /// The object this component is attached to.
  GameObject& gameObject() const { return *gameObject_; }
  /// The object's transform.
  Transform& transform() const;
  /// The world this component lives in, or nullptr inside a template.
  World* world() const;

  /// Whether the component is switched on by itself (its object may still be inactive).
  bool enabled() const { return enabled_; }
  /// Switches the component on or off; fires onEnable/onDisable when that changes its state.
  void setEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy, inside the world.
  bool isActiveAndEnabled() const;

  /// Starts a timed sequence owned by this component; it first runs up to its first wait, now.
  /// A component whose object is inactive cannot start one: the sequence is dropped and the handle
  /// reads as finished.
  SequenceHandle startSequence(Sequence sequence);
  /// Stops one of this component's sequences (a finished or foreign handle is ignored).
  void stopSequence(const SequenceHandle& handle);
  /// Stops every sequence this component owns.
  void stopAllSequences();

 protected:
  /// Called once when the component first becomes active in the world; other components of the
  /// same object exist.
  virtual void awake() {}
  /// Called whenever the component becomes enabled and active.
  virtual void onEnable() {}
  /// Called whenever the component stops being enabled and active.
  virtual void onDisable() {}
  /// Called once before the first update().
  virtual void start() {}
  /// Called every frame while enabled and active. The base version takes the component off the
  /// per-frame list the first time it runs, so only classes that override it keep ticking.
  virtual void update();
  /// Called when destruction takes effect, for components that had awake().
  virtual void onDestroy() {}
  /// Called for triggers: `other` began touching this component's object (or its collider did).
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  /// The pointer was pressed on this object's collider.
  virtual void onPointerDown() {}
  /// The pointer is held after a press on this object's collider (once per frame, press frame included).
  virtual void onPointerDrag() {}
  /// The pointer was released after a press on this object's collider.
  virtual void onPointerUp() {}
  /// The transform (or an ancestor) moved; only for components registered with watchTransform().
  virtual void onTransformChanged() {}
  /// Rewrites references that point into a template so that they point at the copies.
  virtual void remapReferences(const ReferenceMap& map) { (void)map; }

  /// Asks for onTransformChanged() calls from this object's transform.
  void watchTransform(bool watch);

 private:
  friend class GameObject;
  friend class World;
  friend class Transform;
  friend class Physics;
  friend class Input;
  friend class SequenceScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool ticks_ = true;
  bool watchingTransform_ = false;
  int updateSlot_ = -1;
  int startSlot_ = -1;
  std::vector<SequenceHandle> sequences_;
};

/// Maps the objects and components of a template to their copies during instantiation.
class ReferenceMap {
 public:
  /// Records that `original` was copied as `copy`.
  void add(const Object* original, Object* copy);
  /// The copy of `original`, or nullptr when it lies outside the copied tree.
  Object* find(const Object* original) const;
  /// Points `handle` at the copy of its target when its target was copied; leaves it otherwise.
  template <class T>
  void remap(Handle<T>& handle) const {
    if (Object* copy = find(static_cast<const Object*>(handle.identity())))
      handle.reset(static_cast<T*>(copy));
  }
  /// Same for a list of handles.
  template <class T>
  void remap(std::vector<Handle<T>>& handles) const {
    for (auto& h : handles) remap(h);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
