#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cassert>

namespace engine {

TweenPool::TweenPool(int capacity) { reserve(std::max(capacity, 1)); }

TweenRecord& TweenPool::acquire() {
  // Doubling keeps the number of blocks small however many tweens run at once.
  if (free_.empty()) addBlock(capacity_);
  TweenRecord* r = free_.back();
  free_.pop_back();
  return *r;
}

void TweenPool::release(TweenRecord& record) {
  assert(!record.alive);
  // Keep the generation (handles compare against it) and the timeline's capacity (so that a reused
  // sequence does not allocate again).
  const std::uint32_t generation = record.generation;
  std::vector<SequenceItem> items = std::move(record.items);
  items.clear();
  record = TweenRecord{};
  record.generation = generation;
  record.items = std::move(items);
  free_.push_back(&record);
}

void TweenPool::reserve(int capacity) {
  if (capacity > capacity_) addBlock(capacity - capacity_);
}

void TweenPool::addBlock(int count) {
  blocks_.push_back(std::make_unique<TweenRecord[]>(static_cast<std::size_t>(count)));
  TweenRecord* block = blocks_.back().get();
  free_.reserve(free_.size() + static_cast<std::size_t>(count));
  // Hand out the block front to back.
  for (int i = count - 1; i >= 0; --i) free_.push_back(&block[i]);
  capacity_ += count;
}

}  // namespace engine
