/*
 * Assembles the parts popups share: a stretched root with a canvas group and an animator, a
 * centred window with an optional title ribbon, and buttons and texts in a common style. The frame
 * owns the root, while its window and title are plain pointers into the root's tree, valid only as
 * long as that tree lives. The other builders add a child to the given parent and return a
 * reference to it.
 */
#include "shell/popups/PopupKit.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/PopupAnimator.h"

namespace {
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
constexpr float kRibbonHeight = 136;
}  // namespace

PopupFrame PopupKit::frame(std::string name, const std::string& title, engine::Vec2 size, float windowY,
                           engine::PanelStyle ribbon) {
  PopupFrame f;
  f.root = engine::GameObject::createDetachedWith<engine::RectTransform>(std::move(name));
  f.root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*f.root).stretchToParent();
  // One group on the root covers the window and everything in it, so the animator can fade the
  // content through a single alpha.
  auto& group = f.root->addComponent<engine::CanvasGroup>();
  f.window = &engine::WidgetKit::panel(f.root->transform(), "window", engine::UiSkin::window(),
                                       {kMiddle, {0, windowY}, size});
  if (!title.empty()) {
    // The ribbon is anchored to the window's top edge and raised by 136 * 0.35 = 47.6; on a
    // 900-wide window it is 702 wide.
    engine::Panel& band =
        engine::WidgetKit::panel(f.window->transform(), "ribbon", ribbon,
                                 {{0.5f, 1}, {0, kRibbonHeight * 0.35f}, {size.x * 0.78f, kRibbonHeight}});
    // The ribbon is decoration, so it is kept out of pointer hit testing.
    band.raycastTarget = false;
    f.title = &engine::WidgetKit::label(band.transform(), "textTitle", title, engine::UiSkin::caption(70),
                                        {kMiddle, {0, 6}, {size.x * 0.7f, kRibbonHeight * 0.8f}});
  }
  auto& animator = f.root->addComponent<PopupAnimator>();
  animator.window.reset(&f.window->transform());
  animator.group.reset(&group);
  return f;
}

engine::Button& PopupKit::button(engine::Transform& parent, std::string name, engine::ButtonColor color,
                                 std::string caption, engine::Vec2 position, float width, Icon icon) {
  return engine::WidgetKit::button(parent, std::move(name), color, std::move(caption),
                                   {kMiddle, position, {width, BUTTON_HEIGHT}}, iconSprite(icon));
}

engine::Button& PopupKit::closeButton(engine::Panel& window) {
  // Anchored to the window's top right corner and shifted outwards by 30% of its side on both
  // axes.
  return engine::WidgetKit::button(window.transform(), "buttonClose", engine::ButtonColor::Red, "",
                                   {{1, 1}, {CLOSE_SIDE * 0.3f, CLOSE_SIDE * 0.3f}, {CLOSE_SIDE, CLOSE_SIDE}},
                                   iconSprite(Icon::Close), true);
}

engine::Label& PopupKit::text(engine::Transform& parent, std::string name, std::string content,
                              float fontSize, engine::Vec2 position, engine::Vec2 size) {
  engine::TextStyle style = engine::UiSkin::body(fontSize);
  style.bold = true;
  style.shrinkToFit = true;
  // Text that does not fit may shrink to 60% of the requested size, so 48 can go down to 28.8.
  style.minSize = fontSize * 0.6f;
  return engine::WidgetKit::label(parent, std::move(name), std::move(content), style,
                                  {kMiddle, position, size});
}

engine::Label* PopupKit::captionOf(engine::Button& button) {
  // Found by the child's name, so the result is null when the button has no child called "caption"
  // or that child has no label.
  engine::Transform* caption = button.transform().find("caption");
  return caption ? caption->gameObject().getComponent<engine::Label>() : nullptr;
}
