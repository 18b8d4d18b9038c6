#pragma once
// The home panel: four full-screen pages in a horizontal pager with the page bar along the bottom.
// It keeps one page active (the page left behind stays for half a second while the pager slides),
// makes the current tab twice as wide as the others, slides the highlight under the bar as the
// pager scrolls, and plays the home music. On the desktop, Left and Right (and 1 to 4) switch pages
// and Enter plays; the back key returns to the world page, and there asks whether to quit.

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "home/MenuPageView.h"
#include "home/PageScrollbarItem.h"
#include "home/PageViewShop.h"
#include "home/ScrollRectBase.h"
#include "shell/popups/BackPressListener.h"

/// The home scene's panel; reached through `instance`.
class MainUIPanel : public engine::Component, public BackPressListener {
  ENGINE_COMPONENT(MainUIPanel)
 public:
  MainUIPanel() = default;
  /// Copies the references; the copy starts on the world page.
  MainUIPanel(const MainUIPanel& other);

  /// Number of pages and tabs.
  static constexpr int NUM_PAGE = 4;
  /// The design canvas.
  static constexpr float DESIGN_WIDTH = 1080.0f, DESIGN_HEIGHT = 1920.0f;
  /// The hero page.
  static constexpr int PAGE_HERO_INDEX = 0;
  /// The world page, shown first.
  static constexpr int PAGE_WORLD_INDEX = 1;
  /// The shop page.
  static constexpr int PAGE_SHOP_INDEX = 2;
  /// The settings page.
  static constexpr int PAGE_SETTINGS_INDEX = 3;
  /// Seconds a page left behind stays active.
  static constexpr float HIDE_DELAY = 0.5f;
  /// Width of an unselected tab; 1080 = 3 x 216 + 432.
  static constexpr float pageButtonWidth() { return PageScrollbarItem::WIDTH; }

  /// The live panel, or nullptr.
  static inline MainUIPanel* instance = nullptr;

  /// The pager.
  engine::Handle<ScrollRectBase> scrollView;
  /// The highlight under the bar.
  engine::Handle<engine::RectTransform> scrollBarHandle;
  /// The home music.
  engine::ClipRef bgMusicClip;
  /// The pages, by index.
  std::array<engine::Handle<MenuPageView>, NUM_PAGE> pageViews;
  /// The tabs, by index.
  std::array<engine::Handle<PageScrollbarItem>, NUM_PAGE> scrollBarItems;
  /// The page shown.
  int currentPage = PAGE_WORLD_INDEX;
  /// Last horizontal position of the pager, 0 (page 0) to 1 (page 3).
  float scrollpercentx = 0;

  /// Switches to `nextPage` (nothing when it is the current one or out of range).
  void goToPage(int nextPage);
  /// The pager ended a swipe on `page`.
  void EndDragItem(int page);
  /// The pager scrolled to `position`: moves the highlight.
  void OnValueChanged(engine::Vec2 position);
  /// The highlight's x for pager position `p`.
  static float highlightX(float p);
  /// The gold counter: to the shop.
  void onClickUIGoldDirector();
  /// The diamond counter: to the shop.
  void onClickUIDiamondDirector();
  /// The hint counter: to the shop.
  void onClickUIHintDirector();
  /// To the shop, at its chests.
  void showShopChest();
  /// To the shop, scrolled to `section`.
  void scrollShopTo(ShopSection section);
  /// The back key with no popup open: the world page, or the question whether to quit there.
  bool onBackPress() override;

 protected:
  /// Becomes the instance, sets the pager and the tabs up and shows the world page.
  void awake() override;
  /// Has the badges raised again for the tabs and plays the home music with a fade-in.
  void start() override;
  /// The keyboard shortcuts.
  void update() override;
  /// Joins the back-key stack (beneath every popup).
  void onEnable() override;
  /// Leaves the back-key stack.
  void onDisable() override;
  /// Lets go of `instance`.
  void onDestroy() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  bool popupOnTop() const;
};
