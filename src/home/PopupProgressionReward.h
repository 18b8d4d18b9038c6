#pragma once
// The chapter progression rewards: a popup with a snapping carousel of the chapters, the contents
// of the centred chapter's bundle and its claim button. A claim is stored before anything is paid;
// the coins, diamonds and hints then fly one kind after another to the popup's own counters, which
// stand above its backdrop. Every opening reads the progress and the claims again. On the desktop,
// Left and Right move the list and Enter claims.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/ILvProgressionReward.h"
#include "home/ScrollIntProgressionChapterCtrl.h"
#include "shell/popups/ItemNode.h"
#include "shell/popups/Popup.h"

/// The progression rewards popup.
class PopupProgressionReward : public Popup {
  ENGINE_COMPONENT(PopupProgressionReward)
 public:
  PopupProgressionReward() = default;
  /// Copies the configuration and references.
  PopupProgressionReward(const PopupProgressionReward& other);

  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupProgressionReward";
  /// Number of currency slots.
  static constexpr int NUM_SLOTS = 5;
  /// Seconds between two flying kinds.
  static constexpr float FLY_INTERVAL = 1.5f;

  /// Positive: the claim button; negative: the claimed state.
  engine::Handle<ItemNode> nodeClaim;
  /// Positive: the unlocked bundle; negative: the locked one.
  engine::Handle<ItemNode> nodeUnlocked;
  /// The list's item container.
  engine::Handle<engine::Transform> scrollChild;
  /// The carousel.
  engine::Handle<ScrollIntProgressionChapterCtrl> scrollRect;
  /// The locked message.
  engine::Handle<engine::Label> textLocked;
  /// The centred bundle's mission.
  engine::Handle<engine::Label> textMission;
  /// Template of one list item.
  engine::Handle<engine::GameObject> prefabItemChapter;
  /// One slot per currency kind.
  std::array<engine::Handle<ILvProgressionReward>, NUM_SLOTS> rewardItems;
  /// The claim button.
  engine::Handle<engine::Button> buttonClaim;
  /// The close button.
  engine::Handle<engine::Button> buttonClose;
  /// Number of bundles.
  std::int32_t maxItemCount = 0;
  /// Best chapter - 1 at the time of opening.
  std::int32_t maxChapterCleared = 0;
  /// Position of the centred bundle.
  std::int32_t selectingIndex = 0;

  /// Reads the progress and the claims, fills the list and centres the first waiting bundle.
  void OnOpen();
  /// Fills item `index`.
  void UpdateOne(int index, ILvProgressionChapter& one);
  /// Does nothing: the contents stay while the list is dragged.
  void OnBeginDrag() {}
  /// Shows the bundle the list came to rest on.
  void OnScrollEnd(int index, ILvProgressionChapter& one);
  /// Claims and pays the centred bundle.
  void onClickButtonClaim();
  /// World position of the slot of `rewardType` (the popup's own position when none).
  engine::Vec3 getPositionItemReward(RewardType rewardType) const;
  /// Moves the list one bundle back or on.
  void step(int direction);
  /// Stops the list's bounce when closed.
  void onPopupAction(PopupAction action) override;

  /// Opens the popup and its list afresh: the progress is read again at every opening.
  void Open() override;

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  void awake() override;
  /// Joins the back-key stack, sets the list up (once) and allows dragging.
  void onEnable() override;
  /// The keyboard.
  void update() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void layoutSlots();
  bool onTop() const;

  engine::TweenSequence paying_;
  bool configured_ = false;
};
