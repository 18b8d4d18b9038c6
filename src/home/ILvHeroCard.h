#pragma once
// One card of a chest's result: the hero's card picture, the cards this chest gives ("x5") and the
// cards now owned against the hero's price ("12/30", or "UNLOCKED" with a golden background once
// the hero is unlocked). The card waits invisible in its row until it flies out of the chest.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "progress/HeroCardReward.h"

/// A card of the chest popup.
class ILvHeroCard : public engine::Component {
  ENGINE_COMPONENT(ILvHeroCard)
 public:
  /// The text of a card whose hero is unlocked.
  static constexpr const char* UNLOCKED = "UNLOCKED";
  /// Seconds of the flight out of the chest.
  static constexpr float FLY_OUT = 0.4f;
  /// Seconds the card hangs in the air before going to its slot.
  static constexpr float HANG = 1.5f;
  /// Seconds the card takes to reach its slot.
  static constexpr float TO_SLOT = 0.5f;

  /// Shown when the hero is unlocked.
  engine::Handle<engine::GameObject> bgUnlocked;
  /// The owned cards: "{0}/{1}" or "UNLOCKED".
  engine::Handle<engine::Label> textOwnedCards;
  /// The cards of this chest: "x{0}".
  engine::Handle<engine::Label> textRewardCards;
  /// Parent of the card picture.
  engine::Handle<engine::Transform> previewHolder;
  /// The owned-cards part.
  engine::Handle<engine::CanvasGroup> groupOwnedCard;
  /// The part that flies.
  engine::Handle<engine::Transform> container;

  /// Fills the card for `reward` (the chest's cards are already counted) and hides it.
  void setData(const HeroCardReward& reward);
  /// Flies the card out of the chest at world point `fromPos`; later cards (`index`) fan out
  /// further right and higher.
  void flyUpFromChest(engine::Vec3 fromPos, int index);
  /// True once the card has settled in its slot with every part shown.
  bool hasArrived() const { return arrived_; }

 protected:
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  bool arrived_ = false;
};
