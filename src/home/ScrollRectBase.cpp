/*
 * Adds paged scrolling and an eased content movement to the engine's scroll view. A pointer event
 * goes to the engine's own drag handling first, then updates the paging state, and then reaches
 * the owner's callback. With UseWhole on, an animated SetPage() or the end of a drag only chooses
 * a page and stores its resting position in scrollendpos; update() carries the row there through
 * glide(). SetWhole() has to come before any paging, because the resting positions are derived
 * from its sizes.
 */
#include "home/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ScrollRectBase::ScrollRectBase(const ScrollRectBase& other)
    : engine::ScrollView(other),
      UseWhole(other.UseWhole),
      DragDisableForce(other.DragDisableForce),
      bUseScrollEvent(other.bUseScrollEvent),
      SpeedCritical(other.SpeedCritical),
      Whole_PerOne(other.Whole_PerOne),
      Whole_Count(other.Whole_Count),
      AllWidth(other.AllWidth),
      usegrag_(other.usegrag_) {}

void ScrollRectBase::awake() {
  // Clearing first keeps a repeated awake() from adding the listener twice, but it also drops
  // listeners that others added earlier.
  onValueChanged.removeAllListeners();
  engine::Handle<ScrollRectBase> self(this);
  onValueChanged.addListener([self](engine::Vec2 p) {
    ScrollRectBase* s = self.get();
    if (!s) return;
    s->scrollpercent = p.x;
    if (s->ValueChanged) s->ValueChanged(p);
  });
}

void ScrollRectBase::setUseDrag(bool use) {
  usegrag_ = use;
  // glide() waits while pageDragging_ is set, so switching dragging off in the middle of a drag
  // must release it.
  if (!use) pageDragging_ = false;
}

// Converts pointer movement to canvas units: at a scale factor of 2, a delta of 20 counts as 10.
// Without a root canvas, or with a factor that is not positive, the result is 1, so it can be
// divided by.
float ScrollRectBase::canvasScale() const {
  for (engine::Transform* t = &transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().getComponent<engine::Canvas>(); canvas && canvas->isRootCanvas())
      return canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  return 1.0f;
}

float ScrollRectBase::axisPosition() const {
  // Horizontal wins when both axes are on and also when neither is; the other methods choose their
  // axis by the same test.
  return horizontal || !vertical ? horizontalNormalizedPosition() : verticalNormalizedPosition();
}

void ScrollRectBase::setAxisPosition(float p) {
  if (horizontal || !vertical)
    setHorizontalNormalizedPosition(p);
  else
    setVerticalNormalizedPosition(p);
}

// AllWidth is the distance between the first and last resting positions, hence one page less than
// the count. With 4 pages of 300 it is 900, and page 2 rests at 600/900 = 2/3. A count under 1
// becomes 1, which keeps the later clamps to Whole_Count - 1 valid.
void ScrollRectBase::SetWhole(float perOne, int count) {
  UseWhole = true;
  Whole_PerOne = perOne;
  Whole_Count = std::max(1, count);
  AllWidth = Whole_PerOne * static_cast<float>(Whole_Count - 1);
  if (engine::RectTransform* c = content.get()) {
    const bool sideways = horizontal || !vertical;
    c->setSizeDelta(sideways ? engine::Vec2{AllWidth, 0} : engine::Vec2{0, AllWidth});
  }
}

void ScrollRectBase::SetPage(int page, bool animated, std::function<void()> onFinish) {
  mPageAniFinish = std::move(onFinish);
  currentPage = std::clamp(page, 0, Whole_Count - 1);
  scrollendpos = AllWidth > 0 ? Whole_PerOne * static_cast<float>(currentPage) / AllWidth : 0;
  if (animated) {
    // Clearing both flags is what starts glide() on the next update.
    sendfinish_ = false;
    bUpdateEnd = false;
  } else {
    setAxisPosition(scrollendpos);
    // Nothing is left to glide to, and nobody waits for an arrival.
    mPageAniFinish = nullptr;
    bUpdateEnd = true;
    sendfinish_ = true;
  }
}

int ScrollRectBase::GetPage() const {
  if (Whole_Count <= 1) return 0;
  // Rounds to the nearest page, halves upward: with 4 pages, 0.5 gives 1.5 and so page 2.
  const int page = static_cast<int>(std::lround(scrollpercent * static_cast<float>(Whole_Count - 1)));
  return std::clamp(page, 0, Whole_Count - 1);
}

// Without locks the result may lie one step outside the pages, and choosePage() clamps it. With
// page 1 of 3 locked, going on from page 0 gives 2; when no unlocked page is left in that
// direction, the page itself is returned.
int ScrollRectBase::GetNextUnlock(int page, bool back) const {
  const int step = back ? -1 : 1;
  if (mLocks.empty()) return page + step;
  for (int p = page + step; p >= 0 && p < static_cast<int>(mLocks.size()); p += step)
    if (!mLocks[static_cast<std::size_t>(p)]) return p;
  return page;
}

// A slow release goes to the nearest page, but stays on fromPage if that one is locked or has no
// lock entry. With 4 pages, position 0.6 gives 1.8 and so page 2. A fast release ignores the
// position and takes the next unlocked page in the direction of the movement.
int ScrollRectBase::choosePage(float position, float stepSpeed, int fromPage) const {
  int page = fromPage;
  if (std::fabs(stepSpeed) < SpeedCritical) {
    // The page whose resting position lies nearest.
    int candidate =
        Whole_Count <= 1 ? 0 : static_cast<int>(std::lround(position * static_cast<float>(Whole_Count - 1)));
    candidate = std::clamp(candidate, 0, Whole_Count - 1);
    if (mLocks.empty())
      page = candidate;
    else if (candidate < static_cast<int>(mLocks.size()) && !mLocks[static_cast<std::size_t>(candidate)])
      page = candidate;
  } else {
    // A movement to the right shows the page before.
    page = GetNextUnlock(fromPage, stepSpeed > 0);
  }
  return std::clamp(page, 0, Whole_Count - 1);
}

void ScrollRectBase::OnBeginDragInternal(const engine::PointerEvent& e) {
  beginDrag(e);
  if (UseWhole) {
    pageDragging_ = true;
    sendfinish_ = false;
  }
  if (BeginDrag) BeginDrag(e);
}

void ScrollRectBase::OnDragInternal(const engine::PointerEvent& e) {
  drag(e);
  if (UseWhole) {
    const bool sideways = horizontal || !vertical;
    // Only the latest event counts: this is canvas units per event, not per second, and
    // SpeedCritical is compared with it.
    speed = (sideways ? e.delta.x : e.delta.y) / canvasScale();
  }
  if (Drag) Drag(e);
}

void ScrollRectBase::OnEndDragInternal(const engine::PointerEvent& e) {
  endDrag(e);
  if (UseWhole) {
    // currentPage still holds the page from before the drag here, which is where a fast release
    // counts from.
    currentPage = choosePage(axisPosition(), speed, currentPage);
    scrollendpos = AllWidth > 0 ? Whole_PerOne * static_cast<float>(currentPage) / AllWidth : 0;
    bUpdateEnd = false;
    pageDragging_ = false;
    speed = 0;
    // Leftover inertia would compete with glide() for the position.
    stopMovement();
    // The owner learns the chosen page before the row has arrived there.
    if (EndDragItem) EndDragItem(currentPage);
  }
  if (EndDrag) EndDrag(e);
}

void ScrollRectBase::pointerClicked(const engine::PointerEvent& e) {
  (void)e;
  if (OnClick) OnClick();
}

void ScrollRectBase::dragBegan(const engine::PointerEvent& e) {
  if (bUseScrollEvent && UseDrag()) OnBeginDragInternal(e);
}

void ScrollRectBase::dragged(const engine::PointerEvent& e) {
  if (bUseScrollEvent && UseDrag()) OnDragInternal(e);
}

void ScrollRectBase::dragEnded(const engine::PointerEvent& e) {
  // A drag that began before dragging was switched off must still be ended, so isDragging() is
  // accepted too.
  if (bUseScrollEvent && (UseDrag() || isDragging())) OnEndDragInternal(e);
}

void ScrollRectBase::glide(float dt) {
  if (!UseWhole || pageDragging_ || sendfinish_) return;
  const float now = axisPosition();
  // Covers a share of the remaining distance, so the row slows as it nears the page; the cap of 1
  // keeps a long frame from overshooting.
  const float next = now + (scrollendpos - now) * std::min(1.0f, dt * GLIDE_RATE);
  if (std::fabs(scrollendpos - next) * AllWidth < GLIDE_SNAP) {
    setAxisPosition(scrollendpos);
    bUpdateEnd = true;
  } else {
    setAxisPosition(next);
  }
  if (bUpdateEnd) {
    // Set before the callback, so that a SetPage() made inside it can clear the flag again and
    // start a new glide.
    sendfinish_ = true;
    if (mPageAniFinish) {
      // The copy keeps the function alive while it runs, even if it calls SetPage() and so
      // replaces mPageAniFinish.
      auto finish = mPageAniFinish;
      finish();
    }
  }
}

// The value is an anchored position of the content, not a page or a normalized position. When
// animated, only the target is stored and update() does the moving.
void ScrollRectBase::Goto(bool animated, float value) {
  engine::RectTransform* c = content.get();
  if (!c) return;
  const bool sideways = horizontal || !vertical;
  engine::Vec2 p = c->anchoredPosition();
  if (animated) {
    mGotoTemp = sideways ? p.x : p.y;
    mGotoValue = value;
    bGotoStart = true;
  } else {
    (sideways ? p.x : p.y) = value;
    c->setAnchoredPosition(p);
    mGotoTemp = value;
  }
}

void ScrollRectBase::update() {
  const float dt = world()->clock().unscaledDeltaTime;
  step(dt);
  if (dt <= 0) return;
  glide(dt);
  if (bGotoStart) {
    if (engine::RectTransform* c = content.get()) {
      // Tests the position stored by the previous frame, so one more step is still taken in the
      // frame that ends the movement.
      if (std::fabs(mGotoTemp - mGotoValue) < 3) bGotoStart = false;
      const bool sideways = horizontal || !vertical;
      engine::Vec2 p = c->anchoredPosition();
      float& axis = sideways ? p.x : p.y;
      // A fifth of the gap per frame, whatever the frame's length: towards 100 from 0 it goes to
      // 20, then 36.
      mGotoTemp = axis + (mGotoValue - axis) * 0.2f;
      axis = mGotoTemp;
      c->setAnchoredPosition(p);
    }
  }
}
