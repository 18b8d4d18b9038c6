/*
 * Chooses the idle from currentWeapon, which useWeapon() sets before calling here.
 */
#include "cast/heroes/HeroModel2IdleStyle.h"

void HeroModel2IdleStyle::playAnimationIdle() {
  playAnimation(currentWeapon == WeaponType::Bow ? animIdleWithBow : animIdle, nullptr, -1);
}
