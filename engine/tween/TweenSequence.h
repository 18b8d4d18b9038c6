#pragma once
// A handle to a tween sequence: a timeline of tweens, nested sequences, waits and callbacks that
// plays as one tween. A tween placed in a sequence is driven by it alone: it no longer runs by
// itself, ignores commands sent to its own handle (its link, real-time flag and pause included;
// set those on the sequence), and dies with the sequence. Its delay becomes a gap before it; an
// infinite loop count plays once; a speed-based one uses its speed as its duration. A nested tween
// takes its start value when the timeline first reaches it. Build the timeline before the
// sequence's first frame; once it has started, further placements are refused with a log line.
// On the way back of a yoyo loop the timeline's callbacks run again, in reverse order.
//
//   auto seq = engine::tweens().sequence();
//   seq.append(engine::tweens().doMoveX(t, 100, 0.5f)).appendCallback([&] { loadBoard(); })
//      .append(engine::tweens().doMoveX(t, 0, 0.5f)).setLink(gameObject());

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenSequence final : public TweenHandle<TweenSequence> {
 public:
  /// A handle to no sequence.
  TweenSequence() = default;

  /// Places a tween (or sequence) at the end of the timeline; its delay becomes a gap before it.
  TweenSequence& append(const TweenRef& tween);
  /// Places a tween so that it starts together with the one placed last.
  TweenSequence& join(const TweenRef& tween);
  /// Places a tween at a time on the timeline.
  TweenSequence& insert(float atTime, const TweenRef& tween);
  /// Places a tween at the start, moving everything else later by its length.
  TweenSequence& prepend(const TweenRef& tween);
  /// Adds a wait at the end.
  TweenSequence& appendInterval(float seconds);
  /// Adds a wait at the start, moving everything else later.
  TweenSequence& prependInterval(float seconds);
  /// Adds a callback at the end of the timeline as it stands now.
  TweenSequence& appendCallback(std::function<void()> fn);
  /// Adds a callback at a time on the timeline.
  TweenSequence& insertCallback(float atTime, std::function<void()> fn);

 private:
  friend class TweenManager;
  explicit TweenSequence(const TweenRef& ref) : TweenHandle<TweenSequence>(ref) {}
  bool place(double atTime, const TweenRef& tween, const char* what);
  void addCallback(double atTime, std::function<void()> fn);
};

}  // namespace engine
