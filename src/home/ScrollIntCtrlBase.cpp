/*
 * Builds a row of item views, scales them by their distance from the centre and brings the row to
 * rest on one of them. Init() comes first, with the callbacks already set so that it can fill the
 * items. After that the row moves either by a drag, whose release lets update() coast and then
 * snap, or by GotoInt(), which drives the position from a tween. canUpdateUI keeps the two apart,
 * and seq_ holds the one running tween, which DeInit() ends before another movement takes over.
 */
#include "home/ScrollIntCtrlBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEvents.h"

// The callbacks, bInit and the running tween are not carried over, so a copy needs its own
// callbacks and its own Init().
ScrollIntCtrlBase::ScrollIntCtrlBase(const ScrollIntCtrlBase& other)
    : ScrollRectBase(other),
      mScrollChild(other.mScrollChild),
      Speed(other.Speed),
      maxScale(other.maxScale),
      minScale(other.minScale) {}

void ScrollIntCtrlBase::awake() {
  ScrollRectBase::awake();
  offsetx = rectTransform().rect().w * 0.5f;
  // The callbacks hold a handle rather than `this`, so a call that comes after the carousel is
  // gone finds nullptr and does nothing.
  engine::Handle<ScrollIntCtrlBase> self(this);
  BeginDrag = [self](const engine::PointerEvent&) {
    if (ScrollIntCtrlBase* s = self.get()) s->onDragBegin();
  };
  Drag = [self](const engine::PointerEvent&) {
    if (ScrollIntCtrlBase* s = self.get()) s->UpdateSize();
  };
  EndDrag = [self](const engine::PointerEvent&) {
    if (ScrollIntCtrlBase* s = self.get()) s->onDragEnd();
  };
}

void ScrollIntCtrlBase::SetScale(float min, float max) {
  minScale = min;
  maxScale = max;
}

float ScrollIntCtrlBase::normalizeOf(int index) const {
  return index >= 0 && index < static_cast<int>(mList.size())
             ? mList[static_cast<std::size_t>(index)].normalize
             : 0.0f;
}

// The content is made half a row wider at both ends so that the first and last items can reach the
// centre. With a row 600 wide and 4 items of 200, offsetx is 300, allWidth 600 and the content
// 1200 wide.
void ScrollIntCtrlBase::Init(const engine::GameObject& templateItem, int count) {
  if (bInit) return;
  bInit = true;
  if (offsetx <= 0) offsetx = rectTransform().rect().w * 0.5f;
  const auto* templateRect = dynamic_cast<const engine::RectTransform*>(&templateItem.transform());
  itemWidth = templateRect ? templateRect->size().x : 0;
  setHorizontalNormalizedPosition(0);
  stopMovement();
  mCurrentIndex = 0;
  // The position is 0 here, so only a differing value lets the UpdateSize() at the end get past
  // its early return.
  lastscrollpos = -1;
  lastspeed = 0;
  mList.clear();

  itemCount = std::max(0, count);
  allWidth = itemWidth * static_cast<float>(std::max(0, itemCount - 1));
  if (engine::RectTransform* c = content.get()) c->setSizeDelta({allWidth + 2 * offsetx, c->sizeDelta().y});
  engine::Transform* parent = mScrollChild ? mScrollChild.get() : (content ? content.get() : nullptr);
  if (!parent) return;
  for (int i = 0; i < itemCount; ++i) {
    ScrollData data;
    // Each item takes the scales as they are now; a later SetScale() does not reach items already
    // created.
    data.maxScale = maxScale;
    data.minScale = minScale;
    data.index = i;
    mList.push_back(data);
    engine::GameObject& view = world()->instantiate(templateItem, parent);
    view.setActive(true);
    place(i, view);
    if (OnUpdateOneObject) OnUpdateOneObject(i, view);
  }
  UpdateSize();
  // The first centred item is reported like a settled one, so the owner can show its contents
  // without waiting for a movement.
  if (engine::GameObject* centred = getItemObject(mCurrentIndex))
    if (OnScrollEndObject) OnScrollEndObject(mCurrentIndex, *centred);
}

// Item i is centred when the scroll position equals its normalize. With 4 items of 200 and offsetx
// 300, item 2 stands at x = 700, its normalize is 2/3 and its normalize_range 200/600 = 1/3.
void ScrollIntCtrlBase::place(int index, engine::GameObject& view) {
  ScrollData& data = mList[static_cast<std::size_t>(index)];
  data.one.reset(&view);
  auto* rect = dynamic_cast<engine::RectTransform*>(&view.transform());
  data.transform.reset(rect);
  if (rect) {
    rect->setAnchors({0, 0.5f}, {0, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    rect->setAnchoredPosition({itemWidth * static_cast<float>(index) + offsetx, 0});
  }
  if (itemCount > 1) {
    data.normalize = static_cast<float>(index) / static_cast<float>(itemCount - 1);
    data.normalize_range = allWidth > 0 ? itemWidth / allWidth : 0;
  } else {
    // A single item has no scroll distance to divide by; the zero range makes UpdateSize() treat
    // it as centred.
    data.normalize = 0;
    data.normalize_range = 0;
  }
  // A tap on a side item brings it to the centre.
  auto& taps = view.getComponent<engine::PointerEvents>() ? *view.getComponent<engine::PointerEvents>()
                                                          : view.addComponent<engine::PointerEvents>();
  engine::Handle<ScrollIntCtrlBase> self(this);
  taps.onClick = [self, index](const engine::PointerEvent&) {
    ScrollIntCtrlBase* s = self.get();
    if (s && index != s->mCurrentIndex && !s->isDragging()) s->GotoInt(index, true);
  };
}

void ScrollIntCtrlBase::refreshAll() {
  if (!OnUpdateOneObject) return;
  for (int i = 0; i < static_cast<int>(mList.size()); ++i)
    if (engine::GameObject* view = getItemObject(i)) OnUpdateOneObject(i, *view);
}

engine::GameObject* ScrollIntCtrlBase::getItemObject(int index) const {
  if (index < 0 || index >= static_cast<int>(mList.size())) return nullptr;
  return mList[static_cast<std::size_t>(index)].one.get();
}

// Scale falls linearly from maxScale to minScale over one item width: with 1.5 and 1.0, an item
// half a width away gets 1.25. The largest item becomes mCurrentIndex, and on a tie the earlier
// one stays.
void ScrollIntCtrlBase::UpdateSize() {
  const float position = horizontalNormalizedPosition();
  if (position == lastscrollpos) return;
  lastscrollpos = std::clamp(position, 0.0f, 1.0f);
  float best = -1;
  int bestIndex = mCurrentIndex;
  for (ScrollData& data : mList) {
    engine::GameObject* view = data.one.get();
    // An item whose view is gone can be the centre only until an item with a view and a positive
    // scale is met.
    if (!view) {
      if (best < 0) {
        best = 0;
        bestIndex = data.index;
      }
      continue;
    }
    const float factor =
        data.normalize_range > 0
            ? std::clamp(std::fabs(data.normalize - lastscrollpos) / data.normalize_range, 0.0f, 1.0f)
            : 0.0f;
    data.scale = factor;
    const float scalex = data.maxScale - factor * (data.maxScale - data.minScale);
    if (scalex != data.scalex || view->transform().localScale().x != scalex) {
      data.scalex = scalex;
      view->transform().setLocalScale({scalex, scalex, scalex});
    }
    if (scalex > best) {
      best = scalex;
      bestIndex = data.index;
    }
  }
  mCurrentIndex = bestIndex;
  if (engine::GameObject* centred = getItemObject(mCurrentIndex)) {
    // Neighbours may overlap the magnified item, so it is moved last among its siblings to be
    // drawn over them.
    centred->transform().setAsLastSibling();
    if (OnUpdateSizeObject) OnUpdateSizeObject(mCurrentIndex, *centred);
  }
}

// With canUpdateUI off, update() cannot snap the row while it is held; the scales then follow
// through the Drag callback. Ending the tween keeps it from pulling against the pointer.
void ScrollIntCtrlBase::onDragBegin() {
  if (OnBeginDragEvent) OnBeginDragEvent();
  canUpdateUI = false;
  DeInit();
}

void ScrollIntCtrlBase::onDragEnd() {
  canUpdateUI = true;
  setVelocity(velocity() * Speed);
  // The coasting is judged from the release on.
  lastspeed = velocity().x + 2 * SNAP_VELOCITY_CHANGE;
}

// This replaces the base class's update(), so page gliding and an animated Goto() do not run on a
// carousel. UpdateSize() goes before trySnap(), which relies on a fresh mCurrentIndex, and
// lastspeed is stored last so that trySnap() compares two frames.
void ScrollIntCtrlBase::update() {
  const float dt = world()->clock().unscaledDeltaTime;
  step(dt);
  if (!canUpdateUI) return;
  UpdateSize();
  trySnap();
  lastspeed = velocity().x;
}

// The content jumps straight to the centred item while the item container is shifted back by the
// same distance, so nothing appears to move; the tween then takes the container past 0 and back.
// With allWidth 600, going from 0.30 to 1/3 gives d = 20, and the container runs from 20 to -10 to
// 0.
void ScrollIntCtrlBase::trySnap() {
  if (std::fabs(velocity().x - lastspeed) >= SNAP_VELOCITY_CHANGE) return;
  engine::GameObject* centred = getItemObject(mCurrentIndex);
  if (!centred) return;
  const float p0 = horizontalNormalizedPosition();
  stopMovement();
  setHorizontalNormalizedPosition(normalizeOf(mCurrentIndex));
  const float p1 = horizontalNormalizedPosition();
  const float d = (p1 - p0) * allWidth;
  // One snap per release: only the end of another drag turns this on again.
  canUpdateUI = false;
  engine::Transform* child = mScrollChild.get();
  if (child) {
    child->setLocalPosition({d, 0, 0});
    DeInit();
    engine::Handle<ScrollIntCtrlBase> self(this);
    auto rescale = [self] {
      if (ScrollIntCtrlBase* s = self.get()) {
        // The scroll position stands still during the bounce, so without this reset UpdateSize()
        // would return early and OnUpdateSizeObject would not be called.
        s->lastscrollpos = -1;
        s->UpdateSize();
      }
    };
    seq_ = engine::tweens().sequence();
    seq_.append(engine::tweens()
                    .doLocalMoveX(*child, d > 0 ? -BOUNCE : BOUNCE, BOUNCE_DURATION)
                    .onUpdate(rescale))
        .append(engine::tweens().doLocalMoveX(*child, 0, BOUNCE_DURATION).onUpdate(rescale));
    seq_.setLink(gameObject());
  }
  // The settle is reported as the bounce starts, not when it ends.
  if (OnScrollEndObject) OnScrollEndObject(mCurrentIndex, *centred);
}

void ScrollIntCtrlBase::GotoInt(int index, bool playAnimation) {
  engine::GameObject* target = getItemObject(index);
  if (!target) return;
  DeInit();
  canUpdateUI = false;
  stopMovement();
  // A bounce cut short may have left the container shifted, which would put the target off centre.
  if (engine::Transform* child = mScrollChild.get()) child->setLocalPosition({0, 0, 0});
  if (!playAnimation) {
    setHorizontalNormalizedPosition(normalizeOf(index));
    mCurrentIndex = index;
    lastscrollpos = -1;
    UpdateSize();
    // UpdateSize() makes its own choice of the centred item, so the requested index is written
    // again before it is reported.
    mCurrentIndex = index;
    if (OnScrollEndObject) OnScrollEndObject(index, *target);
    return;
  }
  mGotoIntIndex = index;
  // The start is fixed now because mCurrentIndex changes as items pass the centre. From item 1 to
  // item 3 of 5 the position runs from 0.25 to 0.75, and item 2 is current on the way.
  const float start = normalizeOf(mCurrentIndex);
  const float end = normalizeOf(index);
  engine::Handle<ScrollIntCtrlBase> self(this);
  auto progress = std::make_shared<float>(0.0f);
  seq_ = engine::tweens().sequence();
  seq_.append(engine::tweens()
                  .tweenFloat([progress] { return *progress; },
                              [self, progress, start, end](float f) {
                                *progress = f;
                                if (ScrollIntCtrlBase* s = self.get()) {
                                  s->setHorizontalNormalizedPosition(start + (end - start) * f);
                                  s->lastscrollpos = -1;
                                  s->UpdateSize();
                                }
                              },
                              1.0f, GOTO_DURATION)
                  .setEase(engine::Ease::OutQuad))
      .appendCallback([self] {
        ScrollIntCtrlBase* s = self.get();
        if (!s) return;
        s->mCurrentIndex = s->mGotoIntIndex;
        if (engine::GameObject* view = s->getItemObject(s->mCurrentIndex))
          if (s->OnScrollEndObject) s->OnScrollEndObject(s->mCurrentIndex, *view);
      });
  seq_.setLink(gameObject());
}

// The vertical wheel axis wins over the horizontal one, and its sign is reversed: a positive
// delta.y goes to the item before. Turns during a bounce or glide are dropped, so one glide
// finishes before the next starts.
void ScrollIntCtrlBase::scrolled(const engine::PointerEvent& e) {
  if (isSettling() || !UseDrag()) return;
  const float turn = e.delta.y != 0 ? -e.delta.y : e.delta.x;
  if (turn == 0) return;
  const int next = std::clamp(mCurrentIndex + (turn > 0 ? 1 : -1), 0, static_cast<int>(mList.size()) - 1);
  if (next != mCurrentIndex) GotoInt(next, true);
}

// Replacing the sequence as well as killing it leaves isSettling() false at once.
void ScrollIntCtrlBase::DeInit() {
  if (seq_.isActive()) seq_.kill();
  seq_ = engine::TweenSequence();
}
