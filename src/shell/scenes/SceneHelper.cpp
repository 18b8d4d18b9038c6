/*
 * Changes scenes through a coroutine that the global canvas runs, with one shared handle telling
 * whether a change is under way. A request is refused while that handle runs. Otherwise it starts
 * the coroutine and stores the new handle, or loads directly when there is no canvas.
 */
#include "shell/scenes/SceneHelper.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/popups/CanvasGlobal.h"

namespace {

engine::SequenceHandle& running() {
  static engine::SequenceHandle handle;
  return handle;
}

engine::Sequence transition(engine::Handle<engine::CanvasGroup> cover, std::string scene, float fadeIn,
                            float stay, float fadeOut, std::function<void()> onSwitch) {
  if (cover) {
    cover->alpha = 0;
    cover->gameObject().transform().setAsLastSibling();
    cover->gameObject().setActive(true);
  }
  // A zero duration skips the loop, so timer / fadeIn never divides by zero.
  float timer = 0;
  while (timer < fadeIn) {
    timer += engine::Time::deltaTime();
    // The cover is tested again after each wait, as its object may be gone by then; the scene
    // change goes on without it.
    if (cover) cover->alpha = std::min(1.0f, timer / fadeIn);
    co_await engine::nextFrame();
  }
  if (cover) cover->alpha = 1;
  co_await engine::waitSeconds(stay);
  // Runs behind the opaque cover, while the old scene is still loaded.
  if (onSwitch) onSwitch();
  engine::World::current().scenes().loadScene(scene);
  // The load takes effect at the end of this frame; the cover stays until the new scene is in.
  co_await engine::nextFrame();
  timer = fadeOut;
  while (timer > 0) {
    timer -= engine::Time::deltaTime();
    if (cover) cover->alpha = std::max(0.0f, timer / fadeOut);
    co_await engine::nextFrame();
  }
  if (cover) {
    cover->alpha = 0;
    cover->gameObject().setActive(false);
  }
}

}  // namespace

bool SceneHelper::isSwitching() { return running().isRunning(); }

bool SceneHelper::performSceneTransition(std::string_view scene, float fadeInDuration, float stayDuration,
                                         float fadeOutDuration, std::function<void()> onSwitch) {
  if (isSwitching()) {
    engine::logLine("SceneHelper: a scene change is running; \"" + std::string(scene) + "\" is ignored");
    return false;
  }
  CanvasGlobal* canvas = CanvasGlobal::instance;
  if (!canvas) {
    if (onSwitch) onSwitch();
    engine::World::current().scenes().loadScene(std::string(scene));
    return true;
  }
  // The scene name is copied into the coroutine because the caller's view may end before the load
  // reads it.
  running() =
      canvas->startSequence(transition(canvas->groupSceneTransition, std::string(scene), fadeInDuration,
                                       stayDuration, fadeOutDuration, std::move(onSwitch)));
  return true;
}
