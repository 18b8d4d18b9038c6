#include "stage_ui/SwipeTutorial.h"

#include <iterator>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetKit.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "shell/art/IconAtlas.h"

namespace {

using Way = SwipeTutorial::Way;

// In the order of the hint's directions: up, down, left, right.
constexpr Way kWays[] = {{{0, 1}, 90}, {{0, -1}, -90}, {{-1, 0}, 180}, {{1, 0}, 0}};

}  // namespace

std::vector<SwipeTutorial::Way> SwipeTutorial::waysToShow() {
  // The stage's first hint step is the swipe its message asks for: show only that one, so the
  // finger never contradicts the words. Without a hint, every way in turn.
  const HintController* hint = HintController::instance;
  const HintStep* first = hint && !hint->listSteps.empty() ? hint->listSteps.front().get() : nullptr;
  const int way = first ? static_cast<int>(first->actionBefore.forward) : -1;
  if (way < 0 || way >= static_cast<int>(std::size(kWays)))
    return std::vector<Way>(std::begin(kWays), std::end(kWays));
  return {kWays[way]};
}

void SwipeTutorial::start() {
  engine::RectTransform* f = finger.get();
  if (!f) return;
  engine::Handle<engine::RectTransform> tip(f);
  engine::Handle<engine::RectTransform> pointer(arrow);
  auto seq = engine::tweens().sequence();
  for (const Way& way : waysToShow()) {
    // The finger swipes in a lane beside the middle of the board, so it does not hide the hero's
    // path and the marker at its end: right of the middle for an upward or downward swipe, below it
    // for a sideways one.
    const engine::Vec2 lane = way.direction.x == 0 ? engine::Vec2{LANE_OFFSET, -SWIPE_DISTANCE * 0.5f}
                                                   : engine::Vec2{0, -LANE_OFFSET * 1.4f};
    const engine::Vec2 from = lane - way.direction * (SWIPE_DISTANCE * 0.5f);
    seq.appendCallback([tip, pointer, way, from, lane] {
      if (engine::RectTransform* t = tip.get()) t->setAnchoredPosition(from);
      if (engine::RectTransform* a = pointer.get()) {
        a->setAnchoredPosition(lane);
        a->setLocalEulerAngles({0, 0, way.arrowTurn});
      }
    });
    seq.append(engine::doAnchorPos(*f, from + way.direction * SWIPE_DISTANCE, SWIPE_DURATION)
                   .setEase(engine::Ease::InOutSine));
    seq.appendInterval(SWIPE_PAUSE);
  }
  seq.setLoops(-1, engine::LoopType::Restart).setLink(gameObject());
}

void SwipeTutorial::remapReferences(const engine::ReferenceMap& map) {
  map.remap(finger);
  map.remap(arrow);
}

std::unique_ptr<engine::GameObject> SwipeTutorial::buildTemplate() {
  auto root = engine::GameObject::createDetachedWith<engine::RectTransform>("SwipeTutorial");
  root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*root).stretchToParent();
  auto& group = root->addComponent<engine::CanvasGroup>();
  group.blocksPointer = false;
  engine::Transform& t = root->transform();
  // The words sit low on the board, clear of the chapter banner above it and of the finger's lane.
  engine::Panel& plate =
      engine::WidgetKit::panel(t, "plate", engine::UiSkin::pill(), {{0.5f, 0.5f}, {0, PLATE_Y}, {600, 100}});
  plate.raycastTarget = false;
  engine::WidgetKit::label(plate.transform(), "text", "Swipe to move", engine::UiSkin::caption(54),
                           {{0.5f, 0.5f}, {0, 2}, {560, 86}});
  engine::UiImage& way =
      engine::WidgetKit::icon(t, "arrow", iconSprite(Icon::ArrowRight), {{0.5f, 0.5f}, {0, 0}, {140, 140}});
  way.color = engine::Color(1, 1, 1, 0.5f);
  // The fingertip: a white disc in a soft ring.
  engine::PanelStyle tip;
  tip.fill = engine::Color(1, 1, 1, 0.9f);
  tip.border = engine::Color(1, 1, 1, 0.35f);
  tip.borderWidth = 14;
  tip.radius = 999;
  tip.shadow = engine::Color(0, 0, 0, 0.3f);
  tip.shadowOffset = {0, -8};
  engine::Panel& fingertip = engine::WidgetKit::panel(t, "finger", tip, {{0.5f, 0.5f}, {0, 0}, {100, 100}});
  fingertip.raycastTarget = false;
  auto& tutorial = root->addComponent<SwipeTutorial>();
  tutorial.finger.reset(&fingertip.rectTransform());
  tutorial.arrow.reset(&way.rectTransform());
  return root;
}
