#pragma once
// The shop page: one vertical list with four sections, the chests at the top, then diamonds, gold
// and hints. Drags and the mouse wheel scroll it (a sideways drag goes on to the home pager); the
// home counters and the hero page scroll it to their section. On the desktop Up and Down move the
// focus mark through every button of the list (the list follows it) and Enter presses it.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "home/ILvShopDiamond.h"
#include "home/ILvShopGold.h"
#include "home/ILvShopHint.h"
#include "home/MenuPageView.h"
#include "home/ScrollRectBase.h"
#include "home/ShopChestView.h"

/// A section of the shop.
enum class ShopSection : std::int32_t { Chest = 0, Diamond = 1, Gold = 2, Hint = 3 };

/// The shop page; reached through `instance`.
class PageViewShop : public MenuPageView {
  ENGINE_COMPONENT(PageViewShop)
 public:
  /// Seconds a scroll to a section takes.
  static constexpr float SCROLL_DURATION = 0.3f;
  /// Room kept above a section's heading when the list is scrolled to it.
  static constexpr float SECTION_MARGIN = 10;

  /// The live page, or nullptr.
  static inline PageViewShop* instance = nullptr;

  /// The scrolled content holding the four sections.
  engine::Handle<engine::RectTransform> shopVerticalLayout;
  /// The list's scroll view.
  engine::Handle<ScrollRectBase> scrollView;
  /// The chest section.
  engine::Handle<ShopChestView> shopChestView;
  /// Tops of the diamond, gold and hint sections.
  engine::Handle<engine::Transform> diamondSectionPoint, goldSectionPoint, hintSectionPoint;
  /// The diamond rows, in pack order.
  std::vector<engine::Handle<ILvShopDiamond>> listItemDiamond;
  /// The gold rows, in pack order.
  std::vector<engine::Handle<ILvShopGold>> listItemGold;
  /// The hint rows, in pack order.
  std::vector<engine::Handle<ILvShopHint>> listItemHint;
  /// Every button of the page in list order, both forms of a two-form button included; the keys
  /// move through those shown.
  std::vector<engine::Handle<engine::Button>> focusOrder;
  /// The keyboard focus mark.
  engine::Handle<engine::RectTransform> focusMark;
  /// Height of the visible part of the list, measured at start.
  float scrollRectHeight = 0;
  /// The focused button among those shown (-1: none).
  int focusedRow = -1;

  /// Fills every row with its pack.
  void initUI();
  /// Fills the diamond rows.
  void updateDiamondUI();
  /// Fills the gold rows.
  void updateGoldUI();
  /// Fills the hint rows.
  void updateHintUI();
  /// Scrolls the list to `section` over SCROLL_DURATION.
  void scrollTo(ShopSection section);
  /// The list's position that shows `section` at the top (the hints: the list's end).
  float sectionPosition(ShopSection section) const;
  /// The buttons the keys move through now, in list order.
  std::vector<engine::Button*> focusableButtons() const;
  /// Moves the focus to the `index`th shown button (held inside the list; -1 hides the mark) and
  /// scrolls the list so that it shows.
  void setFocusedRow(int index);

 protected:
  /// Becomes the instance.
  void awake() override;
  /// Fills the rows and measures the list.
  void start() override;
  /// The keyboard.
  void update() override;
  /// Lets go of `instance`.
  void onDestroy() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void scrollToPosition(float y, bool animated);
  float maxScroll() const;
  void keepInView(const engine::Button& button);

  engine::Tween scrolling_;
};
