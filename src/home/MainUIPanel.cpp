/*
 * Switches the home scene between its pages and keeps the pager, the pages and the tabs in step.
 * Tab taps, finished swipes, keys and the shop shortcuts run through goToPage(), which treats
 * currentPage as the old page until its last statement. The highlight is driven separately by the
 * pager's scroll position through OnValueChanged(), so it also follows an unfinished swipe. Keys
 * are ignored while scenes switch or another listener tops the back-press stack.
 */
#include "home/MainUIPanel.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "home/PageViewWorld.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/scenes/SceneHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/util/UIWidthScaler.h"

MainUIPanel::MainUIPanel(const MainUIPanel& other)
    : engine::Component(other),
      scrollView(other.scrollView),
      scrollBarHandle(other.scrollBarHandle),
      bgMusicClip(other.bgMusicClip),
      pageViews(other.pageViews),
      scrollBarItems(other.scrollBarItems) {}

// Sets the first page up by hand, because goToPage() returns at once for the page that is already
// current.
void MainUIPanel::awake() {
  instance = this;
  if (engine::RectTransform* handle = scrollBarHandle.get()) {
    const float s = UIWidthScaler::WidthScaleAll();
    if (engine::Transform* bar = handle->parent()) bar->setLocalScale({s, s, s});
    // The width is divided by the handle's own scale so that it still spans a selected tab: at
    // scale 0.5 it becomes 864, which shows as 432. A zero scale counts as 1 to avoid dividing by
    // zero.
    const float own = handle->localScale().x;
    handle->setWidth(PageScrollbarItem::FOCUSED_WIDTH / (own != 0 ? own : 1.0f));
  }
  ScrollRectBase* pager = scrollView.get();
  if (pager) pager->SetWhole(DESIGN_WIDTH, NUM_PAGE);
  for (int i = 0; i < NUM_PAGE; ++i) {
    if (PageScrollbarItem* tab = scrollBarItems[static_cast<std::size_t>(i)].get()) {
      tab->init(i);
      // The callbacks hold a handle instead of a raw pointer and do nothing when it yields no
      // panel.
      engine::Handle<MainUIPanel> self(this);
      tab->AddButtonClick([self](int page) {
        if (MainUIPanel* s = self.get()) s->goToPage(page);
      });
    }
    // The world page gets a pending hide here too; the show() at the end of awake() cancels it, so
    // that call must stay after this loop.
    if (MenuPageView* page = pageViews[static_cast<std::size_t>(i)].get()) page->hide(HIDE_DELAY);
  }
  if (pager) {
    engine::Handle<MainUIPanel> self(this);
    pager->ValueChanged = [self](engine::Vec2 p) {
      if (MainUIPanel* s = self.get()) s->OnValueChanged(p);
    };
    pager->EndDragItem = [self](int page) {
      if (MainUIPanel* s = self.get()) s->EndDragItem(page);
    };
  }
  currentPage = PAGE_WORLD_INDEX;
  if (PageScrollbarItem* tab = scrollBarItems[PAGE_WORLD_INDEX].get()) tab->focus();
  if (pager) pager->SetPage(PAGE_WORLD_INDEX, false, nullptr);
  // Places the highlight before any scroll event arrives. Without a pager, 1/3 stands for page 1
  // of 0 to 3, giving x = (1 - 1.5) * 216 = -108, the same as focusedX(1).
  OnValueChanged({pager ? pager->horizontalNormalizedPosition() : 1.0f / 3.0f, 0});
  if (MenuPageView* page = pageViews[PAGE_WORLD_INDEX].get()) page->show();
}

void MainUIPanel::start() {
  // The tabs listen from now on: the world page raises its badges again for them.
  if (PageViewWorld* world = PageViewWorld::instance) world->refreshIconNotiProgressionChest();
  if (SoundManager* sound = SoundManager::instance) {
    sound->playMusic(bgMusicClip, true);
    sound->fadeInMusic(0.5f, nullptr);
  }
}

void MainUIPanel::goToPage(int nextPage) {
  // Callers rely on this check: update() passes currentPage - 1 or + 1 unchecked, and a swipe may
  // end on the page it began on.
  if (nextPage == currentPage || nextPage < 0 || nextPage >= NUM_PAGE) return;
  if (ScrollRectBase* pager = scrollView.get()) pager->SetPage(nextPage, true, nullptr);
  if (MenuPageView* old = pageViews[static_cast<std::size_t>(currentPage)].get()) old->hide(HIDE_DELAY);
  if (MenuPageView* next = pageViews[static_cast<std::size_t>(nextPage)].get()) next->show();
  // The tabs between the old and the new page change sides.
  const int step = nextPage < currentPage ? -1 : 1;
  if (PageScrollbarItem* tab = scrollBarItems[static_cast<std::size_t>(currentPage)].get()) tab->unfocus();
  if (PageScrollbarItem* tab = scrollBarItems[static_cast<std::size_t>(nextPage)].get()) tab->focus();
  // Starts at the old tab, since unfocus() narrows it without sliding it, and stops before the new
  // one, which focus() has already placed. Going from 1 to 3 moves tab 1 to -216 and tab 2 to 0;
  // tab 0 is already in place.
  for (int i = currentPage; i != nextPage; i += step)
    if (PageScrollbarItem* tab = scrollBarItems[static_cast<std::size_t>(i)].get()) tab->move(nextPage);
  currentPage = nextPage;
}

void MainUIPanel::EndDragItem(int page) { goToPage(page); }

// p * 3 is the page as a fraction, and the selected tab's centre moves 216 per page: p = 0 gives
// -324 and p = 1 gives 324, matching focusedX(0) and focusedX(3).
float MainUIPanel::highlightX(float p) { return (p * 3 - 1.5f) * PageScrollbarItem::WIDTH; }

void MainUIPanel::OnValueChanged(engine::Vec2 position) {
  // The raw value is kept, while the highlight uses a clamped one and so stays inside the bar when
  // the pager is pulled past its ends.
  scrollpercentx = position.x;
  if (engine::RectTransform* handle = scrollBarHandle.get())
    handle->setAnchoredPosition(
        {highlightX(std::clamp(position.x, 0.0f, 1.0f)), handle->anchoredPosition().y});
}

void MainUIPanel::onClickUIGoldDirector() { scrollShopTo(ShopSection::Gold); }

void MainUIPanel::onClickUIDiamondDirector() { scrollShopTo(ShopSection::Diamond); }

void MainUIPanel::onClickUIHintDirector() { scrollShopTo(ShopSection::Hint); }

void MainUIPanel::showShopChest() { scrollShopTo(ShopSection::Chest); }

void MainUIPanel::scrollShopTo(ShopSection section) {
  // The switch comes first so that the shop page is active before it is scrolled. When the shop is
  // already shown, only the scrolling happens.
  goToPage(PAGE_SHOP_INDEX);
  if (PageViewShop* shop = PageViewShop::instance) shop->scrollTo(section);
}

bool MainUIPanel::popupOnTop() const {
  const auto& stack = BackPressHandler::listeners();
  // The cast yields the address of the listener base, which is what the stack holds, so the two
  // pointers can be compared.
  return !stack.empty() && stack.back() != static_cast<const BackPressListener*>(this);
}

bool MainUIPanel::onBackPress() {
  if (SceneHelper::isSwitching()) return BackPressHandler::BACK_PRESS_DISABLED;
  if (currentPage != PAGE_WORLD_INDEX) {
    goToPage(PAGE_WORLD_INDEX);
  } else if (CanvasGlobal* canvas = CanvasGlobal::instance) {
    engine::World* w = world();
    auto listener = canvas->showDialogTwoButton("Quit", "Do you want to quit the game?", "Stay", "Quit");
    // Captures the world and not the panel, so the answer does not depend on the panel still being
    // there.
    listener->setActionOnRightButtonClick([w] {
      if (w) w->requestQuit();
    });
  }
  // The panel stays at the bottom of the stack for the next press.
  return BackPressHandler::BACK_PRESS_DISABLED;
}

void MainUIPanel::update() {
  if (SceneHelper::isSwitching() || popupOnTop()) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  // Read once before any key is handled, so the page shown at the start of the frame decides who
  // owns the arrows.
  const MenuPageView* page = pageViews[static_cast<std::size_t>(currentPage)].get();
  if (!page || !page->takesArrowKeys()) {
    if (input.keyPressed(Key::Left) || input.keyPressed(Key::A)) goToPage(currentPage - 1);
    if (input.keyPressed(Key::Right) || input.keyPressed(Key::D)) goToPage(currentPage + 1);
  }
  const Key digits[NUM_PAGE] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4};
  for (int i = 0; i < NUM_PAGE; ++i)
    if (input.keyPressed(digits[i])) goToPage(i);
  if (input.keyPressed(Key::Enter) && currentPage == PAGE_WORLD_INDEX)
    if (PageViewWorld* world = PageViewWorld::instance) world->onClickButtonPlay();
}

void MainUIPanel::onEnable() { BackPressHandler::addListener(*this); }

void MainUIPanel::onDisable() { BackPressHandler::removeListener(*this); }

void MainUIPanel::onDestroy() {
  // A newer panel may have taken over the pointer in its awake(); it must not be cleared then.
  if (instance == this) instance = nullptr;
}

// A new handle field has to be added both here and in the copy constructor.
void MainUIPanel::remapReferences(const engine::ReferenceMap& map) {
  map.remap(scrollView);
  map.remap(scrollBarHandle);
  for (auto& page : pageViews) map.remap(page);
  for (auto& tab : scrollBarItems) map.remap(tab);
}
