#pragma once
// Two values kept together.

#include <utility>

namespace Corvel {

/// A pair of values of two types; constructed empty or from both values.
template <class T1, class T2>
struct Pair {
  /// The first value.
  T1 value1{};
  /// The second value.
  T2 value2{};

  /// Both values default-constructed.
  Pair() = default;
  /// Both values given.
  Pair(T1 v1, T2 v2) : value1(std::move(v1)), value2(std::move(v2)) {}
  bool operator==(const Pair&) const = default;
};

}  // namespace Corvel
