#pragma once
// The chapter list: a popup with a snapping carousel of every chapter. The centred chapter's title
// shows above the list (it shrinks away while the list is dragged); an unlocked chapter other than
// the selected one can be selected, a locked one says which chapter to clear first. Every opening
// reads the progress again, so a chapter cleared since the last opening shows unlocked. On the
// desktop, Left and Right move the list and Enter selects.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/ScrollIntListChapterCtrl.h"
#include "shell/popups/ItemNode.h"
#include "shell/popups/Popup.h"

/// The chapter list popup; reached through `instance`.
class PopupListChapter : public Popup {
  ENGINE_COMPONENT(PopupListChapter)
 public:
  PopupListChapter() = default;
  /// Copies the configuration and references.
  PopupListChapter(const PopupListChapter& other);

  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupListChapter";
  /// Seconds the title takes to grow or shrink.
  static constexpr float TITLE_DURATION = 0.2f;

  /// The live popup, or nullptr.
  static inline PopupListChapter* instance = nullptr;

  /// The title group above the list.
  engine::Handle<engine::Transform> groupTitle;
  /// Positive: the select button; negative: the mark of the chapter already selected.
  engine::Handle<ItemNode> nodeSelect;
  /// Positive: the unlocked state (holding nodeSelect); negative: the locked state.
  engine::Handle<ItemNode> nodeUnlock;
  /// The list's item container.
  engine::Handle<engine::Transform> scrollChild;
  /// The carousel.
  engine::Handle<ScrollIntListChapterCtrl> scrollRect;
  /// Why the centred chapter is locked.
  engine::Handle<engine::Label> textLocked;
  /// Title of the centred chapter.
  engine::Handle<engine::Label> textTitle;
  /// Template of one item.
  engine::Handle<engine::GameObject> prefabItem;
  /// The select button.
  engine::Handle<engine::Button> buttonSelect;
  /// The close button.
  engine::Handle<engine::Button> buttonClose;
  /// The arrows beside the list.
  engine::Handle<engine::Button> buttonPrevious, buttonNext;
  /// Number of chapters in the list.
  std::int32_t maxChapter = 0;
  /// Highest unlocked chapter.
  std::int32_t maxChapterUnlocked = 0;
  /// Chapter now centred (from 1).
  std::int32_t selectingChapter = 1;

  /// Reads the progress, fills the list and centres the selected chapter.
  void OnOpen();
  /// Fills item `index`.
  void UpdateOne(int index, ILvListChapter& one);
  /// Shrinks the title while the list is dragged.
  void OnBeginDrag();
  /// Shows the chapter the list came to rest on.
  void OnScrollEnd(int index, ILvListChapter& one);
  /// Grows the title back.
  void showGroupTitle();
  /// Shrinks the title away.
  void hideGroupTitle();
  /// Selects the centred chapter.
  void onClickButtonSelect();
  /// Stores `chapter` as selected, rebuilds the world page and closes.
  void onSelectChapter(std::int32_t chapter);
  /// Moves the list one chapter back or on.
  void step(int direction);
  /// Stops the list's bounce when closed.
  void onPopupAction(PopupAction action) override;

  /// Opens the popup and its list afresh: the progress is read again at every opening.
  void Open() override;

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  void awake() override;
  /// Joins the back-key stack and sets the list up (once).
  void onEnable() override;
  /// The keyboard.
  void update() override;
  void onDestroy() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void scaleTitle(float to);
  bool onTop() const;

  engine::Tween titleTween_;
  bool configured_ = false;
};
