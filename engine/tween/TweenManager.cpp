#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::update(float deltaTime, float unscaledDeltaTime) {
  (void)deltaTime;
  (void)unscaledDeltaTime;
}

}  // namespace engine
