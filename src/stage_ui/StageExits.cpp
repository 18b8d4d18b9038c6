/*
 * Carries out the scene changes requested by the stage popups. Leaving for home first checks that
 * the scene exists, so a failed check leaves the popup open. goHome and nextChapter let the
 * transition close the popup through a callback, whereas giveUp closes it beforehand.
 */
#include "stage_ui/StageExits.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "shell/popups/DialogHelper.h"
#include "shell/popups/Popup.h"
#include "shell/scenes/SceneHelper.h"
#include "shell/sound/SoundManager.h"

namespace {

// The returned callback holds a handle, so it does nothing if the popup has gone before the
// transition calls it.
std::function<void()> closing(Popup& popup) {
  engine::Handle<Popup> handle(&popup);
  return [handle] {
    if (Popup* p = handle.get()) p->Close();
  };
}

}  // namespace

bool StageExits::hasHome() {
  if (engine::World::current().scenes().hasScene(std::string(SceneHelper::SN_HOME))) return true;
  engine::logLine("StageExits: the game has no \"Home\" scene yet; the popup stays");
  return false;
}

void StageExits::goHome(Popup& popup) {
  if (!hasHome()) return;
  // The music fades only when the transition was accepted; a refused request leaves it playing.
  if (!SceneHelper::performSceneTransition(SceneHelper::SN_HOME, 0.5f, 0.5f, 0.3f, closing(popup))) return;
  if (SoundManager* sound = SoundManager::instance) sound->fadeOutMusic(0.5f, nullptr);
}

void StageExits::giveUp(Popup& popup) {
  if (!hasHome()) return;
  popup.Close();
  SceneHelper::performSceneTransition(SceneHelper::SN_HOME, 0.5f, 0.5f, 0.3f, nullptr);
}

void StageExits::nextChapter(Popup& popup) {
  if (GameProgress::getIndexOfSelectedChapter() >= GameProgress::UPCOMING_STAGE) {
    DialogHelper::showDialogNewChapterComingSoon();
    return;
  }
  SceneHelper::performSceneTransition(SceneHelper::SN_GAME, 0.5f, 1.0f, 0.3f, closing(popup));
}
