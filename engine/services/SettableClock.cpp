/*
 * Shows an anchor instant plus the time elapsed since that anchor was taken. Starting, moving the
 * clock or swapping the source of a running clock sets a new anchor, and reading it changes
 * nothing. The state is shared by the whole process and has no lock of its own.
 */
#include "engine/services/SettableClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/services/LocalClock.h"

namespace engine {

namespace {

struct State {
  bool running = false;
  SettableClock::Elapsed elapsed;
  double elapsedAtAnchor = 0;
  std::int64_t anchorMs = 0;  // the instant shown when the elapsed source read elapsedAtAnchor
};

State& state() {
  static State s;
  return s;
}

double readElapsed() {
  const State& s = state();
  if (s.elapsed) return s.elapsed();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Rounds down where plain division rounds towards zero. For -1 ms this gives second -1, leaving a
// millisecond part of 999 rather than a negative one.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t shownMs() {
  const State& s = state();
  // Elapsed time never runs backwards on this clock: a source that resets reads as no time.
  const double ran = std::max(0.0, readElapsed() - s.elapsedAtAnchor);
  // With an anchor of 5000 ms taken at 10.0 s, a reading of 12.5 s shows 7500 ms.
  return s.anchorMs + std::llround(ran * 1000.0);
}

DateTime localOf(std::int64_t ms) {
  const std::int64_t seconds = floorDiv(ms, 1000);
  return LocalClock::fromUnixSeconds(seconds, static_cast<int>(ms - seconds * 1000));
}

std::int64_t instantOf(const DateTime& local) {
  return LocalClock::toUnixSeconds(local) * 1000 + local.millisecond();
}

void anchorAt(std::int64_t ms) {
  State& s = state();
  s.anchorMs = ms;
  s.elapsedAtAnchor = readElapsed();
}

}  // namespace

void SettableClock::setElapsedSource(Elapsed elapsed) {
  State& s = state();
  // The time shown must be read through the old source before the swap, since origins may differ.
  const std::int64_t now = s.running ? shownMs() : 0;
  s.elapsed = std::move(elapsed);
  if (s.running) anchorAt(now);
}

void SettableClock::start(const DateTime& start) {
  State& s = state();
  anchorAt(instantOf(start));
  if (!s.running) {
    s.running = true;
    // LocalClock::now() calls this while holding its mutex, so the callback must not call now() or
    // setSource().
    LocalClock::setSource([] { return localOf(shownMs()); });
  }
}

void SettableClock::advance(double seconds) {
  if (!std::isfinite(seconds)) return;
  if (!isRunning()) start(LocalClock::now());
  anchorAt(shownMs() + std::llround(seconds * 1000.0));
}

bool SettableClock::isRunning() { return state().running; }

void SettableClock::stop() {
  State& s = state();
  if (s.running) LocalClock::setSource(nullptr);
  s = State{};
}

std::int64_t SettableClock::instantMilliseconds() {
  if (isRunning()) return shownMs();
  return instantOf(LocalClock::now());
}

}  // namespace engine
