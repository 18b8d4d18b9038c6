#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

SoundLibrary::SoundLibrary(std::vector<Entry> catalogue, int sampleRate, Rendering rendering)
    : catalogue_(std::move(catalogue)),
      sampleRate_(sampleRate),
      // A build without threads has only the pumped mode.
      rendering_(SLIDEBOUND_THREADS ? rendering : Rendering::Pumped),
      slots_(catalogue_.size()) {
  for (size_t i = 0; i < catalogue_.size(); ++i)
    assert(indexOf(catalogue_[i].name) == static_cast<std::ptrdiff_t>(i) && "a sound's name is given twice");
}

std::ptrdiff_t SoundLibrary::indexOf(std::string_view name) const {
  const auto it =
      std::find_if(catalogue_.begin(), catalogue_.end(), [name](const Entry& e) { return e.name == name; });
  return it == catalogue_.end() ? -1 : it - catalogue_.begin();
}

bool SoundLibrary::has(std::string_view name) const { return indexOf(name) >= 0; }

bool SoundLibrary::isMusic(std::string_view name) const {
  const std::ptrdiff_t i = indexOf(name);
  return i >= 0 && catalogue_[static_cast<size_t>(i)].music;
}

SoundLibrary::~SoundLibrary() {
  // Renders under way see this between two slices and give up.
  closing_.store(true);
  for (std::jthread& w : workers_)
    if (w.joinable()) w.join();
}

ClipRef SoundLibrary::make(size_t i, std::unique_ptr<ClipMaker> maker, std::shared_ptr<AudioClip>& owned) {
  const Entry& entry = catalogue_[i];
  if (!entry.staged) return entry.recipe(sampleRate_, entry.name);
  if (!maker) maker = entry.staged(sampleRate_, entry.name);
  while (!maker->step())
    if (closing_.load(std::memory_order_relaxed)) return nullptr;
  owned = maker->take();
  return owned;
}

void SoundLibrary::finish(Slot& slot, ClipRef clip, std::shared_ptr<AudioClip> owned) {
  if (slot.promise) {
    // Whoever holds the pending clip hears the finished one: it becomes the slot's clip.
    const bool kept = owned ? slot.promise->fulfil(std::move(*owned)) : slot.promise->fulfil(*clip);
    if (kept)
      clip = std::move(slot.promise);
    else
      logLine("audio: the sound '" + slot.promise->name() + "' was made at another sample rate");
    slot.promise.reset();
  }
  slot.clip = std::move(clip);
  slot.maker.reset();
  slot.state = State::Ready;
  slot.wanted = false;
  ready_.notify_all();
}

ClipRef SoundLibrary::produce(size_t i, std::unique_lock<std::mutex>& lock) {
  Slot& slot = slots_[i];
  for (;;) {
    if (slot.state == State::Ready) return slot.clip;
    // A pending slot, or a sliced render resting between two pumps, is finished here and now.
    if (slot.state == State::Pending || slot.maker) {
      slot.state = State::Rendering;
      std::unique_ptr<ClipMaker> maker = std::move(slot.maker);
      // Rendering takes a while; nobody else touches this slot while it is marked as rendering.
      lock.unlock();
      std::shared_ptr<AudioClip> owned;
      ClipRef clip = make(i, std::move(maker), owned);
      lock.lock();
      if (!clip) {
        slot.state = State::Pending;
        ready_.notify_all();
        return nullptr;
      }
      finish(slot, std::move(clip), std::move(owned));
      continue;
    }
    ready_.wait(lock);
  }
}

ClipRef SoundLibrary::get(std::string_view name) {
  const std::ptrdiff_t i = indexOf(name);
  if (i < 0) return nullptr;
  std::unique_lock lock(mutex_);
  return produce(static_cast<size_t>(i), lock);
}

ClipRef SoundLibrary::later(std::string_view name) {
  const std::ptrdiff_t i = indexOf(name);
  if (i < 0) return nullptr;
  ClipRef result;
  bool start = false;
  {
    std::lock_guard lock(mutex_);
    Slot& slot = slots_[static_cast<size_t>(i)];
    if (slot.state == State::Ready) return slot.clip;
    const Entry& entry = catalogue_[static_cast<size_t>(i)];
    if (!slot.promise) slot.promise = AudioClip::pending(entry.name, sampleRate_);
    slot.wanted = true;
    result = slot.promise;
    // Pumps make what is asked for anyway; a thread that has ended its work is started again.
    start = rendering_ == Rendering::Threads && !running_[entry.music ? 1 : 0];
  }
  if (start) startBackgroundRender();
  return result;
}

bool SoundLibrary::isReady(std::string_view name) const {
  const std::ptrdiff_t i = indexOf(name);
  if (i < 0) return false;
  std::lock_guard lock(mutex_);
  return slots_[static_cast<size_t>(i)].state == State::Ready;
}

void SoundLibrary::renderAll() {
  std::unique_lock lock(mutex_);
  for (size_t i = 0; i < slots_.size(); ++i) produce(i, lock);
}

std::ptrdiff_t SoundLibrary::nextPending(int music) const {
  auto kind = [&](size_t i) { return music < 0 || catalogue_[i].music == (music == 1); };
  // A sliced render under way first, then what someone waits for, then the effects in the
  // catalogue's order. Music is large and slow to make: only the music asked for is made.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (kind(i) && slots_[i].state == State::Rendering && slots_[i].maker)
      return static_cast<std::ptrdiff_t>(i);
  for (size_t i = 0; i < slots_.size(); ++i)
    if (kind(i) && slots_[i].state == State::Pending && slots_[i].wanted)
      return static_cast<std::ptrdiff_t>(i);
  for (size_t i = 0; i < slots_.size(); ++i)
    if (kind(i) && !catalogue_[i].music && slots_[i].state == State::Pending)
      return static_cast<std::ptrdiff_t>(i);
  return -1;
}

void SoundLibrary::startBackgroundRender() {
  if (rendering_ == Rendering::Pumped) {
    std::lock_guard lock(mutex_);
    pumping_ = true;
    return;
  }
#if SLIDEBOUND_THREADS
  std::vector<std::jthread> finished;
  {
    std::lock_guard lock(mutex_);
    // Music takes far longer to render than effects, so it gets a thread of its own.
    for (const int music : {0, 1}) {
      if (running_[music]) continue;
      // A thread of an earlier render has ended its work; joining it below is immediate.
      if (workers_[music].joinable()) finished.push_back(std::move(workers_[music]));
      running_[music] = true;
      workers_[music] = std::jthread([this, music] {
        std::unique_lock workerLock(mutex_);
        while (!closing_.load()) {
          const std::ptrdiff_t i = nextPending(music);
          if (i < 0) break;
          produce(static_cast<size_t>(i), workerLock);
        }
        running_[music] = false;
      });
    }
  }
  finished.clear();
#endif
}

bool SoundLibrary::pump(double budgetMs) {
  if (rendering_ != Rendering::Pumped) return false;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double, std::milli>(budgetMs));
  std::unique_lock lock(mutex_);
  auto next = [&]() -> std::ptrdiff_t {
    const std::ptrdiff_t i = nextPending(-1);
    // Before the background render is started only what someone waits for is made.
    if (i < 0 || pumping_) return i;
    const Slot& s = slots_[static_cast<size_t>(i)];
    return s.wanted || s.maker ? i : -1;
  };
  do {
    const std::ptrdiff_t found = next();
    if (found < 0) return false;
    const auto i = static_cast<size_t>(found);
    Slot& slot = slots_[i];
    const Entry& entry = catalogue_[i];
    std::unique_ptr<ClipMaker> maker = std::move(slot.maker);
    slot.state = State::Rendering;
    lock.unlock();
    ClipRef clip;
    std::shared_ptr<AudioClip> owned;
    if (!entry.staged) {
      // A short sound is one slice.
      clip = entry.recipe(sampleRate_, entry.name);
    } else {
      if (!maker) maker = entry.staged(sampleRate_, entry.name);
      if (maker->step()) clip = owned = maker->take();
    }
    lock.lock();
    if (clip)
      finish(slot, std::move(clip), std::move(owned));
    else
      slot.maker = std::move(maker);  // rests until the next slice
    // Someone waiting in get() on another thread may take over a resting render.
    ready_.notify_all();
  } while (Clock::now() < deadline);
  return next() >= 0;
}

void SoundLibrary::release(std::string_view name) {
  const std::ptrdiff_t i = indexOf(name);
  if (i < 0) return;
  ClipRef dropped;
  {
    std::lock_guard lock(mutex_);
    Slot& slot = slots_[static_cast<size_t>(i)];
    if (slot.state != State::Ready) return;
    dropped = std::move(slot.clip);
    slot.state = State::Pending;
  }
  // The memory goes (if no voice holds the clip) outside the lock.
}

void SoundLibrary::waitUntilReady() { renderAll(); }

}  // namespace engine
