#pragma once
// A bag of weighted objects drawn at random, with or without putting them back. The draws come from
// the current world's seedable generator, so a seeded world repeats them.
//
// A draw takes r uniformly in [0, total weight], both ends included, and walks the entries in order
// with a running sum: the first entry whose sum reaches r is drawn. Ties therefore go to the earlier
// entry, and a bag of one entry is drawn without consuming a random number.

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "progress/WeightedObject.h"

/// A bag of objects with float weights.
template <typename T>
class WeightedRandomizer {
 public:
  /// An empty bag.
  WeightedRandomizer() = default;
  /// A bag holding `entries`, in their order.
  explicit WeightedRandomizer(std::vector<WeightedObject<T>> entries) : objects(std::move(entries)) {}

  /// The entries, in insertion order.
  std::vector<WeightedObject<T>> objects;

  /// Number of entries.
  int Count() const { return static_cast<int>(objects.size()); }
  /// The entry at `index` clamped into the bag; the bag must not be empty.
  const WeightedObject<T>& Get(int index) const {
    assert(!objects.empty());
    return objects[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
  }
  /// The object at position `key`.
  const T& operator[](int key) const {
    assert(key >= 0 && key < Count());
    return objects[static_cast<std::size_t>(key)].GetObject();
  }

  /// Appends `obj` with `weight`; equal objects may be added more than once.
  void Add(T obj, float weight) { objects.emplace_back(std::move(obj), weight); }
  /// Appends an entry with the same object and weight as `weightedObject`.
  void Add(const WeightedObject<T>& weightedObject) {
    objects.emplace_back(weightedObject.GetObject(), weightedObject.GetWeight());
  }
  /// Removes the last entry whose object equals `objToRemove`; false when there is none.
  bool Remove(const T& objToRemove) requires std::equality_comparable<T> {
    for (std::size_t i = objects.size(); i-- > 0;) {
      if (objects[i].GetObject() == objToRemove) {
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  /// Removes the entry at `index`.
  void RemoveAt(int index) {
    assert(index >= 0 && index < Count());
    objects.erase(objects.begin() + index);
  }

  /// Draws one object and leaves it in the bag; none when the bag is empty.
  std::optional<T> GetRandomObject() const {
    const std::optional<std::size_t> at = drawIndex();
    if (!at) return std::nullopt;
    return objects[*at].GetObject();
  }
  /// Draws one object and takes it out of the bag; none when the bag is empty. Objects that compare
  /// equal go as Remove() takes them (the last equal entry); others go by the entry drawn.
  std::optional<T> TakeRandomObject() {
    const std::optional<std::size_t> at = drawIndex();
    if (!at) return std::nullopt;
    T drawn = objects[*at].GetObject();
    if constexpr (std::equality_comparable<T>) {
      Remove(drawn);
    } else {
      objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(*at));
    }
    return drawn;
  }

  /// The entries, for range loops.
  auto begin() const { return objects.begin(); }
  /// End of the entries.
  auto end() const { return objects.end(); }

 private:
  std::optional<std::size_t> drawIndex() const {
    if (objects.empty()) return std::nullopt;
    if (objects.size() == 1) return 0;
    float total = 0;
    for (const auto& entry : objects) total += entry.GetWeight();
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      sum += objects[i].GetWeight();
      if (r <= sum) return i;
    }
    // Rounding in the running sum can leave r just past the end.
    return objects.size() - 1;
  }
};
