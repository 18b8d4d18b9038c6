/*
 * Lays out and animates one tab of the page bar. Widths and captions change at once, while
 * positions and icons glide, and a new animation first kills the one it replaces. init() has to
 * run before the others, because it finds the rectangle and sets the page number that positions,
 * taps and badge events depend on.
 */
#include "home/PageScrollbarItem.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "shell/events/EventManager.h"

namespace {

// Interface objects are placed by their anchored position; other objects by their local one.
engine::Tween raise(engine::Transform& icon, float y) {
  if (auto* r = dynamic_cast<engine::RectTransform*>(&icon))
    return engine::doAnchorPosY(*r, y, PageScrollbarItem::TRANSITION_DURATION);
  return engine::tweens().doLocalMoveY(icon, y, PageScrollbarItem::TRANSITION_DURATION);
}

}  // namespace

// Running tweens are not copied, so the copy cannot kill an animation of its source.
PageScrollbarItem::PageScrollbarItem(const PageScrollbarItem& other)
    : engine::Component(other),
      textLabel(other.textLabel),
      icon(other.icon),
      buttonClick(other.buttonClick),
      iconNotification(other.iconNotification),
      pageNumber(other.pageNumber),
      rect(other.rect) {}

void PageScrollbarItem::init(int page) {
  pageNumber = page;
  if (engine::GameObject* label = textLabel.get()) label->setActive(false);
  // Stays empty if the transform is not a RectTransform; the width changes and slides are then
  // skipped.
  if (!rect) rect.reset(dynamic_cast<engine::RectTransform*>(&transform()));
}

void PageScrollbarItem::AddButtonClick(std::function<void(int)> onClick) {
  engine::Button* button = buttonClick.get();
  if (!button || !onClick) return;
  engine::Handle<PageScrollbarItem> self(this);
  button->onClick.addListener([self, onClick] {
    // The page number is read at the tap, so a later init() also changes what the tap reports.
    if (PageScrollbarItem* s = self.get()) onClick(s->pageNumber);
  });
}

// Tabs before this one fill page * 216, and half of its own 432 adds another 216. Page 1 gives 2 *
// 216 - 540 = -108.
float PageScrollbarItem::focusedX(int page) { return static_cast<float>(page + 1) * WIDTH - HALF_BAR; }

float PageScrollbarItem::sideX(int page, int selectedPage) {
  // A selected tab to the left takes two slots, which pushes this one a slot further right. Page 2
  // sits at 216 when page 1 is selected and at 0 when page 3 is.
  const float slots = selectedPage < page ? 1.5f : 0.5f;
  return (static_cast<float>(page) + slots) * WIDTH - HALF_BAR;
}

void PageScrollbarItem::slideTo(float x) {
  engine::RectTransform* r = rect.get();
  if (!r) return;
  // Two live slides would both write x and pull the tab towards different places.
  if (moveTween_.isActive()) moveTween_.kill();
  moveTween_ = engine::doAnchorPosX(*r, x, TRANSITION_DURATION);
}

void PageScrollbarItem::focus() {
  if (engine::RectTransform* r = rect.get()) r->setWidth(FOCUSED_WIDTH);
  slideTo(focusedX(pageNumber));
  if (engine::Transform* i = icon.get()) {
    if (iconMove_.isActive()) iconMove_.kill();
    if (iconScale_.isActive()) iconScale_.kill();
    iconMove_ = raise(*i, FOCUSED_ICON_Y);
    iconScale_ = engine::tweens().doScale(*i, FOCUSED_ICON_SCALE, TRANSITION_DURATION);
  }
  if (engine::GameObject* label = textLabel.get()) label->setActive(true);
}

// Does not move the tab; the caller follows with move(), as MainUIPanel::goToPage() does.
void PageScrollbarItem::unfocus() {
  if (engine::RectTransform* r = rect.get()) r->setWidth(WIDTH);
  if (engine::Transform* i = icon.get()) {
    if (iconMove_.isActive()) iconMove_.kill();
    if (iconScale_.isActive()) iconScale_.kill();
    iconMove_ = raise(*i, 0);
    iconScale_ = engine::tweens().doScale(*i, 1.0f, TRANSITION_DURATION);
  }
  if (engine::GameObject* label = textLabel.get()) label->setActive(false);
}

void PageScrollbarItem::move(int selectedPage) { slideTo(sideX(pageNumber, selectedPage)); }

void PageScrollbarItem::OnEvent(PageScrollBarNotificationEvent event) {
  if (event.pageIndex != pageNumber) return;
  if (engine::GameObject* badge = iconNotification.get()) badge->setActive(event.hasNotification);
}

void PageScrollbarItem::onEnable() { EventManager::AddListener<PageScrollBarNotificationEvent>(*this); }

void PageScrollbarItem::onDisable() { EventManager::RemoveListener<PageScrollBarNotificationEvent>(*this); }

void PageScrollbarItem::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textLabel);
  map.remap(icon);
  map.remap(buttonClick);
  map.remap(iconNotification);
  map.remap(rect);
}
