#include "stage_ui/SwipeTutorial.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetKit.h"
#include "shell/art/IconAtlas.h"

namespace {

struct Way {
  engine::Vec2 direction;
  float arrowTurn;  // degrees from the arrow's own rightward direction
};

constexpr Way kWays[] = {{{0, 1}, 90}, {{1, 0}, 0}, {{0, -1}, -90}, {{-1, 0}, 180}};

}  // namespace

void SwipeTutorial::start() {
  engine::RectTransform* f = finger.get();
  if (!f) return;
  engine::Handle<engine::RectTransform> tip(f);
  engine::Handle<engine::RectTransform> pointer(arrow);
  auto seq = engine::tweens().sequence();
  for (const Way& way : kWays) {
    seq.appendCallback([tip, pointer, way] {
      if (engine::RectTransform* t = tip.get()) t->setAnchoredPosition({0, 0});
      if (engine::RectTransform* a = pointer.get()) {
        a->setAnchoredPosition(way.direction * (SWIPE_DISTANCE * 0.5f));
        a->setLocalEulerAngles({0, 0, way.arrowTurn});
      }
    });
    seq.append(engine::doAnchorPos(*f, way.direction * SWIPE_DISTANCE, SWIPE_DURATION)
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
  // The words sit in the gap between the progress bar and the board.
  engine::Panel& plate =
      engine::WidgetKit::panel(t, "plate", engine::UiSkin::pill(), {{0.5f, 0.5f}, {0, 420}, {600, 100}});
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
