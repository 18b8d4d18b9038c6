#pragma once
// Reads the fields of one JSON object of a data file, checking types as it goes and keeping the
// first problem found together with where it was ("root/Body: 'scale' must be 3 numbers"). Model
// files are read with it, and so can the game's own component settings be.

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class JsonFields {
 public:
  /// Reads `value`, which must be an object; `where` names it in messages.
  JsonFields(const nlohmann::json& value, std::string where);

  /// True while no problem has been found.
  bool ok() const { return error_.empty(); }
  /// The first problem, with its place ("" when none).
  const std::string& error() const { return error_; }
  /// Records a problem (only the first one is kept).
  void fail(std::string_view message);
  /// Takes over the problem of a nested object's reader, if it has one (its place is already in it).
  void absorb(const JsonFields& inner);
  /// Takes over a problem message that already says where it is.
  void absorb(const std::string& placedError);
  /// Where the object is, for nested messages.
  const std::string& where() const { return where_; }

  /// True when the object has the key.
  bool has(std::string_view key) const;
  /// Records a problem for every key not in `allowed` (catches misspelt settings).
  void allowOnly(std::initializer_list<std::string_view> allowed);

  /// A number, or `fallback` when absent.
  float number(std::string_view key, float fallback);
  /// A whole number, or `fallback` when absent.
  int integer(std::string_view key, int fallback);
  /// true or false, or `fallback` when absent.
  bool boolean(std::string_view key, bool fallback);
  /// A string, or `fallback` when absent.
  std::string text(std::string_view key, std::string fallback = {});
  /// Three numbers [x, y, z], or `fallback` when absent.
  Vec3 vec3(std::string_view key, Vec3 fallback);
  /// "#rrggbb", "#rrggbbaa", ["#rrggbb", alpha] or [r, g, b] / [r, g, b, a] in 0..1, or `fallback`
  /// when absent.
  Color color(std::string_view key, Color fallback);
  /// The array under `key` (nullptr, and a problem when `required`, if it is absent or not an array).
  const nlohmann::json* array(std::string_view key, bool required = false);
  /// The object under `key` (nullptr, and a problem when `required`, if it is absent or not an object).
  const nlohmann::json* object(std::string_view key, bool required = false);
  /// The raw value under `key`, or nullptr.
  const nlohmann::json* raw(std::string_view key) const;

  /// Reads three numbers from a JSON value; false when it is not such an array.
  static bool toVec3(const nlohmann::json& value, Vec3& out);

  /// `value` to six significant digits, so that written files stay tidy.
  static double tidy(float value);
  /// [x, y, z] with tidy numbers.
  static nlohmann::json vec3Json(Vec3 value);
  /// The form color() reads back as exactly `value`: "#rrggbb" (or with alpha) when the channels
  /// are whole 255ths, ["#rrggbb", alpha] when only the alpha is not, else four numbers.
  static nlohmann::json colorJson(Color value);

 private:
  const nlohmann::json& value_;
  std::string where_;
  std::string error_;
};

}  // namespace engine
