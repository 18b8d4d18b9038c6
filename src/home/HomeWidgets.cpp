/*
 * Builds the object trees of two item templates, one for the chapter list and one for the
 * progression rewards. Each builder creates a root under the given parent, adds the item's
 * component, then creates the child objects and stores them in the component's handles, which is
 * how the component reaches its parts later. The root is switched off last, so the template itself
 * does not show.
 */
#include "home/HomeWidgets.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/ChapterArt.h"
#include "home/ILvListChapter.h"
#include "home/ILvProgressionChapter.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/ItemNode.h"

namespace {

using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};

}  // namespace

engine::GameObject& HomeWidgets::chapterItemTemplate(engine::Transform& parent, engine::Vec2 size) {
  engine::GameObject& item = engine::UiFactory::createObject(parent, "itemChapter", kMiddle, {0, 0}, size);
  // A clear image takes the taps that centre the item.
  item.addComponent<engine::UiImage>().color = engine::Color::clear();
  auto& view = item.addComponent<ILvListChapter>();
  // The icon container keeps the size ICON_SIZE and is scaled instead, so a picture laid out for
  // that size needs no change. An item 200 wide shows it 180 wide; the height follows the
  // picture's proportions and ignores size.y.
  const float iconScale = size.x * 0.9f / ChapterArt::ICON_SIZE.x;
  engine::GameObject& icon = engine::UiFactory::createObject(item.transform(), "iconContainer", kMiddle,
                                                             {0, 22}, ChapterArt::ICON_SIZE);
  icon.transform().setLocalScale({iconScale, iconScale, 1});
  view.iconContainer.reset(&icon.transform());
  engine::TextStyle text = engine::UiSkin::caption(24);
  // The caption starts empty; ILvListChapter::setChapter writes the stage count into it.
  view.textContent.reset(&engine::WidgetKit::label(item.transform(), "textContent", "", text,
                                                   {{0.5f, 0}, {0, 6}, {size.x, 44}}));
  engine::GameObject& lock = engine::WidgetKit::icon(item.transform(), "iconLock", iconSprite(Icon::Padlock),
                                                     {kMiddle, {0, 30}, {size.x * 0.45f, size.x * 0.45f}})
                                 .gameObject();
  // Hidden until setChapter is told that the chapter is locked.
  lock.setActive(false);
  view.iconLock.reset(&lock);
  item.setActive(false);
  return item;
}

engine::GameObject& HomeWidgets::progressionItemTemplate(engine::Transform& parent, engine::Vec2 size) {
  engine::GameObject& item =
      engine::UiFactory::createObject(parent, "itemProgression", kMiddle, {0, 0}, size);
  auto& view = item.addComponent<ILvProgressionChapter>();
  engine::Panel& medal = engine::WidgetKit::panel(item.transform(), "medal",
                                                  engine::UiSkin::button(engine::ButtonColor::Orange, true),
                                                  {kMiddle, {0, 0}, {size.x * 0.86f, size.x * 0.86f}});
  // No clear image is added to this root, unlike the chapter item's, so the medal is made the
  // target for taps.
  medal.raycastTarget = true;
  engine::TextStyle number = engine::UiSkin::caption(size.x * 0.4f);
  view.textChapter.reset(&engine::WidgetKit::label(medal.transform(), "textChapter", "1", number,
                                                   {kMiddle, {0, 4}, {size.x * 0.8f, size.x * 0.6f}}));
  // The claim mark: a chest while the bundle is still to be had, a tick once it is claimed.
  engine::GameObject& node =
      engine::UiFactory::createObject(item.transform(), "nodeClaim", kMiddle, {0, 0}, size);
  // Both marks hang from the node's top right corner and are pulled inwards, so one takes the
  // other's place. For an item 100 wide the chest is 38 square, moved in by 8, and the tick is 32
  // square, moved in by 10.
  engine::GameObject& waiting =
      engine::WidgetKit::icon(node.transform(), "waiting", iconSprite(Icon::ChestGolden),
                              {{1, 1}, {-size.x * 0.08f, -size.x * 0.08f}, {size.x * 0.38f, size.x * 0.38f}})
          .gameObject();
  engine::GameObject& done =
      engine::WidgetKit::icon(node.transform(), "claimed", iconSprite(Icon::Check),
                              {{1, 1}, {-size.x * 0.1f, -size.x * 0.1f}, {size.x * 0.32f, size.x * 0.32f}})
          .gameObject();
  // The positive state means the bundle can still be claimed, so the chest goes there and the tick
  // goes to the negative one.
  auto& claim = node.addComponent<ItemNode>();
  claim.itemPositive.reset(&waiting);
  claim.itemNegative.reset(&done);
  view.nodeClaim.reset(&claim);
  item.setActive(false);
  return item;
}
