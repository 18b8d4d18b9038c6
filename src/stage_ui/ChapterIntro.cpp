/*
 * Builds the banner template and runs its short life. buildTemplate makes a canvas group, a ribbon
 * and a title and wires them to the component. A copy's awake queues both fades at once, and the
 * end of the second destroys the object, so its creator need not remove it. setChapter replaces
 * the placeholder title.
 */
#include "stage_ui/ChapterIntro.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetKit.h"
#include "shell/util/RUtils.h"

void ChapterIntro::awake() {
  if (!group) group.reset(gameObject().getComponent<engine::CanvasGroup>());
  engine::CanvasGroup* g = group.get();
  // The group is needed for the removal too: the destroy call hangs on the second fade.
  if (!g) return;
  g->alpha = 0;
  engine::doFade(*g, 1.0f, FADE_IN).setEase(engine::Ease::Linear).setLink(gameObject());
  engine::Handle<engine::GameObject> self(&gameObject());
  // Queued along with the fade-in but held back for 2.0 s; the fade-in is over at 0.2 s, so the
  // two do not compete for alpha.
  engine::doFade(*g, 0.0f, FADE_OUT)
      .setEase(engine::Ease::Linear)
      .setDelay(FADE_OUT_DELAY)
      .setLink(gameObject())
      .onComplete([self] {
        if (engine::GameObject* banner = self.get()) engine::destroy(*banner);
      });
}

void ChapterIntro::setChapter(std::int32_t chapter) {
  if (engine::Label* l = textChapter.get()) l->setText(Corvel::RUtils::FormatString("Chapter {0}", chapter));
}

void ChapterIntro::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textChapter);
  map.remap(group);
}

std::unique_ptr<engine::GameObject> ChapterIntro::buildTemplate() {
  auto root = engine::GameObject::createDetachedWith<engine::RectTransform>("ChapterIntro");
  root->setLayer(engine::Layer::UI);
  // The banner lies over the chapter ribbon and the progress bar, which say the same thing in
  // small, and ends above the play band: the board's pieces and the stage's message stay in view.
  engine::UiFactory::rectOf(*root).place({0.5f, 1}, {0, -TOP_GAP}, SIZE);
  auto& group = root->addComponent<engine::CanvasGroup>();
  group.blocksPointer = false;
  engine::Panel& band = engine::WidgetKit::panel(root->transform(), "ribbon", engine::UiSkin::ribbon(),
                                                 {{0.5f, 0.5f}, {0, 0}, SIZE});
  band.raycastTarget = false;
  engine::Label& title =
      engine::WidgetKit::label(band.transform(), "textChapter", "Chapter 1", engine::UiSkin::caption(104),
                               {{0.5f, 0.5f}, {0, 8}, {SIZE.x - 60, SIZE.y - 30}});
  auto& intro = root->addComponent<ChapterIntro>();
  // awake can find a missing group but not a missing label, so this link has to be set here.
  intro.textChapter.reset(&title);
  intro.group.reset(&group);
  return root;
}
