#pragma once
// A registry of the live components of one kind, in the order in which they were enabled: each
// registers while it is enabled, and the most recently enabled one is `instance`. The wallet
// counters use it so that the counter on top takes the collect effect and all of them can be
// refreshed after a purchase.

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace Corvel {

/// Base of a registered component; T is the deriving class itself.
template <class T>
class InstanceStack : public engine::Component {
 public:
  /// The enabled components of this kind, oldest first.
  static inline std::vector<T*> listInstance;

  /// The most recently enabled component, or nullptr when none is enabled.
  static T* instance() { return listInstance.empty() ? nullptr : listInstance.back(); }

  /// Brings the component's view up to date; nothing in the base.
  virtual void refresh() {}
  /// refresh() on every registered component, in list order.
  void refreshAll() {
    // A copy: a refresh may enable or disable others.
    const std::vector<T*> list = listInstance;
    for (T* item : list)
      if (std::find(listInstance.begin(), listInstance.end(), item) != listInstance.end()) item->refresh();
  }

 protected:
  /// Registers the component unless it is already registered.
  void onEnable() override {
    T* self = static_cast<T*>(this);
    if (std::find(listInstance.begin(), listInstance.end(), self) == listInstance.end())
      listInstance.push_back(self);
  }
  /// Unregisters the component.
  void onDisable() override { std::erase(listInstance, static_cast<T*>(this)); }
};

}  // namespace Corvel
