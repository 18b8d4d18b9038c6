#pragma once
// One currency slot of the progression rewards' contents: its icon and the amount of the centred
// bundle.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "progress/RewardType.h"

/// A reward slot.
class ILvProgressionReward : public engine::Component {
  ENGINE_COMPONENT(ILvProgressionReward)
 public:
  ILvProgressionReward() = default;
  /// Copies the configuration and reference.
  ILvProgressionReward(const ILvProgressionReward& other)
      : engine::Component(other), rewardType(other.rewardType), textAmount(other.textAmount) {}

  /// The currency of this slot.
  RewardType rewardType = RewardType::Gold;
  /// The amount.
  engine::Handle<engine::Label> textAmount;

  /// Shows `amount`, formatted "#,##0".
  void setAmount(std::int32_t amount);

 protected:
  void remapReferences(const engine::ReferenceMap& map) override { map.remap(textAmount); }
};
