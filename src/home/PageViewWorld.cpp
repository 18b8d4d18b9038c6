/*
 * Shows the selected chapter on the home screen and leads on to the chapter list, the progression
 * rewards and the game scene. updateUI redraws the page from GameProgress whenever it is enabled,
 * and has to be called again after the selected chapter changes, as PopupListChapter does through
 * instance. It ends by refreshing the badges, which also happens alone once the reward popup has
 * closed.
 */
#include "home/PageViewWorld.h"

#include "engine/core/World.h"
#include "home/ChapterPreviewFullscreen.h"
#include "home/HomePopups.h"
#include "home/PopupListChapter.h"
#include "home/PopupProgressionReward.h"
#include "home/ShopChestView.h"
#include "progress/GameProgress.h"
#include "progress/ProgressionRewardHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/events/PageScrollBarNotificationEvent.h"
#include "shell/popups/DialogHelper.h"
#include "shell/popups/PopupAction.h"
#include "shell/scenes/SceneHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/util/RUtils.h"
#include "shell/util/TransformX.h"
#include "stage_ui/StageUiKit.h"

// These are the same eight handles that remapReferences goes through; a new one belongs in both
// lists.
PageViewWorld::PageViewWorld(const PageViewWorld& other)
    : MenuPageView(other),
      textChapter(other.textChapter),
      textTotalStages(other.textTotalStages),
      textReachChapterIndex(other.textReachChapterIndex),
      chapterPreviewHolder(other.chapterPreviewHolder),
      iconNotiProgressionChest(other.iconNotiProgressionChest),
      buttonPlay(other.buttonPlay),
      buttonProgressChest(other.buttonProgressChest),
      buttonChapterList(other.buttonChapterList) {}

void PageViewWorld::awake() {
  instance = this;
  StageUiKit::bind(buttonPlay, *this, &PageViewWorld::onClickButtonPlay);
  StageUiKit::bind(buttonProgressChest, *this, &PageViewWorld::onClickProgressRewardChest);
  StageUiKit::bind(buttonChapterList, *this, &PageViewWorld::onClickChapterIcon);
}

void PageViewWorld::onEnable() { updateUI(); }

void PageViewWorld::onDestroy() {
  if (instance == this) instance = nullptr;
}

void PageViewWorld::updateUI() {
  const std::int32_t c = GameProgress::selectedChapter;
  if (engine::Transform* holder = chapterPreviewHolder.get()) {
    // The old picture goes before the new one is made, or the pictures would pile up in the
    // holder. Without a prefab for the chapter the holder stays empty.
    Corvel::TransformX::clearAllChildren(*holder);
    if (const engine::GameObject* prefab = ResourceLoader::getPrefabChapterPreviewFull(c)) {
      engine::GameObject& preview = world()->instantiate(*prefab, holder);
      // Each rebuild makes a new preview object, so its button is bound here and not once in
      // awake.
      if (auto* root = preview.getComponent<ChapterPreviewFullscreen>())
        StageUiKit::bind(root->button, *this, &PageViewWorld::onClickChapterIcon);
    }
  }
  if (engine::Label* l = textChapter.get()) l->text = Corvel::RUtils::FormatString("Chapter {0}", c);
  if (engine::Label* l = textTotalStages.get())
    l->text = Corvel::RUtils::FormatString("Total stages:  <size=36><color=#ffffff>{0}</color></size>",
                                           GameProgress::getTotalStages(c));
  // The best stage comes from the overall progress and stays the same whichever chapter is
  // selected.
  if (engine::Label* l = textReachChapterIndex.get())
    l->text =
        Corvel::RUtils::FormatString("Your best:  <size=40><color=#ffffff>{0}</color></size>",
                                     GameProgress::stringifyChapterStageIndex(GameProgress::bestCSIndex));
  refreshIconNotiProgressionChest();
}

void PageViewWorld::refreshIconNotiProgressionChest() {
  const bool waiting = ProgressionRewardHelper::hasUnclaimedReward();
  if (engine::GameObject* badge = iconNotiProgressionChest.get()) badge->setActive(waiting);
  // Both states are sent, true and false, so that a badge also goes out once nothing is waiting.
  // The shop's badge is refreshed here along with the world's.
  PageScrollBarNotificationEvent::trigger(1, waiting);
  PageScrollBarNotificationEvent::trigger(2, ShopChestView::isAnyChestWaiting());
}

void PageViewWorld::onClickChapterIcon() { HomePopups::showPopupListChapter(); }

void PageViewWorld::onClickProgressRewardChest() {
  Popup* popup = HomePopups::showPopupProgressionReward();
  if (!popup) return;
  // The popup may close after this page is gone, so the listener checks a handle. Other actions
  // are ignored, as the badges are refreshed only on closing.
  engine::Handle<PageViewWorld> self(this);
  popup->SetPopupListener([self](PopupAction action) {
    if (action != PopupAction::Closed) return;
    if (PageViewWorld* page = self.get()) page->refreshIconNotiProgressionChest();
  });
}

void PageViewWorld::onClickButtonPlay() {
  // The same as an index of UPCOMING_STAGE or more: if that were 10, index 9 would play and index
  // 10 would bring up the dialog.
  if (GameProgress::getIndexOfSelectedChapter() > GameProgress::UPCOMING_STAGE - 1) {
    DialogHelper::showDialogNewChapterComingSoon();
    return;
  }
  // The music fades only when the transition was accepted; a refused one leaves the page and its
  // music as they are.
  if (!SceneHelper::performSceneTransition(SceneHelper::SN_GAME, 0.5f, 1.5f, 0.5f, nullptr)) return;
  if (SoundManager* sound = SoundManager::instance) sound->fadeOutMusic(0.5f, nullptr);
}

void PageViewWorld::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textChapter);
  map.remap(textTotalStages);
  map.remap(textReachChapterIndex);
  map.remap(chapterPreviewHolder);
  map.remap(iconNotiProgressionChest);
  map.remap(buttonPlay);
  map.remap(buttonProgressChest);
  map.remap(buttonChapterList);
}
