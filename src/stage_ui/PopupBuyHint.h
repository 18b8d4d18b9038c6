#pragma once
// The buy-hint popup, opened by the hint button when the player has no hint left. It sells the first
// hint pack for gold; with too little gold it says so and stays open. The heads-up display listens
// to it: when it has closed and a hint is held, the hint is spent and starts at once.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

/// The popup that sells one hint for gold.
class PopupBuyHint : public Popup {
  ENGINE_COMPONENT(PopupBuyHint)
 public:
  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupBuyHint";
  /// The refusal when the gold does not reach the price.
  static constexpr std::string_view NOT_ENOUGH_GOLD = "Not enough gold";
  /// Seconds the refusal stays.
  static constexpr float TOAST_LIFETIME = 1.5f;

  PopupBuyHint() = default;
  /// Copies the configuration and references.
  PopupBuyHint(const PopupBuyHint& other);

  /// The price of one hint.
  engine::Handle<engine::Label> textPrice;
  /// Buys one hint.
  engine::Handle<engine::Button> buttonBuy;
  /// Closes without buying.
  engine::Handle<engine::Button> buttonClose;
  /// Gold price of one hint: the first hint pack's.
  std::int32_t price = 0;

  /// Buys one hint when the gold reaches the price (and closes), else shows the refusal.
  void onClickButtonBuy();

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  /// Takes the price and binds the buttons.
  void awake() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void onClickButtonClose();
};
