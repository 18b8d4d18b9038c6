#pragma once
// The fixed record of one hero.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "progress/HeroPricingStyle.h"
#include "progress/HeroTalent.h"

/// A hero: its stable id (also its asset name and part of its stored keys), display name, how it is
/// obtained, price, chest drop weight and talents.
struct HeroInfo {
  /// Stable id: the asset name of the model and card, and part of the stored keys.
  std::string id;
  /// Display name.
  std::string name;
  /// How the hero is obtained.
  HeroPricingStyle pricingStyle = HeroPricingStyle::Free;
  /// Cards needed (Card), diamonds needed (Diamond), or 0 (Free).
  std::int32_t priceValue = 0;
  /// Base weight of the hero's cards in chest drops.
  float dropWeight = 0;
  /// The talents, Gold first.
  std::vector<HeroTalent> talents;

  /// The values in declaration order; the talents are copied into a list of the hero's own.
  HeroInfo(std::string id_, std::string name_, HeroPricingStyle pricingStyle_, std::int32_t priceValue_,
           float dropWeight_, std::initializer_list<HeroTalent> talents_)
      : id(std::move(id_)),
        name(std::move(name_)),
        pricingStyle(pricingStyle_),
        priceValue(priceValue_),
        dropWeight(dropWeight_),
        talents(talents_) {}
};
