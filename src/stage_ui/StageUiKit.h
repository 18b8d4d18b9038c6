#pragma once
// Building blocks shared by the heads-up display and the stage popups: the wallet counters (a dark
// pill with the currency's icon and its amount), the binding of a button to a handler of a
// component, and the key caps that show a keyboard shortcut on a button.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetKit.h"

class UIGoldDirector;
class UIDiamondDirector;
class UIHintDirector;

/// Shared builders of the stage interface; static only.
class StageUiKit {
 public:
  StageUiKit() = delete;

  /// Size of a wallet counter.
  static constexpr engine::Vec2 COUNTER_SIZE{300, 100};
  /// How far flying icons jump out of their burst, in design units.
  static constexpr float FX_RADIUS = 170;

  /// A gold counter placed `at` (its size is COUNTER_SIZE).
  static UIGoldDirector& goldCounter(engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 position);
  /// A diamond counter placed `at` (its size is COUNTER_SIZE).
  static UIDiamondDirector& diamondCounter(engine::Transform& parent, engine::Vec2 anchor,
                                           engine::Vec2 position);
  /// An opaque bar across the top of a popup that holds the popup's own wallet counters, so the
  /// display's counters and countdown under the dimmed backdrop do not show through them.
  static engine::Transform& walletBar(engine::Transform& popupRoot);
  /// Height of the wallet bar.
  static constexpr float WALLET_BAR_HEIGHT = 192;
  /// A hint counter placed `at` (its size is COUNTER_SIZE).
  static UIHintDirector& hintCounter(engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 position);
  /// A small key cap with `key` at the bottom-left corner of `owner`; returns its object.
  static engine::GameObject& keyCap(engine::Transform& owner, const std::string& key);

  /// Makes a click on `button` (when set) call `handler` on `target` while the target lives.
  template <class T>
  static void bind(const engine::Handle<engine::Button>& button, T& target, void (T::*handler)()) {
    engine::Button* b = button.get();
    if (!b) return;
    engine::Handle<T> self(&target);
    b->onClick.addListener([self, handler] {
      if (T* t = self.get()) (t->*handler)();
    });
  }
};
