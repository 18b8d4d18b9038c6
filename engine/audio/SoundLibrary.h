#pragma once
// Named sounds made by recipes (usually the synthesiser's): the program hands the library its
// catalogue, and each clip is rendered once, when first asked for or in the background, and kept.
// A background render runs on two threads: one makes the effects, the other the music (in
// catalogue order, so the music needed first comes first). Asking for a clip that is not ready
// yet renders it at once, or waits for the background render if it is already under way. All calls
// are thread-safe.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundLibrary {
 public:
  /// Makes a clip at a sample rate under a name.
  using Recipe = std::function<ClipRef(int sampleRate, const std::string& name)>;
  /// One entry of the catalogue.
  struct Entry {
    std::string name;
    bool music = false;  // long loops get a background thread of their own
    Recipe recipe;
  };

  /// A library of the sounds in `catalogue` (names unique), rendering at `sampleRate` (the mixer's
  /// rate, so no resampling is needed).
  explicit SoundLibrary(std::vector<Entry> catalogue, int sampleRate = 48000);
  /// Stops a background render after the clip it is working on.
  ~SoundLibrary();
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  /// Every sound the library can make, in the order it was given.
  std::span<const Entry> catalogue() const { return catalogue_; }
  /// True when `name` is in the catalogue.
  bool has(std::string_view name) const;

  /// The clip called `name`, rendered now if need be; nullptr for a name not in the catalogue.
  ClipRef get(std::string_view name);
  /// True when the clip has been rendered.
  bool isReady(std::string_view name) const;
  /// Renders every clip not yet rendered, on this thread.
  void renderAll();
  /// Starts rendering, in the background, every clip not yet rendered (nothing happens while an
  /// earlier background render is still running).
  void startBackgroundRender();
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
  };
  /// Renders slot `i` if it is pending, or waits for whoever renders it; returns its clip.
  ClipRef produce(size_t i, std::unique_lock<std::mutex>& lock);
  /// The catalogue index of `name`, or -1.
  std::ptrdiff_t indexOf(std::string_view name) const;

  const std::vector<Entry> catalogue_;
  int sampleRate_;
  std::vector<Slot> slots_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::jthread> workers_;
  int runningWorkers_ = 0;
};

}  // namespace engine
