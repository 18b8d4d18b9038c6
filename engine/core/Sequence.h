#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the world once per frame,
// after the per-frame steps. A sequence body is any function returning `Sequence` that uses the
// awaitables below:
//
//   Sequence Countdown::run() {
//     WaitSeconds oneSecond{1.0f};           // allocated once, reused for every tick
//     while (left > 0) { co_await oneSecond; --left; }
//   }
//   handle = startSequence(run());
//
// Game-time waits follow the time scale; real-time waits do not.

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
class SequenceScheduler;
struct SequenceState;

/// What a suspended sequence waits for.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, Other };

/// A timed sequence body. Move-only; it does nothing until a component starts it.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    std::shared_ptr<SequenceState> state;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

 private:
  friend class SequenceScheduler;
  explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }
  std::coroutine_handle<promise_type> handle_;
};

/// Refers to a started sequence; reads as finished once it ended or was stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  /// True while the sequence is alive (started, not finished, not stopped).
  bool isRunning() const;
  /// True when there is no sequence or it ended or was stopped.
  bool isDone() const { return !isRunning(); }
  explicit operator bool() const { return isRunning(); }
  bool operator==(const SequenceHandle& o) const {
    return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
  }

 private:
  friend class SequenceScheduler;
  friend class Component;
  explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
  std::weak_ptr<SequenceState> state_;
};

namespace detail {
/// Base of the awaitables: records the wait in the suspended sequence's state.
struct WaitAwaiter {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;
  SequenceHandle other;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame.
detail::WaitAwaiter nextFrame();
/// Resumes once `seconds` of game time have passed (at least one frame later; zero means next frame).
detail::WaitAwaiter waitSeconds(float seconds);
/// Resumes once `seconds` of real time have passed, whatever the time scale.
detail::WaitAwaiter waitRealSeconds(float seconds);
/// Resumes in the first frame in which `condition` holds (checked from the next frame on).
detail::WaitAwaiter waitUntil(std::function<bool()> condition);
/// Resumes once another sequence has ended or been stopped (next frame at the earliest).
detail::WaitAwaiter waitSequence(SequenceHandle other);

/// A game-time wait that can be awaited again and again without allocating.
class WaitSeconds {
 public:
  explicit WaitSeconds(float seconds) : seconds_(seconds) {}
  /// The length of each wait.
  float seconds() const { return seconds_; }
  detail::WaitAwaiter operator co_await() const { return waitSeconds(seconds_); }

 private:
  float seconds_;
};

/// Identifies a delayed call so that it can be cancelled.
class DelayedCall {
 public:
  DelayedCall() = default;
  /// True while the call is still due.
  bool isPending() const { return !flag_.expired(); }
  /// Drops the call if it has not run yet.
  void cancel();

 private:
  friend class SequenceScheduler;
  explicit DelayedCall(std::weak_ptr<bool> f) : flag_(std::move(f)) {}
  std::weak_ptr<bool> flag_;
};

}  // namespace engine
