#pragma once
// Storage for tween records: blocks that never move, so a record's address stays valid for the
// manager's whole life, and a free list so that finished records are reused before the pool grows.

#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenPool {
 public:
  /// A pool with room for `capacity` records before it has to grow.
  explicit TweenPool(int capacity);

  /// A fresh record in its default state except for its generation; grows the pool when it is full.
  TweenRecord& acquire();
  /// Returns a dead record to the free list, dropping its callbacks and targets.
  void release(TweenRecord& record);
  /// Makes room for at least `capacity` records in total.
  void reserve(int capacity);

  /// Records the pool can hold without growing.
  int capacity() const { return capacity_; }
  /// Records handed out and not yet released.
  int inUse() const { return capacity_ - static_cast<int>(free_.size()); }

 private:
  void addBlock(int count);

  std::vector<std::unique_ptr<TweenRecord[]>> blocks_;
  std::vector<TweenRecord*> free_;
  int capacity_ = 0;
};

}  // namespace engine
