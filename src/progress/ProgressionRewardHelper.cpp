/*
 * Keeps a fixed table of chapter bundles and one stored claim flag per bundle, tied together by
 * the bundle's position. Whether a bundle is earned is worked out from the best chapter on each
 * call; only the claim is stored. Marking a claim neither pays the bundle nor checks that it is
 * earned.
 */
#include "progress/ProgressionRewardHelper.h"

#include "engine/prefs/Prefs.h"
#include "progress/GameProgress.h"

const std::vector<ProgressionReward>& ProgressionRewardHelper::listRewards() {
  // The position is part of the stored key, so inserting or reordering entries would attach
  // existing claims to other bundles.
  static const std::vector<ProgressionReward> list = {
      {1, {Reward::gold(500), Reward::keyGold(1), Reward::hint(1)}},
      {2, {Reward::gold(500), Reward::diamond(10)}},
      {3, {Reward::gold(500), Reward::diamond(15)}},
      {4, {Reward::gold(500), Reward::diamond(20), Reward::keyGold(1)}},
      {5, {Reward::gold(500), Reward::diamond(25)}},
      {6, {Reward::gold(500), Reward::diamond(30)}},
      {7, {Reward::gold(1000), Reward::diamond(30), Reward::hint(1)}},
      {8, {Reward::gold(1000), Reward::diamond(30), Reward::keyGold(1)}},
      {9, {Reward::gold(1000), Reward::diamond(40)}},
      {10, {Reward::gold(1000), Reward::diamond(50), Reward::hint(1), Reward::keyLegend(1)}},
  };
  return list;
}

std::int32_t ProgressionRewardHelper::count() { return static_cast<std::int32_t>(listRewards().size()); }

bool ProgressionRewardHelper::isValidIndex(std::int32_t index) { return index >= 0 && index < count(); }

std::int32_t ProgressionRewardHelper::getChapterFromRewardIndex(std::int32_t index) {
  return isValidIndex(index) ? listRewards()[static_cast<std::size_t>(index)].chapter : 0;
}

std::string ProgressionRewardHelper::keyOf(std::int32_t index) {
  return "claimed_progression_reward_" + std::to_string(index);
}

bool ProgressionRewardHelper::isClaimedReward(std::int32_t index) {
  return engine::Prefs::GetInt(keyOf(index), 0) > 0;
}

void ProgressionRewardHelper::setClaimedReward(std::int32_t index) {
  if (!isValidIndex(index)) return;
  engine::Prefs::SetInt(keyOf(index), 1);
  engine::Prefs::Save();
}

bool ProgressionRewardHelper::isEarned(std::int32_t index) {
  // With a best chapter of 4, positions 0 to 2 (chapters 1 to 3) are earned. The index check must
  // stay: the chapter 0 given outside the list would otherwise count as cleared.
  return isValidIndex(index) &&
         getChapterFromRewardIndex(index) < GameProgress::getChapter(GameProgress::bestCSIndex);
}

bool ProgressionRewardHelper::hasUnclaimedReward() {
  for (std::int32_t i = 0; i < count(); ++i)
    if (isEarned(i) && !isClaimedReward(i)) return true;
  return false;
}
