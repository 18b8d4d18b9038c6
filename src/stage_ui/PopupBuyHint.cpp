/*
 * Builds the popup's window as a template and runs the purchase on its instances. buildTemplate()
 * lays out the widgets and stores handles to them, remapReferences() redirects those handles to an
 * instance's own widgets, and awake() then reads the price and binds the buttons. A purchase
 * changes the hint and gold balances first, then closes the popup and refreshes the gold counters.
 */
#include "stage_ui/PopupBuyHint.h"

#include <string>

#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/popups/PopupKit.h"
#include "shell/util/NumberFormat.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIGoldDirector.h"

// Leaves out price, so a copy starts at 0 until its awake() reads the pack.
PopupBuyHint::PopupBuyHint(const PopupBuyHint& other)
    : Popup(other), textPrice(other.textPrice), buttonBuy(other.buttonBuy), buttonClose(other.buttonClose) {}

void PopupBuyHint::awake() {
  // front() needs at least one hint pack to exist.
  price = HintHelper::hintPacks().front().price;
  if (engine::Label* l = textPrice.get())
    l->setText(Corvel::NumberFormat::format(price, Corvel::NumberFormat::AMOUNT));
  StageUiKit::bind(buttonBuy, *this, &PopupBuyHint::onClickButtonBuy);
  StageUiKit::bind(buttonClose, *this, &PopupBuyHint::onClickButtonClose);
}

void PopupBuyHint::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textPrice);
  map.remap(buttonBuy);
  map.remap(buttonClose);
}

void PopupBuyHint::onClickButtonClose() { Close(); }

void PopupBuyHint::onClickButtonBuy() {
  // A second click while the popup is closing would otherwise buy and charge again.
  if (isClosing()) return;
  // Gold equal to the price is enough: at a price of 2,000, 1,999 is refused and 2,000 leaves 0.
  if (GoldHelper::gold() < price) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance)
      canvas->showToast(std::string(NOT_ENOUGH_GOLD), TOAST_LIFETIME);
    return;
  }
  HintHelper::update(1);
  GoldHelper::update(-price);
  Close();
  // Comes after the deduction so that the counters are refreshed with the new balance; there may
  // be no counter to refresh.
  if (UIGoldDirector* director = UIGoldDirector::instance()) director->refreshAll();
}

std::unique_ptr<engine::GameObject> PopupBuyHint::buildTemplate() {
  using engine::ButtonColor;
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "NEED A HINT?", {880, 800});
  engine::Transform& root = f.root->transform();
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupBuyHint>();
  popup.hideOnTouchOut = true;

  StageUiKit::goldCounter(StageUiKit::walletBar(root), {1, 1}, {-36, -46});
  engine::WidgetKit::icon(w, "bulb", iconSprite(Icon::HintBulb), {{0.5f, 0.5f}, {0, 175}, {230, 230}});
  engine::TextStyle count = engine::UiSkin::caption(64);
  engine::WidgetKit::label(w, "amount", "x1", count, {{0.5f, 0.5f}, {130, 95}, {160, 90}});
  PopupKit::text(w, "description", "A hint shows the way through this stage, step by step.", 44, {0, -15},
                 {720, 130});
  // The caption is a placeholder, since awake() writes the real price over it through textPrice.
  engine::Button& buy =
      PopupKit::button(w, "buttonBuy", ButtonColor::Green, "2,000", {0, -190}, 480, Icon::Coin);
  popup.buttonBuy.reset(&buy);
  popup.textPrice.reset(PopupKit::captionOf(buy));
  popup.buttonClose.reset(&PopupKit::closeButton(*f.window));
  // The root is a member of f, not a local variable, so giving up its ownership takes an explicit
  // move.
  return std::move(f.root);
}
