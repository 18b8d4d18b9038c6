#pragma once
// List helpers. Random choices use the current world's global generator (engine::Random), so a
// seeded world repeats them exactly.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Corvel {

/// Static helpers over lists (std::vector) and dictionaries (any map with find and operator[]).
class CollectionX {
 public:
  CollectionX() = delete;

  /// Removes and returns the element at a random index; the list must not be empty.
  template <class T>
  static T takeOne(std::vector<T>& list) {
    assert(!list.empty());
    return takeOne(list, randomIndex(0, list.size()));
  }
  /// Removes and returns the element at `index`, which must be valid.
  template <class T>
  static T takeOne(std::vector<T>& list, std::size_t index) {
    assert(index < list.size());
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
  }
  /// The element at a random index, left in place; the list must not be empty.
  template <class T>
  static const T& sampleOne(const std::vector<T>& list) {
    assert(!list.empty());
    return list[randomIndex(0, list.size())];
  }
  /// Shuffles in place: element i is swapped with a random element at i or after it.
  template <class T>
  static void shuffle(std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[randomIndex(i, list.size())]);
  }
  /// A new list of the elements from `start` to `end`, both included; `end` -1 means the last.
  template <class T>
  static std::vector<T> slice(const std::vector<T>& list, int start, int end) {
    if (end == -1) end = static_cast<int>(list.size()) - 1;
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(list.size()) - 1);
    if (start > end) return {};
    return std::vector<T>(list.begin() + start, list.begin() + end + 1);
  }
  /// `n` distinct elements in random order (a shuffled copy cut to n), n clamped to 0..count.
  template <class T>
  static std::vector<T> sample(const std::vector<T>& list, int n) {
    std::vector<T> copy = list;
    shuffle(copy);
    copy.resize(static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(copy.size()))));
    return copy;
  }
  /// A new list of the elements that satisfy `predicate`, in order.
  template <class T, class Predicate>
  static std::vector<T> filter(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> out;
    for (const T& item : list)
      if (predicate(item)) out.push_back(item);
    return out;
  }
  /// Appends `item` unless the list already holds an equal one.
  template <class T>
  static void addUnique(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  /// addUnique for each element of `listAdd`, in order.
  template <class T>
  static void addAllUnique(std::vector<T>& list, const std::vector<T>& listAdd) {
    for (const T& item : listAdd) addUnique(list, item);
  }
  /// Replaces the value of an existing key, else adds the pair.
  template <class Map, class Key, class Value>
  static void addOrReplace(Map& dictionary, const Key& key, Value&& value) {
    dictionary[key] = std::forward<Value>(value);
  }

 private:
  static std::size_t randomIndex(std::size_t from, std::size_t to) {
    return static_cast<std::size_t>(engine::Random::Range(static_cast<int>(from), static_cast<int>(to)));
  }
};

}  // namespace Corvel
