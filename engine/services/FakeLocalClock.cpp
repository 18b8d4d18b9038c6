/*
 * Lends LocalClock a callback that reads this object's time, and removes it on destruction.
 */
#include "engine/services/FakeLocalClock.h"

#include "engine/services/LocalClock.h"

namespace engine {

FakeLocalClock::FakeLocalClock(DateTime start) : now_(start) {
  LocalClock::setSource([this] { return now_; });
}

FakeLocalClock::~FakeLocalClock() { LocalClock::setSource(nullptr); }

}  // namespace engine
