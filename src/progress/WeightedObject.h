#pragma once
// An object with the weight by which it is drawn from a WeightedRandomizer.

#include <utility>

/// `obj` with its draw weight.
template <typename T>
struct WeightedObject {
  /// The object.
  T obj;
  /// Its weight; 0 is drawn only as the first entry on a draw of exactly 0.
  float weight = 0;

  /// Both values in declaration order.
  WeightedObject(T obj_, float weight_) : obj(std::move(obj_)), weight(weight_) {}

  /// The object.
  const T& GetObject() const { return obj; }
  /// The weight.
  float GetWeight() const { return weight; }
};
