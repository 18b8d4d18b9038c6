#pragma once
// One tab of the home page bar: an icon, a caption shown only while the tab is selected, a tap area
// and a notification badge. Tabs are placed by the x of their centres in a bar 1080 wide centred on
// 0; an unselected tab is 216 wide and the selected one 432. While active the tab listens for the
// badge event of its page.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/events/EventListener.h"
#include "shell/events/PageScrollBarNotificationEvent.h"

/// A page-bar tab.
class PageScrollbarItem : public engine::Component, public EventListener<PageScrollBarNotificationEvent> {
  ENGINE_COMPONENT(PageScrollbarItem)
 public:
  PageScrollbarItem() = default;
  /// Copies the references; the copy has no click handler.
  PageScrollbarItem(const PageScrollbarItem& other);

  /// Seconds of the tab animations.
  static constexpr float TRANSITION_DURATION = 0.3f;
  /// Width of an unselected tab.
  static constexpr float WIDTH = 216;
  /// Width of the selected tab.
  static constexpr float FOCUSED_WIDTH = 432;
  /// Half the bar's width.
  static constexpr float HALF_BAR = 540;
  /// Height the icon rises to when selected, and its scale then.
  static constexpr float FOCUSED_ICON_Y = 60, FOCUSED_ICON_SCALE = 1.2f;

  /// The caption, shown only on the selected tab.
  engine::Handle<engine::GameObject> textLabel;
  /// The icon.
  engine::Handle<engine::Transform> icon;
  /// The tap area.
  engine::Handle<engine::Button> buttonClick;
  /// The badge.
  engine::Handle<engine::GameObject> iconNotification;
  /// The page this tab stands for.
  int pageNumber = 0;
  /// The tab's rectangle.
  engine::Handle<engine::RectTransform> rect;

  /// Stores the page number, hides the caption and finds the own rectangle.
  void init(int page);
  /// Makes a tap call `onClick(pageNumber)`.
  void AddButtonClick(std::function<void(int)> onClick);
  /// Selected: wide, the icon raised and enlarged, the caption shown.
  void focus();
  /// Unselected: narrow, the icon back, the caption hidden.
  void unfocus();
  /// Slides to the side of `selectedPage` this tab belongs on.
  void move(int selectedPage);
  /// The x this tab's centre goes to when focused.
  static float focusedX(int page);
  /// The x this tab's centre goes to when `selectedPage` is selected and it is not.
  static float sideX(int page, int selectedPage);

  /// Shows or hides the badge for an event of this tab's page.
  void OnEvent(PageScrollBarNotificationEvent event) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void slideTo(float x);

  engine::Tween moveTween_;
  engine::Tween iconMove_;
  engine::Tween iconScale_;
};
