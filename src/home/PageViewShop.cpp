/*
 * Fills the shop's diamond, gold and hint rows from the wallet helpers' packs, and drives the
 * scrolling and keyboard focus of the list. Each scroll started here goes through
 * scrollToPosition, which first ends the one still running. Its target comes from sectionPosition
 * or keepInView and lies between 0, the top, and maxScroll, the end. The focus is an index into
 * the buttons shown at that moment, not into focusOrder, so the list of shown buttons is gathered
 * again whenever the focus is set.
 */
#include "home/PageViewShop.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "home/MainUIPanel.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/popups/BackPressHandler.h"

void PageViewShop::awake() { instance = this; }

void PageViewShop::onDestroy() {
  if (instance == this) instance = nullptr;
}

void PageViewShop::start() {
  initUI();
  if (ScrollRectBase* view = scrollView.get()) scrollRectHeight = view->viewBounds().h;
  setFocusedRow(-1);
}

void PageViewShop::initUI() {
  updateDiamondUI();
  updateGoldUI();
  updateHintUI();
}

void PageViewShop::updateDiamondUI() {
  // Rows and packs are paired by index up to the shorter list: six rows with four packs leave the
  // last two rows as they were. A missing row is skipped without shifting the others.
  const auto& packs = DiamondHelper::diamondPacks();
  for (std::size_t i = 0; i < listItemDiamond.size() && i < packs.size(); ++i)
    if (ILvShopDiamond* row = listItemDiamond[i].get()) row->setData(packs[i]);
}

void PageViewShop::updateGoldUI() {
  const auto& packs = GoldHelper::goldPacks();
  for (std::size_t i = 0; i < listItemGold.size() && i < packs.size(); ++i)
    if (ILvShopGold* row = listItemGold[i].get()) row->setData(packs[i]);
}

void PageViewShop::updateHintUI() {
  const auto& packs = HintHelper::hintPacks();
  for (std::size_t i = 0; i < listItemHint.size() && i < packs.size(); ++i)
    if (ILvShopHint* row = listItemHint[i].get()) row->setData(packs[i]);
}

float PageViewShop::maxScroll() const {
  const engine::RectTransform* content = shopVerticalLayout.get();
  const ScrollRectBase* view = scrollView.get();
  if (!content || !view) return 0;
  // Content 2000 high in a view of 1200 can scroll by 800; content shorter than the view gives 0
  // instead of a negative range.
  return std::max(0.0f, content->size().y - view->viewBounds().h);
}

float PageViewShop::sectionPosition(ShopSection section) const {
  const engine::Transform* point = nullptr;
  switch (section) {
    case ShopSection::Chest:
      return 0;
    // The hints take the end of the list, so their marker is not consulted.
    case ShopSection::Hint:
      return maxScroll();
    case ShopSection::Diamond:
      point = diamondSectionPoint.get();
      break;
    case ShopSection::Gold:
      point = goldSectionPoint.get();
      break;
  }
  // A missing marker leads to the top. A marker at y -650 gives 650 - 10 = 640, which is cut to
  // 500 if the list can scroll no further.
  if (!point) return 0;
  // The markers sit below the content's top edge, at negative local y.
  return std::clamp(-point->localPosition().y - SECTION_MARGIN, 0.0f, maxScroll());
}

void PageViewShop::scrollToPosition(float y, bool animated) {
  engine::RectTransform* content = shopVerticalLayout.get();
  if (!content) return;
  // Both the view's own movement and an earlier tween are ended first, even for an unanimated
  // move; either would go on writing the position and pull the list away from the new target.
  if (ScrollRectBase* view = scrollView.get()) view->stopMovement();
  if (scrolling_.isActive()) scrolling_.kill();
  const engine::Vec2 to{content->anchoredPosition().x, y};
  if (!animated) {
    content->setAnchoredPosition(to);
    return;
  }
  // The tween's callbacks check a handle on every call, and the tween is linked to the content's
  // object, so neither relies on the content outliving the scroll.
  engine::Handle<engine::RectTransform> rect(content);
  scrolling_ = engine::tweens()
                   .doAnchorPos([rect] { return rect ? rect->anchoredPosition() : engine::Vec2{}; },
                                [rect](engine::Vec2 p) {
                                  if (engine::RectTransform* r = rect.get()) r->setAnchoredPosition(p);
                                },
                                to, SCROLL_DURATION, content)
                   .setLink(content->gameObject());
}

void PageViewShop::scrollTo(ShopSection section) { scrollToPosition(sectionPosition(section), true); }

std::vector<engine::Button*> PageViewShop::focusableButtons() const {
  std::vector<engine::Button*> shown;
  // Of a button with two forms, the one inactive in the hierarchy drops out here. The raw pointers
  // are meant for use at once, since what is shown can change with the next click.
  for (const auto& handle : focusOrder)
    if (engine::Button* b = handle.get(); b && b->gameObject().activeInHierarchy()) shown.push_back(b);
  return shown;
}

void PageViewShop::setFocusedRow(int index) {
  const std::vector<engine::Button*> shown = focusableButtons();
  // With five buttons shown, 5 becomes 4 and -3 becomes -1; with none shown the focus is -1
  // whatever was asked.
  focusedRow = shown.empty() ? -1 : std::clamp(index, -1, static_cast<int>(shown.size()) - 1);
  engine::RectTransform* mark = focusMark.get();
  if (!mark) return;
  if (focusedRow < 0) {
    mark->gameObject().setActive(false);
    return;
  }
  engine::Button& button = *shown[static_cast<std::size_t>(focusedRow)];
  // The mark rides on the focused button, framing it, and draws above it.
  mark->setParent(&button.transform(), engine::KeepWorld::No);
  // Stretched over the button's corners, the mark adds its size delta to the button's size: 28
  // leaves 14 on each side, so a 200 by 80 button gets a 228 by 108 frame.
  mark->setAnchors({0, 0}, {1, 1});
  mark->setPivot({0.5f, 0.5f});
  mark->setSizeDelta({28, 28});
  mark->setAnchoredPosition({0, 0});
  mark->setLocalScale({1, 1, 1});
  mark->setAsLastSibling();
  mark->gameObject().setActive(true);
  keepInView(button);
}

void PageViewShop::keepInView(const engine::Button& button) {
  const ScrollRectBase* view = scrollView.get();
  const engine::RectTransform* content = shopVerticalLayout.get();
  if (!view || !content) return;
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&button.transform());
  if (!rect) return;
  const auto b = rect->worldCorners();
  const auto v = view->rectTransform().worldCorners();
  // World distances are divided by the canvas scale to turn them into the units of the content's
  // position. A scale of zero or less counts as 1, which avoids the division by zero.
  const float scale = view->canvasScale() > 0 ? view->canvasScale() : 1.0f;
  constexpr float kRoom = 40;
  float move = 0;
  // At scale 2, a button 40 above the view moves the list by -40 / 2 - 40 = -60, and one 60 below
  // it by 60 / 2 + 40 = 70. For a button sticking out at both ends the second line wins.
  if (b[2].y > v[2].y) move = -(b[2].y - v[2].y) / scale - kRoom;  // above the top: scroll up
  if (b[0].y < v[0].y) move = (v[0].y - b[0].y) / scale + kRoom;   // below the bottom: scroll down
  // A button already in full view starts no scroll and leaves a running one alone.
  if (move == 0) return;
  scrollToPosition(std::clamp(content->anchoredPosition().y + move, 0.0f, maxScroll()), true);
}

void PageViewShop::update() {
  MainUIPanel* panel = MainUIPanel::instance;
  if (!panel || panel->currentPage != MainUIPanel::PAGE_SHOP_INDEX) return;
  const auto& stack = BackPressHandler::listeners();
  if (!stack.empty() && stack.back() != static_cast<const BackPressListener*>(panel)) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  if (input.keyPressed(Key::Down) || input.keyPressed(Key::S)) setFocusedRow(focusedRow + 1);
  if (input.keyPressed(Key::Up) || input.keyPressed(Key::W)) setFocusedRow(focusedRow - 1);
  if (input.keyPressed(Key::Enter) && focusedRow >= 0) {
    // Gathered afresh because buttons may have been hidden since the focus was set; the index is
    // checked against the new count before the click.
    const std::vector<engine::Button*> shown = focusableButtons();
    if (static_cast<std::size_t>(focusedRow) < shown.size())
      shown[static_cast<std::size_t>(focusedRow)]->click();
    // The pressed button may have changed form: the mark goes to what stands there now.
    setFocusedRow(focusedRow);
  }
}

void PageViewShop::remapReferences(const engine::ReferenceMap& map) {
  map.remap(shopVerticalLayout);
  map.remap(scrollView);
  map.remap(shopChestView);
  map.remap(diamondSectionPoint);
  map.remap(goldSectionPoint);
  map.remap(hintSectionPoint);
  for (auto& h : listItemDiamond) map.remap(h);
  for (auto& h : listItemGold) map.remap(h);
  for (auto& h : listItemHint) map.remap(h);
  for (auto& h : focusOrder) map.remap(h);
  map.remap(focusMark);
}
