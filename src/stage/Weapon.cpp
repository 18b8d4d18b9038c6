/*
 * Passes `stars` to the inherited star row as the pickup awakes.
 */
#include "stage/Weapon.h"

void Weapon::awake() { setStars(stars); }
