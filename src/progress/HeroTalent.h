#pragma once
// One permanent bonus of a hero.

#include "progress/TalentId.h"

/// A talent: `Gold` adds `value` percent to every stage's gold, `Duration` adds `value` seconds to
/// every countdown.
struct HeroTalent {
  /// Which bonus.
  TalentId talentId = TalentId::Gold;
  /// Percent of gold, or seconds of countdown.
  float value = 0;

  /// Both values in declaration order.
  HeroTalent(TalentId talentId_, float value_) : talentId(talentId_), value(value_) {}
  /// A gold talent of `value` percent.
  static HeroTalent gold(float value) { return HeroTalent(TalentId::Gold, value); }
  /// A duration talent of `value` seconds.
  static HeroTalent duration(float value) { return HeroTalent(TalentId::Duration, value); }
  bool operator==(const HeroTalent&) const = default;
};
