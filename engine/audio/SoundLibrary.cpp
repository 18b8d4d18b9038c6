#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <cassert>

namespace engine {

SoundLibrary::SoundLibrary(std::vector<Entry> catalogue, int sampleRate)
    : catalogue_(std::move(catalogue)), sampleRate_(sampleRate), slots_(catalogue_.size()) {
  for (size_t i = 0; i < catalogue_.size(); ++i)
    assert(indexOf(catalogue_[i].name) == static_cast<std::ptrdiff_t>(i) && "a sound's name is given twice");
}

std::ptrdiff_t SoundLibrary::indexOf(std::string_view name) const {
  const auto it =
      std::find_if(catalogue_.begin(), catalogue_.end(), [name](const Entry& e) { return e.name == name; });
  return it == catalogue_.end() ? -1 : it - catalogue_.begin();
}

bool SoundLibrary::has(std::string_view name) const { return indexOf(name) >= 0; }

SoundLibrary::~SoundLibrary() {
  for (std::jthread& w : workers_) w.request_stop();
  workers_.clear();  // joins each after the clip it is working on
}

ClipRef SoundLibrary::produce(size_t i, std::unique_lock<std::mutex>& lock) {
  Slot& slot = slots_[i];
  if (slot.state == State::Pending) {
    slot.state = State::Rendering;
    const Entry& entry = catalogue_[i];
    // Rendering takes a while; nobody else touches this slot while it is marked as rendering.
    lock.unlock();
    ClipRef clip = entry.recipe(sampleRate_, entry.name);
    lock.lock();
    slot.clip = std::move(clip);
    slot.state = State::Ready;
    ready_.notify_all();
  }
  ready_.wait(lock, [&] { return slot.state == State::Ready; });
  return slot.clip;
}

ClipRef SoundLibrary::get(std::string_view name) {
  const std::ptrdiff_t i = indexOf(name);
  if (i < 0) return nullptr;
  std::unique_lock lock(mutex_);
  return produce(static_cast<size_t>(i), lock);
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

void SoundLibrary::startBackgroundRender() {
  std::vector<std::jthread> finished;
  {
    std::lock_guard lock(mutex_);
    if (runningWorkers_ > 0) return;
    finished.swap(workers_);
    // Music takes far longer to render than effects, so it gets a thread of its own.
    for (const bool music : {false, true}) {
      ++runningWorkers_;
      workers_.emplace_back([this, music](std::stop_token stop) {
        std::unique_lock workerLock(mutex_);
        for (size_t i = 0; i < slots_.size() && !stop.stop_requested(); ++i)
          if (catalogue_[i].music == music) produce(i, workerLock);
        --runningWorkers_;
      });
    }
  }
  // Threads of an earlier render have ended their work; joining them here is immediate.
  finished.clear();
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
