/*
 * Paces a loop by moving the deadline on by one period from the last deadline, not from now, so a
 * slightly late frame shortens the next sleep and the average rate holds.
 */
#include "engine/platform/FrameLimiter.h"

#include <thread>

namespace engine {

void FrameLimiter::wait(int framesPerSecond) {
  if (framesPerSecond <= 0) {
    started_ = false;
    return;
  }
  auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  Clock::time_point now = Clock::now();
  if (!started_ || now - next_ > period) {
    next_ = now + period;
    started_ = true;
  } else {
    next_ += period;
  }
  std::this_thread::sleep_until(next_);
}

}  // namespace engine
