/*
 * Drives coroutine sequences and delayed calls from one update per frame. start takes the
 * coroutine out of its Sequence and runs it to its first wait; each co_await passes through
 * WaitAwaiter to suspend, which stores the wait in the shared SequenceState, and update resumes
 * the states that ready accepts. Delayed calls sit in a separate list and run after the sequences.
 * Stopped or completed sequences are destroyed in finish, but their list entries stay until update
 * sweeps them.
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// A clock sum of fixed steps drifts by a few ulps; without this slack a wait of exactly 1 s at
// 60 fps could take 61 frames.
static constexpr double kTimeSlack = 1e-6;

void Sequence::promise_type::unhandled_exception() {
  logLine("a timed sequence threw an exception; stopping the game");
  std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// The weak reference makes a handle read as done once the state is gone. A requested stop counts
// as done at once, even while the current step is still running.
bool SequenceHandle::isRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopRequested;
}

void DelayedCall::cancel() {
  // The flag is shared with the scheduler's entry, which stays in the list until update skips and
  // erases it.
  if (auto p = flag_.lock()) *p = false;
  flag_.reset();
}

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
  SequenceState* s = h.promise().state.get();
  assert(s && "a sequence must be started by a component");
  // The awaiter lives in the coroutine frame and is used for one wait, so its condition and handle
  // can be moved out.
  s->scheduler->suspend(*s, kind, seconds, std::move(condition), std::move(other));
}
}  // namespace detail

detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}, {}}; }
detail::WaitAwaiter waitSeconds(float seconds) { return {WaitKind::GameSeconds, seconds, {}, {}}; }
detail::WaitAwaiter waitRealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds, {}, {}}; }
detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, std::move(condition), {}};
}
detail::WaitAwaiter waitSequence(SequenceHandle other) { return {WaitKind::Other, 0, {}, std::move(other)}; }

SequenceScheduler::SequenceScheduler(World& world) : world_(world) {}

SequenceScheduler::~SequenceScheduler() {
  for (auto& s : sequences_)
    if (!s->finished && s->handle) {
      // Marked first, so that a destructor in the coroutine frame that stops this sequence finds
      // it finished and does not destroy it twice.
      s->finished = true;
      s->handle.destroy();
    }
}

SequenceHandle SequenceScheduler::start(Component& owner, Sequence sequence) {
  auto h = sequence.release();
  // A Sequence that was moved from holds no coroutine and gives an empty handle.
  if (!h) return {};
  auto state = std::make_shared<SequenceState>();
  state->handle = h;
  state->owner = &owner;
  state->scheduler = this;
  state->frame = world_.clock().frameCount;
  // The promise keeps a shared reference so that awaitables find the state; it is dropped with
  // the coroutine frame.
  h.promise().state = state;
  sequences_.push_back(state);
  SequenceHandle handle{std::weak_ptr<SequenceState>(state)};
  owner.sequences_.push_back(handle);
  // The body starts suspended, so this runs its first step. The state is already in both lists,
  // which lets that step stop its own sequence. A body that ends without waiting is finished here,
  // and the returned handle reads as done.
  resume(*state);
  return handle;
}

void SequenceScheduler::suspend(SequenceState& s, WaitKind kind, double seconds,
                                std::function<bool()> condition, SequenceHandle other) {
  const Clock& c = world_.clock();
  s.wait = kind;
  s.frame = c.frameCount;
  s.condition = std::move(condition);
  s.other = std::move(other);
  // Timed waits store an absolute clock value: waiting 1.5 s at game time 2.0 sets until to 3.5.
  // Changing the time scale later alters how soon the clock gets there, not the target.
  if (kind == WaitKind::GameSeconds) s.until = c.time + seconds;
  if (kind == WaitKind::RealSeconds) s.until = c.realtimeSinceStartup + seconds;
}

void SequenceScheduler::resume(SequenceState& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  // A coroutine must not be destroyed while it executes, so a stop requested during the step takes
  // effect here. The final suspend keeps the frame alive, which makes done() valid to call.
  if (s.handle.done() || s.stopRequested) finish(s);
}

// Callers must hold a shared_ptr to the state, because destroying the coroutine drops the
// promise's reference. Setting finished first blocks a second destroy and makes the owner's handle
// read as done, so the erase below removes it.
void SequenceScheduler::finish(SequenceState& s) {
  if (s.finished) return;
  s.finished = true;
  auto h = s.handle;
  s.handle = {};
  s.condition = nullptr;
  if (s.owner) {
    std::erase_if(s.owner->sequences_, [](const SequenceHandle& x) { return x.isDone(); });
  }
  // Destroying the frame releases the promise's reference to the state last.
  h.destroy();
}

void SequenceScheduler::stop(Component& owner, const SequenceHandle& handle) {
  auto s = handle.state_.lock();
  // A handle that belongs to another component is ignored, as is one already finished.
  if (!s || s->owner != &owner || s->finished) return;
  s->stopRequested = true;
  if (!s->running) finish(*s);
}

void SequenceScheduler::stopAll(Component& owner) {
  // finish erases from owner.sequences_, so the loop walks a copy.
  auto handles = owner.sequences_;
  for (auto& h : handles) {
    auto s = h.state_.lock();
    if (!s || s->finished) continue;
    s->stopRequested = true;
    if (!s->running) finish(*s);
  }
  // Sequences still inside their step were only marked, and this drops their handles too.
  std::erase_if(owner.sequences_, [](const SequenceHandle& x) { return x.isDone(); });
}

bool SequenceScheduler::ready(const SequenceState& s) const {
  const Clock& c = world_.clock();
  // No wait ends in the frame it began, so even waitSeconds(0) takes until the next frame.
  if (c.frameCount <= s.frame) return false;
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return c.time + kTimeSlack >= s.until;
    case WaitKind::RealSeconds:
      return c.realtimeSinceStartup + kTimeSlack >= s.until;
    case WaitKind::Condition:
      return !s.condition || s.condition();
    case WaitKind::Other:
      return s.other.isDone();
  }
  return true;
}

void SequenceScheduler::update() {
  updating_ = true;
  // Sequences started during this pass ran their first step already; they wait for a later frame.
  size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    // A resumed step may start sequences and reallocate the vector. The index and this copied
    // pointer stay valid, and the copy keeps the state alive through finish.
    std::shared_ptr<SequenceState> s = sequences_[i];
    if (s->finished || s->stopRequested || s->running) continue;
    if (ready(*s)) resume(*s);
  }
  std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) { return s->finished; });

  const Clock& c = world_.clock();
  size_t m = calls_.size();
  for (size_t i = 0; i < m; ++i) {
    Call& call = calls_[i];
    if (!*call.pending) continue;
    if (c.frameCount <= call.frame) continue;
    double now = call.mode == TimeMode::Game ? c.time : c.realtimeSinceStartup;
    if (now + kTimeSlack < call.due) continue;
    *call.pending = false;
    if (call.tied) {
      // The life token is checked before ownerPtr is dereferenced, since the raw pointer dangles
      // once the owner is gone. By now pending is already false, so a call dropped here is erased
      // below and not tried again.
      if (call.owner.expired()) continue;
      if (call.ownerPtr->isDestroyRequested()) continue;
      // A component may not be marked itself when its whole object is about to be destroyed, so
      // the object is checked as well.
      if (auto* comp = dynamic_cast<const Component*>(call.ownerPtr);
          comp && comp->gameObject().isDestroyRequested())
        continue;
    }
    // The callback may add calls, which would move the vector: take it out first.
    auto fn = std::move(calls_[i].fn);
    if (fn) fn();
  }
  std::erase_if(calls_, [](const Call& x) { return !*x.pending; });
  updating_ = false;
}

DelayedCall SequenceScheduler::delayedCall(float seconds, std::function<void()> fn, const Object* owner,
                                           TimeMode mode) {
  const Clock& c = world_.clock();
  Call call;
  call.mode = mode;
  call.due = (mode == TimeMode::Game ? c.time : c.realtimeSinceStartup) + seconds;
  call.frame = c.frameCount;
  // Kept apart from the token so that a call made without an owner is not mistaken for one whose
  // owner has expired.
  call.tied = owner != nullptr;
  if (owner) {
    call.owner = owner->lifeToken();
    call.ownerPtr = owner;
  }
  call.pending = std::make_shared<bool>(true);
  call.fn = std::move(fn);
  DelayedCall handle{std::weak_ptr<bool>(call.pending)};
  calls_.push_back(std::move(call));
  return handle;
}

// Counts by flags rather than list size, because ended entries remain until the next update.
size_t SequenceScheduler::sequenceCount() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

size_t SequenceScheduler::delayedCallCount() const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& x) { return *x.pending; }));
}

DelayedCall invokeAfter(float seconds, std::function<void()> fn, const Object* owner) {
  return World::current().sequences().delayedCall(seconds, std::move(fn), owner, TimeMode::Game);
}

DelayedCall invokeAfterRealtime(float seconds, std::function<void()> fn, const Object* owner) {
  return World::current().sequences().delayedCall(seconds, std::move(fn), owner, TimeMode::Real);
}

}  // namespace engine
