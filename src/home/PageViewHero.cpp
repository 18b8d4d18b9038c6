/*
 * Shows the heroes as a grid beside an info view and runs the page's keyboard control. start()
 * builds the grid once, and later activations refresh the items in place. The keyboard works as a
 * small state machine on focusedIndex: no focus, the info view or a grid item. Changes go through
 * setFocus(), which also moves the mark, and takesArrowKeys() tells MainUIPanel from the same
 * value whether to leave the arrows alone.
 */
#include "home/PageViewHero.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/UiGeometry.h"
#include "home/MainUIPanel.h"
#include "progress/HeroHelper.h"
#include "shell/popups/BackPressHandler.h"

// The built grid state and the focus are not copied: started_ is false in the copy, so its own
// start() fills its grid.
PageViewHero::PageViewHero(const PageViewHero& other)
    : MenuPageView(other),
      heroInfoView(other.heroInfoView),
      gridLayout(other.gridLayout),
      prefabItemHero(other.prefabItemHero),
      previewStage(other.previewStage),
      dragToRotate(other.dragToRotate),
      focusMark(other.focusMark) {}

void PageViewHero::awake() { instance = this; }

void PageViewHero::start() {
  setupHeroGridView();
  started_ = true;
}

void PageViewHero::onEnable() {
  if (engine::GameObject* stage = previewStage.get()) stage->setActive(true);
  // Until start() has run there are no items to refresh, and setupHeroGridView() will fill them
  // with current data.
  if (!started_) return;
  // Cards may have come in while the page was away (a chest in the shop): the grid and the info view
  // both show the latest counts and locks.
  needToUpdateListHero = false;
  refreshGrid();
  if (HeroInfoView* view = heroInfoView.get()) view->refresh();
}

void PageViewHero::onDisable() {
  if (engine::GameObject* stage = previewStage.get()) stage->setActive(false);
  // Coming back, the arrows belong to the pager until the player asks for the grid again.
  setFocus(FOCUS_NONE);
}

void PageViewHero::onDestroy() {
  if (instance == this) instance = nullptr;
}

void PageViewHero::show() {
  // The base call comes first, so the page is active and any pending hide is cancelled before the
  // model is turned back.
  MenuPageView::show();
  if (HeroInfoView* view = heroInfoView.get()) view->resetPreviewRotation();
}

void PageViewHero::setupHeroGridView() {
  engine::Transform* grid = gridLayout.get();
  const ILvPageHero* prefab = prefabItemHero.get();
  HeroInfoView* view = heroInfoView.get();
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    if (grid && prefab) {
      engine::GameObject& item = world()->instantiate(prefab->gameObject(), grid);
      // Activated explicitly, so the template itself may be inactive.
      item.setActive(true);
      if (auto* lv = item.getComponent<ILvPageHero>()) lv->setData(hero);
    }
    if (HeroHelper::isSelected(hero.id) && view) view->setHeroInfo(hero);
  }
  // A stored hero that is not in the table still leaves the info view with a hero to show.
  if (view && !view->heroInfo && !HeroHelper::listHero().empty())
    view->setHeroInfo(HeroHelper::listHero()[0]);
}

void PageViewHero::updateListHeroUI() { needToUpdateListHero = true; }

// Children without an ILvPageHero are skipped, so a focus index counts heroes and not children of
// the grid.
std::vector<ILvPageHero*> PageViewHero::items() const {
  std::vector<ILvPageHero*> out;
  engine::Transform* grid = gridLayout.get();
  if (!grid) return out;
  for (int i = 0; i < grid->childCount(); ++i)
    if (auto* item = grid->child(i)->gameObject().getComponent<ILvPageHero>()) out.push_back(item);
  return out;
}

void PageViewHero::refreshGrid() {
  const HeroInfoView* view = heroInfoView.get();
  for (ILvPageHero* item : items()) {
    item->updateUI();
    // The highlight stays on the hero the info view shows.
    if (view && view->heroInfo && item->heroInfo && item->heroInfo->id == view->heroInfo->id)
      item->setSelected();
  }
}

void PageViewHero::onClickHeroItem(const HeroInfo& hero) {
  if (HeroInfoView* view = heroInfoView.get()) view->setHeroInfo(hero);
}

void PageViewHero::updateHeroInfoView(const HeroInfo& hero) { onClickHeroItem(hero); }

void PageViewHero::setFocus(int index) {
  const int count = static_cast<int>(items().size());
  // With eight items, 9 becomes 7. With an empty grid, 0 becomes -1, which is FOCUS_INFO, so
  // update() checks the count before it asks for a grid item.
  if (index >= count) index = count - 1;
  if (index < FOCUS_INFO) index = FOCUS_NONE;
  focusedIndex = index;
  placeFocusMark();
}

void PageViewHero::placeFocusMark() {
  engine::RectTransform* mark = focusMark.get();
  if (!mark) return;
  engine::Transform* target = nullptr;
  if (focusedIndex == FOCUS_INFO) {
    if (DragToRotate* drag = dragToRotate.get()) target = &drag->transform();
  } else if (focusedIndex >= 0) {
    const std::vector<ILvPageHero*> list = items();
    if (focusedIndex < static_cast<int>(list.size()))
      target = &list[static_cast<std::size_t>(focusedIndex)]->transform();
  }
  // With no target, such as a missing drag area, the mark is hidden and keeps its old parent.
  mark->gameObject().setActive(target != nullptr);
  if (!target) return;
  // The mark rides on the focused part, a little larger than it, drawn over it.
  mark->setParent(target, engine::KeepWorld::No);
  // The anchors stretch the mark over its parent, and the size delta of 24 adds 12 on each side: a
  // 200 by 240 item gets a mark of 224 by 264.
  mark->setAnchors({0, 0}, {1, 1});
  mark->setPivot({0.5f, 0.5f});
  mark->setAnchoredPosition({0, 0});
  mark->setSizeDelta({24, 24});
  mark->setAsLastSibling();
}

void PageViewHero::update() {
  MainUIPanel* panel = MainUIPanel::instance;
  // A page left behind stays active for HIDE_DELAY, so being active is not enough to take the
  // keys.
  if (!panel || panel->currentPage != MainUIPanel::PAGE_HERO_INDEX) return;
  const auto& stack = BackPressHandler::listeners();
  // The panel itself on top of the stack means no popup is open.
  if (!stack.empty() && stack.back() != static_cast<const BackPressListener*>(panel)) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  const bool up = input.keyPressed(Key::Up) || input.keyPressed(Key::W);
  const bool down = input.keyPressed(Key::Down) || input.keyPressed(Key::S);
  const bool left = input.keyPressed(Key::Left) || input.keyPressed(Key::A);
  const bool right = input.keyPressed(Key::Right) || input.keyPressed(Key::D);
  HeroInfoView* view = heroInfoView.get();
  const std::vector<ILvPageHero*> list = items();
  const int count = static_cast<int>(list.size());
  // Finds the item of the hero in the info view by id and falls back to 0. Callers check count
  // first, as 0 is no valid index in an empty grid.
  auto shownIndex = [&] {
    for (int i = 0; i < count; ++i)
      if (view && view->heroInfo && list[static_cast<std::size_t>(i)]->heroInfo &&
          list[static_cast<std::size_t>(i)]->heroInfo->id == view->heroInfo->id)
        return i;
    return 0;
  };
  // Only Up and Down enter the grid; Left and Right still turn pages. Returning here keeps the
  // same press from also moving the new focus.
  if (focusedIndex == FOCUS_NONE) {
    if ((up || down) && count > 0) setFocus(shownIndex());
    return;
  }
  if (focusedIndex == FOCUS_INFO) {
    DragToRotate* drag = dragToRotate.get();
    float wheel = input.wheelDelta().y;
    // Over the model the drag area takes the wheel itself; it turns the model once either way.
    if (wheel != 0 && drag) {
      const std::optional<engine::Vec2> local =
          engine::UiGeometry::screenToLocal(drag->rectTransform(), input.pointerPosition());
      if (local && drag->rectTransform().rect().contains(*local)) wheel = 0;
    }
    // Left and Right pressed together cancel out. A key turns the model by 20 degrees, and a wheel
    // movement in the same frame is added to that.
    const float keys = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    if (drag && (keys != 0 || wheel != 0))
      drag->turnBy(keys * KEY_TURN_DEGREES + wheel * DragToRotate::WHEEL_STEP_DEGREES);
    if (down && count > 0) setFocus(shownIndex());
    if (input.keyPressed(Key::Enter) && view) view->onPrimaryAction();
    return;
  }
  // With eight items in rows of four, index 6 is in column 2: Up leads to 2 and from there to the
  // info view, while Down would need index 10 and does nothing. The column checks keep Left and
  // Right from wrapping into another row.
  const int column = focusedIndex % GRID_COLUMNS;
  if (up) setFocus(focusedIndex >= GRID_COLUMNS ? focusedIndex - GRID_COLUMNS : FOCUS_INFO);
  if (down && focusedIndex + GRID_COLUMNS < count) setFocus(focusedIndex + GRID_COLUMNS);
  if (left && column > 0) setFocus(focusedIndex - 1);
  if (right && column < GRID_COLUMNS - 1 && focusedIndex + 1 < count) setFocus(focusedIndex + 1);
  // The lower bound is needed because Up earlier in this frame may have set the focus to
  // FOCUS_INFO, which is -1.
  if (input.keyPressed(Key::Enter) && focusedIndex >= 0 && focusedIndex < count) {
    ILvPageHero* item = list[static_cast<std::size_t>(focusedIndex)];
    item->onClick();
    // The item's click handler runs for any hero, but selecting follows only for one that is
    // unlocked and not selected yet.
    if (view && item->heroInfo && HeroHelper::isHeroUnlocked(*item->heroInfo) &&
        !HeroHelper::isSelected(item->heroInfo->id))
      view->onClickButtonSelect();
  }
}

// Handles missing here would not be remapped, so this list must match the ones copied in the
// constructor.
void PageViewHero::remapReferences(const engine::ReferenceMap& map) {
  map.remap(heroInfoView);
  map.remap(gridLayout);
  map.remap(prefabItemHero);
  map.remap(previewStage);
  map.remap(dragToRotate);
  map.remap(focusMark);
}
