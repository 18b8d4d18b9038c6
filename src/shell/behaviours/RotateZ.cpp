/*
 * Turns about local y, scaled by frame time: 90 means a quarter turn per second.
 */
#include "shell/behaviours/RotateZ.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateZ::update() { transform().rotate({0, speed * engine::Time::deltaTime(), 0}, engine::Space::Self); }
