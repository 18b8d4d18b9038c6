/*
 * Builds the loader scene and runs the loading screen until the home scene takes over. install
 * registers build, which creates the start-up object, the global canvas and the screen, then
 * switches the screen on. From there loading lights the pips and requests the home scene, while
 * update fills the bar from its own clock. The unload listener set in awake starts fadeOut, which
 * ends by destroying the screen.
 */
#include "home/LoadingScene.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetKit.h"
#include "home/HomeLook.h"
#include "home/InitScript.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/scenes/SceneHelper.h"

namespace {

using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr int kPips = 8;

}  // namespace

LoadingScene::LoadingScene(const LoadingScene& other)
    : engine::Component(other),
      rootCanvas(other.rootCanvas),
      objectsToLoad(other.objectsToLoad),
      barFill(other.barFill) {}

float LoadingScene::loadingSeconds(int objectCount) {
  // A negative number of objects counts as none, and the total is raised to the minimum: 8 objects
  // give 0.8 s, so 2 s, while 30 give 3 s.
  const float shown = PER_OBJECT * static_cast<float>(std::max(0, objectCount));
  return shown < MIN_SHOWN ? MIN_SHOWN : shown;
}

void LoadingScene::install(engine::World& world) {
  world.scenes().registerScene(std::string(NAME), [](engine::World& w) { build(w); });
}

void LoadingScene::build(engine::World& world) {
  world.createObject("InitScript").addComponent<InitScript>();
  CanvasGlobal::create(world);

  engine::Canvas& canvas =
      engine::UiFactory::createCanvas(world, "LoadingScreen", SORTING_ORDER, engine::CanvasMode::Screen);
  engine::GameObject& root = canvas.gameObject();
  // Inactive while it is put together; the last line of build turns it on, once the loader has its
  // references and pips.
  root.setActive(false);
  auto& group = root.addComponent<engine::CanvasGroup>();
  engine::Transform& t = root.transform();
  HomeLook::backdrop(t, HomeLook::LOADER_SKY_TOP, HomeLook::LOADER_SKY_TOP);
  // A board's worth of tiles glows faintly behind the title.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      engine::PanelStyle tile;
      tile.fill = (row + col) % 2 ? engine::Color(1, 1, 1, 0.06f) : engine::Color(1, 1, 1, 0.11f);
      tile.radius = 18;
      // Centres the grid on column and row 1.5, so x runs -255, -85, 85, 255, and 160-unit tiles
      // on a 170 step leave gaps of 10.
      const Vec2 at{(static_cast<float>(col) - 1.5f) * 170, (static_cast<float>(row) - 1.5f) * 170 + 280};
      engine::WidgetKit::panel(t, "tile", tile, {kMiddle, at, {160, 160}}).raycastTarget = false;
    }
  HomeLook::titleLogo(t, {0, 260});

  engine::Panel& track =
      engine::WidgetKit::panel(t, "barTrack", engine::UiSkin::track(), {{0.5f, 0.5f}, {0, -420}, {720, 44}});
  track.raycastTarget = false;
  // Starts with no width at the track's left edge; update widens it.
  engine::Panel& fill = engine::WidgetKit::panel(track.transform(), "barFill", engine::UiSkin::trackFill(),
                                                 {{0, 0.5f}, {0, 0}, {0, 44}});
  fill.raycastTarget = false;
  engine::TextStyle caption = engine::UiSkin::caption(46);
  engine::WidgetKit::label(t, "textLoading", "Loading...", caption, {kMiddle, {0, -340}, {720, 70}});

  auto& loader = root.addComponent<LoadingScene>();
  loader.rootCanvas.reset(&group);
  loader.barFill.reset(&fill.rectTransform());
  // The pips under the bar light up one by one as the loading goes on.
  for (int i = 0; i < kPips; ++i) {
    // Eight pips 70 apart sit evenly about the middle, from -245 to 245.
    const float x = (static_cast<float>(i) - (kPips - 1) * 0.5f) * 70;
    engine::Panel& pip = engine::WidgetKit::panel(t, "pip" + std::to_string(i), engine::UiSkin::knob(),
                                                  {kMiddle, {x, -510}, {34, 34}});
    pip.raycastTarget = false;
    pip.gameObject().setActive(false);
    loader.objectsToLoad.emplace_back(&pip.gameObject());
  }
  root.setActive(true);
}

void LoadingScene::awake() {
  if (engine::World* w = world()) {
    w->keepAcrossScenes(gameObject());
    engine::Handle<LoadingScene> self(this);
    // The listener holds a handle instead of the bare pointer, so a call after this object is gone
    // does nothing; unloads of other scenes are ignored.
    unloadListener_ = w->scenes().addUnloadedListener([self](const std::string& name) {
      if (LoadingScene* s = self.get(); s && name == NAME) s->fadeOut();
    });
  }
}

void LoadingScene::start() { startSequence(loading()); }

engine::Sequence LoadingScene::loading() {
  float counter = 0;
  for (auto& object : objectsToLoad) {
    if (engine::GameObject* go = object.get()) go->setActive(true);
    counter += PER_OBJECT;
    co_await engine::waitSeconds(PER_OBJECT);
  }
  // Tops up what the pips took: 8 of them use 0.8 s, so 1.2 s remain.
  if (counter < MIN_SHOWN) co_await engine::waitSeconds(MIN_SHOWN - counter);
  world()->scenes().loadSceneAsync(std::string(SceneHelper::SN_HOME));
}

void LoadingScene::update() {
  if (fading_) return;
  shown_ += engine::Time::deltaTime();
  if (engine::RectTransform* fill = barFill.get()) {
    // The divisor is at least 2 s, so an empty object list cannot cause a division by zero; 0.5 s
    // of 2 s on a 720 wide track gives 180.
    const float share =
        std::clamp(shown_ / loadingSeconds(static_cast<int>(objectsToLoad.size())), 0.0f, 1.0f);
    const float width = fill->parentRect() ? fill->parentRect()->rect().w : 0;
    fill->setSizeDelta({width * share, fill->sizeDelta().y});
  }
}

void LoadingScene::fadeOut() {
  // A second call would otherwise start another fade on the same group.
  if (fading_) return;
  fading_ = true;
  engine::CanvasGroup* group = rootCanvas.get();
  if (!group) {
    engine::destroy(gameObject());
    return;
  }
  // The home screen takes the pointer at once; the loading screen only shows through.
  group->blocksPointer = false;
  engine::Handle<engine::GameObject> self(&gameObject());
  engine::doFade(*group, 0, FADE_OUT).onComplete([self] {
    if (engine::GameObject* go = self.get()) engine::destroy(*go);
  });
}

void LoadingScene::onDestroy() {
  // 0 stands for no listener, as when awake found no world.
  if (unloadListener_ != 0)
    if (engine::World* w = world()) w->scenes().removeListener(unloadListener_);
  unloadListener_ = 0;
}

void LoadingScene::remapReferences(const engine::ReferenceMap& map) {
  map.remap(rootCanvas);
  map.remap(barFill);
  for (auto& object : objectsToLoad) map.remap(object);
}
