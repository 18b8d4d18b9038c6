#include "engine/anim/JsonFields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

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

JsonFields::JsonFields(const nlohmann::json& value, std::string where)
    : value_(value), where_(std::move(where)) {
  if (!value_.is_object()) fail("expected an object");
}

void JsonFields::fail(std::string_view message) {
  if (error_.empty()) error_ = (where_.empty() ? std::string() : where_ + ": ") + std::string(message);
}

void JsonFields::absorb(const JsonFields& inner) { absorb(inner.error_); }

void JsonFields::absorb(const std::string& placedError) {
  if (error_.empty()) error_ = placedError;
}

bool JsonFields::has(std::string_view key) const { return raw(key) != nullptr; }

const nlohmann::json* JsonFields::raw(std::string_view key) const {
  if (!value_.is_object()) return nullptr;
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
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    fail(quoted(key, " must be a number"));
    return fallback;
  }
  return v->get<float>();
}

int JsonFields::integer(std::string_view key, int fallback) {
  const nlohmann::json* v = raw(key);
  if (!v) return fallback;
  if (!v->is_number_integer()) {
    fail(quoted(key, " must be a whole number"));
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
    const bool hexDigits = s.size() > 1 && std::all_of(s.begin() + 1, s.end(), [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c));
                           });
    if (s.starts_with('#') && (s.size() == 7 || s.size() == 9) && hexDigits) {
      const auto value = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
      if (s.size() == 7) return Color::hex(value);
      return Color::hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
    }
  } else if (v->is_array() && (v->size() == 3 || v->size() == 4) &&
             std::all_of(v->begin(), v->end(), [](const nlohmann::json& c) { return c.is_number(); })) {
    const auto& a = *v;
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(),
            a.size() == 4 ? a[3].get<float>() : 1.0f};
  }
  fail(quoted(key, " must be a colour such as \"#ff8800\" or [1, 0.5, 0]"));
  return fallback;
}

const nlohmann::json* JsonFields::array(std::string_view key, bool required) {
  const nlohmann::json* v = raw(key);
  if (v && v->is_array()) return v;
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
