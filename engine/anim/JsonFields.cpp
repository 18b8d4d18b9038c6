/*
 * Wraps one JSON object and hands out its fields with type checks, falling back to a given value
 * where a field is absent or wrong. Lookups go through raw(), and problems go through fail(),
 * which keeps the first message, so a caller can read all fields in a row and test ok() once at
 * the end. Readers of nested objects pass their message up through absorb(). The static functions
 * at the end work the other way, turning floats, vectors and colours into compact JSON that these
 * readers accept.
 */
#include "engine/anim/JsonFields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// "'key' rest". Built by appending: GCC 12 at -O3 misreports "literal" + std::string as overlapping.
std::string quoted(std::string_view key, std::string_view rest) {
  std::string s;
  s.reserve(key.size() + rest.size() + 2);
  s += '\'';
  s += key;
  s += '\'';
  s += rest;
  return s;
}

}  // namespace

// The JSON is held by reference, so it must outlive this reader. A value that is not an object is
// recorded here at once; every later lookup then finds nothing and returns its fallback.
JsonFields::JsonFields(const nlohmann::json& value, std::string where)
    : value_(value), where_(std::move(where)) {
  if (!value_.is_object()) fail("expected an object");
}

void JsonFields::fail(std::string_view message) {
  if (error_.empty()) error_ = (where_.empty() ? std::string() : where_ + ": ") + std::string(message);
}

void JsonFields::absorb(const JsonFields& inner) { absorb(inner.error_); }

// The message is stored as it is, without where_ in front, because the nested reader has already
// placed it.
void JsonFields::absorb(const std::string& placedError) {
  if (error_.empty()) error_ = placedError;
}

bool JsonFields::has(std::string_view key) const { return raw(key) != nullptr; }

const nlohmann::json* JsonFields::raw(std::string_view key) const {
  if (!value_.is_object()) return nullptr;
  // The pointer leads into the caller's JSON and is no copy. A key whose value is null counts as
  // present, so number() and the other typed readers report it instead of using the fallback.
  const auto it = value_.find(key);
  return it == value_.end() ? nullptr : &*it;
}

void JsonFields::allowOnly(std::initializer_list<std::string_view> allowed) {
  if (!value_.is_object()) return;
  for (const auto& item : value_.items())
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
      fail("unknown setting " + quoted(item.key(), ""));
}

float JsonFields::number(std::string_view key, float fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  // The type is tested first, because get<double>() throws on a value such as a string.
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    fail(quoted(key, " must be a number"));
    return fallback;
  }
  return v->get<float>();
}

int JsonFields::integer(std::string_view key, int fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
  if (!v->is_number_integer()) {
    fail(quoted(key, " must be a whole number"));
    return fallback;
  }
  // Read as it is stored: taking a larger number as an int would wrap it, maybe to a valid value.
  const bool fits = v->is_number_unsigned()
                        ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                        : v->get<std::int64_t>() >= INT_MIN && v->get<std::int64_t>() <= INT_MAX;
  // For example 4294967297 (2^32 + 1) would wrap to 1 as a 32-bit int; compared as 64 bits it is
  // above INT_MAX and is refused.
  if (!fits) {
    fail(quoted(key, " is too large a whole number"));
    return fallback;
  }
  return v->get<int>();
}

bool JsonFields::boolean(std::string_view key, bool fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    fail(quoted(key, " must be true or false"));
    return fallback;
  }
  return v->get<bool>();
}

std::string JsonFields::text(std::string_view key, std::string fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  if (!v->is_string()) {
    fail(quoted(key, " must be a string"));
    return fallback;
  }
  return v->get<std::string>();
}

bool JsonFields::toVec3(const nlohmann::json& value, Vec3& out) {
  // `out` is written after all three elements have passed, so a failed read leaves it untouched.
  if (!value.is_array() || value.size() != 3) return false;
  for (const auto& c : value)
    if (!c.is_number() || !std::isfinite(c.get<double>())) return false;
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  return true;
}

Vec3 JsonFields::vec3(std::string_view key, Vec3 fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  Vec3 out;
  if (!toVec3(*v, out)) {
    fail(quoted(key, " must be 3 numbers"));
    return fallback;
  }
  return out;
}

Color JsonFields::color(std::string_view key, Color fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  if (v->is_string()) {
    const std::string s = v->get<std::string>();
    // The length test keeps begin() + 1 valid for an empty string. Checking all digits first also
    // means that stoul below cannot throw.
    const bool hexDigits = s.size() > 1 && std::all_of(s.begin() + 1, s.end(), [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c));
                           });
    if (s.starts_with('#') && (s.size() == 7 || s.size() == 9) && hexDigits) {
      const auto value = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
      if (s.size() == 7) return Color::hex(value);
      // With eight digits the alpha is the lowest byte: "#ff880080" gives 0xff8800 after the shift
      // and 0x80, so 128 / 255 or about 0.502, as alpha.
      return Color::hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
    }
  } else if (v->is_array() && v->size() == 2 && (*v)[0].is_string() && (*v)[1].is_number()) {
    const std::string s = (*v)[0].get<std::string>();
    const bool hexDigits = s.size() == 7 && std::all_of(s.begin() + 1, s.end(), [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c));
                           });
    if (s.starts_with('#') && hexDigits)
      return Color::hex(static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16)),
                        (*v)[1].get<float>());
  } else if (v->is_array() && (v->size() == 3 || v->size() == 4) &&
             std::all_of(v->begin(), v->end(), [](const nlohmann::json& c) { return c.is_number(); })) {
    const auto& a = *v;
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(),
            a.size() == 4 ? a[3].get<float>() : 1.0f};
  }
  // Any shape not returned above ends here, including strings with a wrong length or a digit that
  // is not hexadecimal.
  fail(quoted(key, " must be a colour such as \"#ff8800\" or [1, 0.5, 0]"));
  return fallback;
}

double JsonFields::tidy(float value) {
  if (!std::isfinite(value)) return 0.0;
  if (value == 0.0f) return 0.0;  // no "-0"
  // Six significant digits: the sums and products of the builders (0.79999995) read as meant (0.8).
  char buffer[32];
  // Going through text gives the double nearest to the short decimal. Casting the float 0.8
  // straight to double would be written as 0.800000011920929.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  double out = 0;
  std::from_chars(buffer, result.ptr, out);
  return out;
}

nlohmann::json JsonFields::vec3Json(Vec3 value) {
  return nlohmann::json::array({tidy(value.x), tidy(value.y), tidy(value.z)});
}

nlohmann::json JsonFields::colorJson(Color value) {
  auto byteOf = [](float channel, int& out) {
    const long n = std::lround(channel * 255.0f);
    // A channel qualifies when dividing the byte by 255 gives back the very same float. 0.5 rounds
    // to 128, and 128 / 255 is about 0.502, so it does not qualify and the colour takes a longer
    // form.
    if (n < 0 || n > 255 || static_cast<float>(n) / 255.0f != channel) return false;
    out = static_cast<int>(n);
    return true;
  };
  int r = 0, g = 0, b = 0, a = 0;
  if (byteOf(value.r, r) && byteOf(value.g, g) && byteOf(value.b, b)) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", r, g, b);
    if (value.a == 1.0f) return std::string(hex);
    if (byteOf(value.a, a)) {
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", r, g, b, a);
      return std::string(hex);
    }
    return nlohmann::json::array({std::string(hex), tidy(value.a)});
  }
  return nlohmann::json::array({tidy(value.r), tidy(value.g), tidy(value.b), tidy(value.a)});
}

const nlohmann::json* JsonFields::array(std::string_view key, bool required) {
  const nlohmann::json* v = raw(key);
  if (v && v->is_array()) return v;
  // `required` matters for an absent key alone; a value of the wrong type is a problem either way.
  // A null result with ok() still true therefore means that an optional list was left out.
  if (v || required) fail(quoted(key, " must be a list"));
  return nullptr;
}

const nlohmann::json* JsonFields::object(std::string_view key, bool required) {
  const nlohmann::json* v = raw(key);
  if (v && v->is_object()) return v;
  if (v || required) fail(quoted(key, " must be an object"));
  return nullptr;
}

}  // namespace engine
