/*
 * Opening only records the requested size and full-screen flag, and succeeds.
 */
#include "engine/platform/NullPlatform.h"

namespace engine {

bool NullPlatform::open(const WindowSettings& settings) {
  state_ = {settings.width, settings.height, settings.fullscreen};
  return true;
}

}  // namespace engine
