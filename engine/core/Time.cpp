/*
 * Forwards each static call to the clock of the current world. Nothing is cached here, so results
 * follow whichever world is current, and the setters write straight into its clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::deltaTime() { return World::current().clock().deltaTime; }
float Time::unscaledDeltaTime() { return World::current().clock().unscaledDeltaTime; }
double Time::time() { return World::current().clock().time; }
double Time::realtimeSinceStartup() { return World::current().clock().realtimeSinceStartup; }
long long Time::frameCount() { return World::current().clock().frameCount; }
float Time::timeScale() { return World::current().clock().timeScale; }
// A negative scale is stored as 0, which freezes game time.
void Time::setTimeScale(float scale) { World::current().clock().timeScale = scale < 0 ? 0 : scale; }
int Time::targetFrameRate() { return World::current().clock().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { World::current().clock().targetFrameRate = fps; }

}  // namespace engine
