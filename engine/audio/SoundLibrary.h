#pragma once
// Named sounds made by recipes (usually the synthesiser's): the program hands the library its
// catalogue, and each clip is rendered once, when first asked for or in the background, and kept.
//
// A background render runs on two threads: one makes the effects (in catalogue order, except
// that what someone waits for goes first), the other the music asked for with later() (the rest is
// large and slow to make, and waits until a scene asks for it). Long sounds can be made
// in slices (a staged recipe), so that a render stops within a slice when the library goes and a
// frame never waits long. Builds without threads (SLIDEBOUND_THREADS=0, the browser) render in
// slices on the main thread instead, from pump(), which the game calls once a frame; a library can
// also be made in that mode on purpose (Rendering::Pumped).
//
// get() renders a clip that is not ready at once (or waits for the background render if it is
// under way); later() never waits: it hands out a pending clip that fills in when its render ends.
// All calls are thread-safe.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

#ifndef SLIDEBOUND_THREADS
#define SLIDEBOUND_THREADS 1
#endif

namespace engine {

/// A clip made a slice at a time.
class ClipMaker {
 public:
  virtual ~ClipMaker() = default;
  /// Does the next bounded slice of the work; true once the clip is finished.
  virtual bool step() = 0;
  /// The finished clip (called once, after step() returned true).
  virtual std::shared_ptr<AudioClip> take() = 0;
};

class SoundLibrary {
 public:
  /// Makes a clip at a sample rate under a name.
  using Recipe = std::function<ClipRef(int sampleRate, const std::string& name)>;
  /// Starts making a clip in slices at a sample rate under a name.
  using StagedRecipe = std::function<std::unique_ptr<ClipMaker>(int sampleRate, const std::string& name)>;
  /// One entry of the catalogue: a recipe or a staged recipe.
  struct Entry {
    std::string name;
    bool music = false;  // long loops get a background thread of their own
    Recipe recipe;
    StagedRecipe staged;  // used instead of `recipe` when set
  };
  /// Where background rendering happens.
  enum class Rendering {
    Threads,  // on two threads of the library's own
    Pumped,   // in slices on the thread that calls pump()
  };
  /// The mode of this build: threads unless it was built without them.
  static constexpr Rendering kBuildRendering = SLIDEBOUND_THREADS ? Rendering::Threads : Rendering::Pumped;

  /// A library of the sounds in `catalogue` (names unique), rendering at `sampleRate` (the mixer's
  /// rate, so no resampling is needed).
  explicit SoundLibrary(std::vector<Entry> catalogue, int sampleRate = 48000,
                        Rendering rendering = kBuildRendering);
  /// Stops a background render within the slice it is working on.
  ~SoundLibrary();
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  /// Every sound the library can make, in the order it was given.
  std::span<const Entry> catalogue() const { return catalogue_; }
  /// True when `name` is in the catalogue.
  bool has(std::string_view name) const;
  /// True when `name` is a music entry of the catalogue.
  bool isMusic(std::string_view name) const;
  /// Where the background render happens.
  Rendering rendering() const { return rendering_; }

  /// The clip called `name`, rendered now if need be; nullptr for a name not in the catalogue.
  ClipRef get(std::string_view name);
  /// The clip called `name` without waiting: the finished clip when it is ready, otherwise a pending
  /// clip (the same one every time) that gets its samples when the render ends. Its render goes to
  /// the front of the background work (the thread for it is started if it is not at work; the
  /// pumped mode makes it in the next pumps). nullptr for an unknown name.
  ClipRef later(std::string_view name);
  /// True when the clip has been rendered.
  bool isReady(std::string_view name) const;
  /// Renders every clip not yet rendered, on this thread.
  void renderAll();
  /// Starts rendering, in the background, every effect not yet rendered and the music asked for
  /// with later() (a thread still at work goes on and is not started twice).
  void startBackgroundRender();
  /// In the pumped mode: renders slices of the background work until about `budgetMs` have gone
  /// (at least one slice when there is work); true while work is left. Does nothing with threads.
  bool pump(double budgetMs);
  /// Forgets a rendered clip to save memory (voices still playing it keep it until they end); the
  /// next get() or background render makes it again.
  void release(std::string_view name);
  /// Blocks until every clip is rendered (renders the rest itself when no background render runs).
  void waitUntilReady();
  /// Sample rate of the clips.
  int sampleRate() const { return sampleRate_; }

 private:
  enum class State { Pending, Rendering, Ready };
  struct Slot {
    State state = State::Pending;
    ClipRef clip;
    std::shared_ptr<AudioClip> promise;  // handed out by later() before the clip was ready
    std::unique_ptr<ClipMaker> maker;    // a staged render under way in the pumped mode
    bool wanted = false;                 // someone waits for it: it goes first
  };
  /// Renders slot `i` if it is pending, or waits for whoever renders it; returns its clip (nullptr
  /// when the render was abandoned because the library is going).
  ClipRef produce(size_t i, std::unique_lock<std::mutex>& lock);
  /// Makes the clip of entry `i` to the end, going on from `maker` when given (nullptr when the
  /// library closes first); a staged recipe's clip is also left in `owned`, for moving from.
  ClipRef make(size_t i, std::unique_ptr<ClipMaker> maker, std::shared_ptr<AudioClip>& owned);
  /// Stores a finished clip in its slot (fulfilling its promise, from `owned` when given) and
  /// wakes the waiters.
  void finish(Slot& slot, ClipRef clip, std::shared_ptr<AudioClip> owned);
  /// The slot a background render of `music` (or of either kind) should do next, or -1.
  std::ptrdiff_t nextPending(int music) const;
  /// The catalogue index of `name`, or -1.
  std::ptrdiff_t indexOf(std::string_view name) const;

  const std::vector<Entry> catalogue_;
  int sampleRate_;
  Rendering rendering_;
  std::vector<Slot> slots_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::atomic<bool> closing_{false};
  bool pumping_ = false;              // the pumped mode's background render was started
  std::jthread workers_[2];           // the effects' and the music's
  bool running_[2] = {false, false};  // which of them is at work
};

}  // namespace engine
