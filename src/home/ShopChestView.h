#pragma once
// The shop's chest section: the golden chest (for a video, a key or gold) and the legendary chest
// (for a key or diamonds), each with the countdown to its next free key. Stored keys are used
// before the free timed key. A chest's price is taken and its cards are rolled and stored in one
// flush of the store before the chest popup shows them, so that nothing paid can be lost.
//
// The countdowns run on the device's local clock: each second the section writes the time left
// since its last refresh, and a second after a countdown reaches zero it refreshes and shows the
// key. A clock moved back makes it refresh at once.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/DateTime.h"
#include "engine/tween/Tween.h"
#include "home/PopupOpenChest.h"
#include "shell/popups/ButtonText.h"
#include "shell/popups/ButtonTextNode.h"
#include "shell/popups/ItemText.h"

/// The chest section of the shop.
class ShopChestView : public engine::Component {
  ENGINE_COMPONENT(ShopChestView)
 public:
  /// Gold price of a golden chest.
  static constexpr std::int32_t GOLDEN_CHEST_PRICE_GOLD = 1500;
  /// Diamond price of a legendary chest.
  static constexpr std::int32_t LEGENDARY_CHEST_PRICE_DIAMOND = 500;
  /// Real seconds between a countdown reaching zero and the refresh.
  static constexpr float REFRESH_DELAY = 1.0f;

  /// Golden chest for a video; greyed when none is left today.
  engine::Handle<ButtonTextNode> buttonGChestAd;
  /// Golden chest for gold; shown when no golden key is available.
  engine::Handle<ButtonText> buttonGChestGold;
  /// Golden chest for a key; shown when a golden key is available.
  engine::Handle<ButtonText> buttonGChestKey;
  /// Legendary chest for diamonds; shown when no legendary key is available.
  engine::Handle<ButtonText> buttonLChestDiamond;
  /// Legendary chest for a key; shown when a legendary key is available.
  engine::Handle<ButtonText> buttonLChestKey;
  /// Countdown to the next free golden key; shown with the gold button.
  engine::Handle<ItemText> itemGKeyCountdown;
  /// Countdown to the next free legendary key; shown with the diamond button.
  engine::Handle<ItemText> itemLKeyCountdown;
  /// Seconds to the next free golden key at the last refresh.
  std::int64_t gKeySecondsLeft = 0;
  /// Seconds to the next free legendary key at the last refresh.
  std::int64_t lKeySecondsLeft = 0;
  /// The local clock at the last refresh.
  engine::DateTime snapshotStartTime;

  /// True when some chest can be opened without paying: a video chest left today, or a stored or
  /// free key of either kind. (Starts a key's timer when it has not started.)
  static bool isAnyChestWaiting();
  /// Reads every button's state, the keys and the countdowns again, and sets the page bar's badge.
  void updateChestUI();
  /// updateChestUI() after REFRESH_DELAY real seconds (one pending refresh at a time).
  void updateChestUIDelayed();
  /// Writes both countdowns from the local clock; the per-second tick.
  void tickCountdown();

  /// A golden chest for a video, when one is left today.
  void onClickButtonGChestAd();
  /// None left today.
  void onClickButtonGChestAdDisabled();
  /// A golden chest for 1,500 gold.
  void onClickButtonGChestGold();
  /// A golden chest for a stored key, else for the free key.
  void onClickButtonGChestKey();
  /// A legendary chest for 500 diamonds.
  void onClickButtonLChestDiamond();
  /// A legendary chest for a stored key, else for the free key.
  void onClickButtonLChestKey();

  /// Runs `pay` and, when it paid, rolls a chest of `kind` and stores its cards, all in one flush;
  /// then opens the chest popup with the cards. False (nothing rolled) when `pay` refused.
  static bool openChest(ChestKind kind, const std::function<bool()>& pay);

 protected:
  /// Binds the buttons.
  void awake() override;
  /// Refreshes, and starts the countdown.
  void onEnable() override;
  /// The countdown's tick, once a second of real time.
  void update() override;
  /// Drops a pending refresh.
  void onDisable() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void writeCountdown(ItemText* item, std::int64_t secondsLeft, double ran, std::string_view format,
                      const char* endedLine);

  float tickTimer_ = 0;
  engine::Tween pendingRefresh_;
};
