#pragma once
// One argument of RUtils.FormatString or RUtils.GetString: a number, a flag, a character or a text,
// captured by value (texts by view, so the argument must outlive the call it is passed to).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Corvel {

/// A formatting argument of any of the kinds the game formats.
class FormatArg {
 public:
  /// Any signed integer except bool and the character types.
  template <std::signed_integral T>
  requires(!std::is_same_v<T, char> && !std::is_same_v<T, signed char>) FormatArg(T v)
      : value_(static_cast<std::int64_t>(v)) {}
  /// Any unsigned integer except bool and the character types.
  template <std::unsigned_integral T>
  requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, unsigned char>)
      FormatArg(T v)
      : value_(static_cast<std::uint64_t>(v)) {}
  /// A 32-bit float; its default text is the shortest that reads back as the same float.
  FormatArg(float v) : value_(v) {}
  /// A 64-bit float; its default text is the shortest that reads back as the same double.
  FormatArg(double v) : value_(v) {}
  /// A flag, written "True" or "False".
  FormatArg(bool v) : value_(v) {}
  /// One character.
  FormatArg(char v) : value_(v) {}
  /// A text.
  FormatArg(std::string_view v) : value_(v) {}
  FormatArg(const std::string& v) : value_(std::string_view(v)) {}
  FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}

  /// True for the integer and floating kinds.
  bool isNumber() const;
  /// True for the integer kinds.
  bool isInteger() const;
  /// Appends the default text of the argument.
  void appendDefault(std::string& out) const;
  /// Appends the argument formatted with a numeric format; false (and nothing appended) when the
  /// format does not apply to this argument or is not supported. `why` then says what is wrong.
  bool appendFormatted(std::string& out, std::string_view format, std::string& why) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, bool, char, std::string_view> value_;
};

}  // namespace Corvel
