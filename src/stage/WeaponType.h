#pragma once
// The hero's two weapons. The enumeration itself lives with the board format, which reads weapon
// pickups and chapter start weapons from files; game code includes it from here.

#include "stage/board/WeaponType.h"
