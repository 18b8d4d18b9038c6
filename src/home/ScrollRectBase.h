#pragma once
// A scroll view with drag forwarding, a tap callback and a page mode. In page mode the content
// always comes to rest on a whole page: a slow drag settles on the page nearest the position where
// it ends, a flick moves one page on, and the view glides to the chosen page. The flick threshold
// is measured in canvas units, so it means the same on every window size.

#include <functional>
#include <vector>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/ScrollView.h"

/// The game's scroll view; the home pager uses its page mode.
class ScrollRectBase : public engine::ScrollView {
  ENGINE_COMPONENT(ScrollRectBase)
 public:
  ScrollRectBase() = default;
  /// Copies the settings; the copy has no callbacks and rests on page 0.
  ScrollRectBase(const ScrollRectBase& other);

  /// Share of the remaining distance the page glide covers per second.
  static constexpr float GLIDE_RATE = 7.0f;
  /// Distance, in content units, under which the glide snaps to its page.
  static constexpr float GLIDE_SNAP = 2.0f;

  /// Called after the view handled a drag begin, step or end.
  std::function<void(const engine::PointerEvent&)> BeginDrag, Drag, EndDrag;
  /// Called on a tap.
  std::function<void()> OnClick;
  /// Page mode: called with the chosen page when a drag ends.
  std::function<void(int)> EndDragItem;
  /// Called with the normalized position whenever the view scrolls.
  std::function<void(engine::Vec2)> ValueChanged;

  /// Last horizontal normalized position.
  float scrollpercent = 0;
  /// Page mode on.
  bool UseWhole = false;
  /// Forces drags off whatever UseDrag says.
  bool DragDisableForce = false;
  /// React to the pointer's drag events directly.
  bool bUseScrollEvent = true;
  /// Flick threshold: movement of the last drag step along the page axis, in canvas units.
  float SpeedCritical = 20;
  /// Page size along the view's axis.
  float Whole_PerOne = 0;
  /// Number of pages.
  int Whole_Count = 1;
  /// Scroll range: Whole_PerOne x (Whole_Count - 1).
  float AllWidth = 0;
  /// The glide reached its target.
  bool bUpdateEnd = false;
  /// Movement of the last drag step along the page axis, in canvas units.
  float speed = 0;
  /// The page the view is going to or resting on.
  int currentPage = 0;
  /// Target normalized position of the page glide.
  float scrollendpos = 0;
  /// Called when a glide reaches its page.
  std::function<void()> mPageAniFinish;

  /// Drags allowed (false when DragDisableForce is set).
  bool UseDrag() const { return !DragDisableForce && usegrag_; }
  /// Allows or forbids drags; forbidding ends a drag in progress.
  void setUseDrag(bool use);
  /// True while a drag is in progress.
  bool bDragging() const { return pageDragging_; }
  /// True once the page-reached callback was sent.
  bool bSendFinish() const { return sendfinish_; }

  /// Turns page mode on with `count` pages of `perOne` units and sizes the content to match.
  void SetWhole(float perOne, int count);
  /// Goes to `page`: at once, or gliding; `onFinish` runs when a glide arrives.
  void SetPage(int page, bool animated, std::function<void()> onFinish);
  /// The page under the current position (nearest page).
  int GetPage() const;
  /// The page a drag ending at normalized position `position` with last step `stepSpeed` (canvas
  /// units) chooses when the view is on `fromPage`.
  int choosePage(float position, float stepSpeed, int fromPage) const;
  /// Sets per-page locks (true = locked); empty clears them.
  void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
  /// The next unlocked page from `page`, backwards when `back`; `page` when the walk leaves the array.
  int GetNextUnlock(int page, bool back) const;
  /// Moves the content's anchored position on the view's axis to `value`, at once or gliding.
  void Goto(bool animated, float value);

  /// Drag begin as the view handles it (also fed in from outside).
  void OnBeginDragInternal(const engine::PointerEvent& e);
  /// Drag step as the view handles it.
  void OnDragInternal(const engine::PointerEvent& e);
  /// Drag end as the view handles it.
  void OnEndDragInternal(const engine::PointerEvent& e);

  /// Screen pixels per canvas unit of the canvas the view is on.
  float canvasScale() const;

 protected:
  /// Routes the view's value changes to scrollpercent and ValueChanged.
  void awake() override;
  /// The view's movement, then the page glide and the Goto glide.
  void update() override;
  bool wantsPress() const override { return static_cast<bool>(OnClick); }
  void pointerClicked(const engine::PointerEvent& e) override;
  /// A page view takes no wheel: its pages change by drags, taps and keys.
  bool wantsScroll() const override { return !UseWhole && engine::ScrollView::wantsScroll(); }
  void dragBegan(const engine::PointerEvent& e) override;
  void dragged(const engine::PointerEvent& e) override;
  void dragEnded(const engine::PointerEvent& e) override;

  /// The position along the page axis (horizontal unless the view only scrolls vertically).
  float axisPosition() const;
  void setAxisPosition(float p);
  /// The page glide of one frame.
  void glide(float dt);

  std::vector<bool> mLocks;
  bool pageDragging_ = false;
  bool sendfinish_ = false;
  bool usegrag_ = true;
  bool bGotoStart = false;
  float mGotoValue = 0;
  float mGotoTemp = 0;
};
