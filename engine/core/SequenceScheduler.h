#pragma once
// Runs the timed sequences and delayed calls of a world, once per frame after the per-frame steps.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class Component;
class World;

/// Whether a delay counts game time (follows the time scale) or real time.
enum class TimeMode { Game, Real };

/// The run state of one started sequence.
struct SequenceState {
  std::coroutine_handle<Sequence::promise_type> handle;
  Component* owner = nullptr;
  SequenceScheduler* scheduler = nullptr;
  WaitKind wait = WaitKind::None;
  long long frame = 0;  // frame in which the wait began
  double until = 0;     // clock value at which a timed wait ends
  std::function<bool()> condition;
  SequenceHandle other;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class SequenceScheduler {
 public:
  explicit SequenceScheduler(World& world);
  ~SequenceScheduler();

  /// Starts `sequence` for `owner`, running it up to its first wait before returning.
  SequenceHandle start(Component& owner, Sequence sequence);
  /// Stops one sequence of `owner`; a running step finishes first.
  void stop(Component& owner, const SequenceHandle& handle);
  /// Stops every sequence of `owner`.
  void stopAll(Component& owner);
  /// Resumes the sequences whose waits are over and runs the delayed calls that are due.
  void update();
  /// Calls `fn` after `seconds`; when `owner` is given the call is dropped if the owner (or, for a
  /// component, its object) is destroyed first.
  DelayedCall delayedCall(float seconds, std::function<void()> fn, const Object* owner = nullptr,
                          TimeMode mode = TimeMode::Game);
  /// Number of sequences alive.
  size_t sequenceCount() const;
  /// Number of delayed calls still due.
  size_t delayedCallCount() const;

  /// Records the wait of the sequence being suspended (used by the awaitables).
  void suspend(SequenceState& state, WaitKind kind, double seconds, std::function<bool()> condition,
               SequenceHandle other);

 private:
  void resume(SequenceState& s);
  void finish(SequenceState& s);
  bool ready(const SequenceState& s) const;

  World& world_;
  std::vector<std::shared_ptr<SequenceState>> sequences_;
  struct Call {
    double due = 0;
    TimeMode mode = TimeMode::Game;
    long long frame = 0;
    bool tied = false;
    std::weak_ptr<const bool> owner;
    const Object* ownerPtr = nullptr;
    std::shared_ptr<bool> pending;
    std::function<void()> fn;
  };
  std::vector<Call> calls_;
  bool updating_ = false;
};

/// Calls `fn` after `seconds` of game time in the current world, tied to `owner` when given.
DelayedCall invokeAfter(float seconds, std::function<void()> fn, const Object* owner = nullptr);
/// Calls `fn` after `seconds` of real time in the current world, tied to `owner` when given.
DelayedCall invokeAfterRealtime(float seconds, std::function<void()> fn, const Object* owner = nullptr);

}  // namespace engine
