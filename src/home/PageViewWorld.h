#pragma once
// The world page: the selected chapter's title, its number of stages, the best stage reached and a
// full-screen picture of the chapter. Tapping the picture (or the map button) opens the chapter
// list; the chest button opens the chapter progression rewards and carries a badge while one is
// waiting; Play enters the game scene with the selected chapter, or says that the chapter is
// coming soon.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/MenuPageView.h"

/// The world page; reached through `instance`.
class PageViewWorld : public MenuPageView {
  ENGINE_COMPONENT(PageViewWorld)
 public:
  PageViewWorld() = default;
  /// Copies the references.
  PageViewWorld(const PageViewWorld& other);

  /// The live page, or nullptr.
  static inline PageViewWorld* instance = nullptr;

  /// The selected chapter's title.
  engine::Handle<engine::Label> textChapter;
  /// Its number of stages.
  engine::Handle<engine::Label> textTotalStages;
  /// The best stage reached.
  engine::Handle<engine::Label> textReachChapterIndex;
  /// Parent of the chapter's picture.
  engine::Handle<engine::Transform> chapterPreviewHolder;
  /// Badge on the progression-chest button.
  engine::Handle<engine::GameObject> iconNotiProgressionChest;
  /// Play.
  engine::Handle<engine::Button> buttonPlay;
  /// Opens the progression rewards.
  engine::Handle<engine::Button> buttonProgressChest;
  /// Opens the chapter list.
  engine::Handle<engine::Button> buttonChapterList;

  /// Rebuilds the texts and the picture of the selected chapter, and the badges.
  void updateUI();
  /// Sets the chest badge and the page bar's badges of the world and shop pages.
  void refreshIconNotiProgressionChest();
  /// Opens the chapter list.
  void onClickChapterIcon();
  /// Opens the progression rewards; their closing refreshes the badges.
  void onClickProgressRewardChest();
  /// To the game scene with the selected chapter, or the coming-soon dialog.
  void onClickButtonPlay();
  /// The selected chapter changed.
  void onUpdateSelectedChapter() { updateUI(); }

 protected:
  /// Becomes the instance and binds the buttons.
  void awake() override;
  /// Rebuilds the page.
  void onEnable() override;
  /// Lets go of `instance`.
  void onDestroy() override;
  void remapReferences(const engine::ReferenceMap& map) override;
};
