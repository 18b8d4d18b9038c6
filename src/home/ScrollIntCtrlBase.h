#pragma once
// The snapping carousel under its item type: a horizontal row of item views made from one template,
// the one nearest the centre magnified and the others shrinking with distance. After a fling the
// row snaps to the centred item with a small bounce; a tap on a side item glides it to the centre.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "home/ScrollRectBase.h"

/// One item of a carousel.
struct ScrollData {
  /// Scale of the item when centred.
  float maxScale = 1.5f;
  /// Scale of the item one item width or more from the centre.
  float minScale = 1.0f;
  /// The item's view, or none.
  engine::Handle<engine::GameObject> one;
  /// Its rectangle.
  engine::Handle<engine::RectTransform> transform;
  /// Its index.
  int index = 0;
  /// Normalized position at which the item is centred.
  float normalize = 0;
  /// Normalized distance of one item width.
  float normalize_range = 0;
  /// Distance factor 0 (centred) to 1 (one item away or more).
  float scale = 0;
  /// Applied scale.
  float scalex = 1;
};

/// The carousel's behaviour on plain item objects; ScrollIntCtrl gives it its item type.
class ScrollIntCtrlBase : public ScrollRectBase {
 public:
  ScrollIntCtrlBase() = default;
  /// Copies the settings; the copy has no items.
  ScrollIntCtrlBase(const ScrollIntCtrlBase& other);

  /// Seconds of an animated GotoInt.
  static constexpr float GOTO_DURATION = 0.5f;
  /// How far the snap bounce overshoots, in canvas units.
  static constexpr float BOUNCE = 10;
  /// Seconds of each half of the bounce.
  static constexpr float BOUNCE_DURATION = 0.2f;
  /// Velocity change per frame under which a coasting row snaps.
  static constexpr float SNAP_VELOCITY_CHANGE = 50;

  /// Container of the item views inside the content; set before Init.
  engine::Handle<engine::Transform> mScrollChild;
  /// Release velocity multiplier.
  float Speed = 3;
  /// Called once for each item view created, and for each item on refreshAll().
  std::function<void(int, engine::GameObject&)> OnUpdateOneObject;
  /// Called with the centred item whenever the scales are recomputed.
  std::function<void(int, engine::GameObject&)> OnUpdateSizeObject;
  /// Called when the row settles on an item.
  std::function<void(int, engine::GameObject&)> OnScrollEndObject;
  /// Called when a drag begins.
  std::function<void()> OnBeginDragEvent;
  /// Scale of the centred item and of far items.
  float maxScale = 1.5f, minScale = 1.0f;
  /// Init has run.
  bool bInit = false;
  /// Number of items.
  int itemCount = 40;
  /// itemWidth x (itemCount - 1).
  float allWidth = 0;
  /// Width of one item.
  float itemWidth = 0;
  /// Half of the row's own width.
  float offsetx = 0;
  /// Normalized position of the last scale update; -1 forces the next one.
  float lastscrollpos = -1;
  /// Horizontal velocity of the previous frame.
  float lastspeed = 0;
  /// Index of the centred item.
  int mCurrentIndex = 0;
  /// One record per item.
  std::vector<ScrollData> mList;
  /// Target of an animated GotoInt.
  int mGotoIntIndex = 0;
  /// Per-frame scaling and snapping are on (from the end of a drag until the snap).
  bool canUpdateUI = false;

  /// Sets the scales of far and centred items (before Init).
  void SetScale(float min, float max);
  /// Creates `count` item views from `templateItem` (the first time only).
  void Init(const engine::GameObject& templateItem, int count);
  /// Calls OnUpdateOneObject again for every item, so that they show the current state.
  void refreshAll();
  /// Centres item `index`, at once or gliding; an index out of range does nothing.
  void GotoInt(int index, bool playAnimation);
  /// The view of item `index`, or nullptr when out of range.
  engine::GameObject* getItemObject(int index) const;
  /// Stops a running snap bounce or glide.
  void DeInit();
  /// Recomputes the item scales from the current position.
  void UpdateSize();
  /// True while a snap bounce or an animated GotoInt runs.
  bool isSettling() const { return seq_.isActive(); }

 protected:
  /// Base set-up, the row's half width, and the drag routing.
  void awake() override;
  /// The row's movement, then scaling and snapping while coasting.
  void update() override;
  /// Takes the wheel.
  bool wantsScroll() const override { return !mList.empty(); }
  /// A notch of the wheel centres the next item (the one before for a turn away).
  void scrolled(const engine::PointerEvent& e) override;

 private:
  void place(int index, engine::GameObject& view);
  void trySnap();
  void onDragBegin();
  void onDragEnd();
  float normalizeOf(int index) const;

  engine::TweenSequence seq_;
};

/// A carousel of item views with the component T.
template <class T>
class ScrollIntCtrl : public ScrollIntCtrlBase {
 public:
  /// Sets the fill callback, given the item's T.
  void setOnUpdateOne(std::function<void(int, T&)> fn) { OnUpdateOneObject = typed(std::move(fn)); }
  /// Sets the centred-item callback.
  void setOnUpdateSize(std::function<void(int, T&)> fn) { OnUpdateSizeObject = typed(std::move(fn)); }
  /// Sets the settle callback.
  void setOnScrollEnd(std::function<void(int, T&)> fn) { OnScrollEndObject = typed(std::move(fn)); }
  /// The item at `index`, or nullptr when out of range.
  T* getItem(int index) const {
    engine::GameObject* go = getItemObject(index);
    return go ? go->getComponent<T>() : nullptr;
  }

 private:
  static std::function<void(int, engine::GameObject&)> typed(std::function<void(int, T&)> fn) {
    if (!fn) return nullptr;
    return [fn](int index, engine::GameObject& go) {
      if (T* item = go.getComponent<T>()) fn(index, *item);
    };
  }
};
