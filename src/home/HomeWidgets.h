#pragma once
// Builders of the home screens' composite widgets: the clipped carousel viewport with its content
// and item container, and the item templates of the chapter list and the progression rewards.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "home/ScrollIntCtrlBase.h"

/// Home widget builders; static only.
class HomeWidgets {
 public:
  HomeWidgets() = delete;

  /// A carousel's parts.
  struct Carousel {
    ScrollIntCtrlBase* control = nullptr;
    engine::Transform* child = nullptr;  // the item container
  };

  /// A clipped horizontal carousel with control T, centred at `centre` of `parent`, sized `size`.
  template <class T>
  static Carousel carousel(engine::Transform& parent, std::string name, engine::Vec2 centre,
                           engine::Vec2 size) {
    engine::GameObject& go =
        engine::UiFactory::createObject(parent, std::move(name), {0.5f, 0.5f}, centre, size);
    // A clear image makes the whole row draggable, gaps included.
    go.addComponent<engine::UiImage>().color = engine::Color::clear();
    go.addComponent<engine::ClipMask>();
    engine::GameObject& content = engine::UiFactory::createObject(go.transform(), "content");
    engine::RectTransform& rt = engine::UiFactory::rectOf(content);
    rt.setAnchors({0, 0}, {0, 1});
    rt.setPivot({0, 0.5f});
    rt.setSizeDelta({size.x, 0});
    rt.setAnchoredPosition({0, 0});
    // The items are placed from the content's left edge, whatever its width.
    engine::GameObject& child =
        engine::UiFactory::createObject(content.transform(), "items", {0, 0.5f}, {0, 0}, {size.x, size.y});
    auto& control = go.addComponent<T>();
    control.horizontal = true;
    control.vertical = false;
    control.content.reset(&rt);
    control.mScrollChild.reset(&child.transform());
    return {&control, &child.transform()};
  }

  /// The inactive template of a chapter list item (ILvListChapter), sized `size`, under `parent`.
  static engine::GameObject& chapterItemTemplate(engine::Transform& parent, engine::Vec2 size);
  /// The inactive template of a progression reward item (ILvProgressionChapter), under `parent`.
  static engine::GameObject& progressionItemTemplate(engine::Transform& parent, engine::Vec2 size);
};
