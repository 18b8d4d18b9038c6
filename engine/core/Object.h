#pragma once
// The base of everything that can be destroyed (objects and components) and the weak handle that
// refers to one without keeping it alive.

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

/// Something with a name that lives until it is destroyed; weak handles watch its life.
class Object {
 public:
  Object() = default;
  explicit Object(std::string name) : name_(std::move(name)) {}
  Object(const Object& other) : name_(other.name_) {}  // a copy has a life of its own
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// The object's name.
  const std::string& name() const { return name_; }
  /// Renames the object.
  void setName(std::string name) { name_ = std::move(name); }
  /// True once a destroy has been requested; the object still answers queries until the frame ends.
  bool isDestroyRequested() const { return destroyRequested_; }

  /// The token weak handles observe; it expires when the object's memory goes.
  const std::shared_ptr<const bool>& lifeToken() const { return life_; }

 protected:
  friend class World;
  friend class GameObject;
  bool destroyRequested_ = false;

 private:
  std::string name_;
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

/// A weak reference to an object or component that reads as none once the target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) {
    reset(other.get());
  }

  /// The target, or nullptr once it has been destroyed (or was never set).
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Points the handle at `target` (nullptr clears it).
  void reset(T* target = nullptr) {
    ptr_ = target;
    if (target)
      life_ = static_cast<const Object*>(target)->lifeToken();
    else
      life_.reset();
  }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  /// The raw pointer even after destruction, for identity checks only (never dereference).
  const T* identity() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const bool> life_;
};

}  // namespace engine
