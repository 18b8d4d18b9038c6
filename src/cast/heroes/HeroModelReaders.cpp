/*
 * Describes the fields of both hero model components in one template and registers each field list
 * under the type name that model files use.
 */
#include "cast/heroes/HeroModelReaders.h"

#include <type_traits>

#include "cast/ComponentFields.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel.h"
#include "cast/heroes/HeroModel2IdleStyle.h"

namespace {

// The fields of a hero model; the two-idle style adds its bow idle after the plain idle.
template <class T>
ComponentFields<T> heroFields() {
  ComponentFields<T> fields;
  fields.animator("animator", &T::animator)
      .part("arrowHolderOnBow", &T::arrowHolderOnBow)
      .parts("weaponSword", &T::weaponSword)
      .parts("weaponBow", &T::weaponBow)
      .animation("animIdle", &T::animIdle);
  // For HeroModel the branch is discarded at compile time, so that class need not have an
  // animIdleWithBow member; a plain runtime test would not compile without one.
  if constexpr (std::is_same_v<T, HeroModel2IdleStyle>)
    fields.animation("animIdleWithBow", &T::animIdleWithBow);
  fields.animation("animAttackBow", &T::animAttackBow)
      .animation("animAttackSword", &T::animAttackSword)
      .animation("animDie", &T::animDie)
      .sound("attackMeleeSound", &T::attackMeleeSound)
      .sound("attackRangedSound", &T::attackRangedSound)
      .sound("deadSound", &T::deadSound)
      .resource("prefabArrow", &T::prefabArrow, "Arrow");
  return fields;
}

}  // namespace

void HeroModelReaders::registerAll() {
  heroFields<HeroModel>().registerAs("HeroModel");
  heroFields<HeroModel2IdleStyle>().registerAs("HeroModel2IdleStyle");
}
