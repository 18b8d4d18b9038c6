#pragma once
// Text helpers shared by many screens: composite formatting, the countdown text, truncation of
// decimals and texts, and hexadecimal conversions.
//
// Composite formatting follows the familiar "{index[,alignment][:format]}" items: "{0}", "{1,5}",
// "{0:#,##0}"; "{{" and "}}" stand for literal braces. Numeric formats are those of NumberFormat.
// A broken format (an index with no argument, a stray or unclosed brace, an unsupported numeric
// format) never throws: one line saying what is wrong is logged and the format is returned as it
// stands, so a label shows its raw text rather than crashing the game.

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/util/FormatArg.h"

namespace Corvel {

/// Static text helpers.
class RUtils {
 public:
  RUtils() = delete;

  /// `format` with its placeholders filled from `args`; safe to call from any thread.
  template <class... Args>
  static std::string FormatString(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return formatList(format, std::span<const FormatArg>(list.data(), list.size()));
  }
  /// FormatString with the arguments already captured.
  static std::string formatList(std::string_view format, std::span<const FormatArg> args);

  /// The default texts of all arguments, concatenated (main thread).
  template <class... Args>
  static std::string GetString(const Args&... args) {
    std::string out;
    (FormatArg(args).appendDefault(out), ...);
    return out;
  }

  /// The countdown text of whole seconds: "1d 1h", "1h 2m", "0m 59s"; negative gives "0m 0s".
  static std::string standardizeTimer(long long timeSecond);

  /// `f` truncated toward zero to one decimal.
  static float GetFloat1(float f);
  /// `f` truncated toward zero to two decimals.
  static float GetFloat2(float f);
  /// `f` truncated toward zero to three decimals.
  static float GetFloat3(float f);

  /// `str` when it has at most `maxlength` characters, else its first `maxlength` - 3 characters
  /// followed by "..."; characters are counted as UTF-8 code points. `maxlength` is at least 3.
  static std::string CutString(std::string_view str, int maxlength);

  /// Each byte as two upper-case hexadecimal digits; empty for no bytes.
  static std::string ToHexString(std::span<const std::uint8_t> bytes);
  /// The bytes written by pairs of hexadecimal digits, spaces ignored; an odd count gets a '0'
  /// before its last digit. Logs the input and the result. A character that is not a hexadecimal
  /// digit logs one line and gives no bytes.
  static std::vector<std::uint8_t> strToHexByte(std::string_view hexString);
  /// The eight bytes of `ul`, most significant first.
  static std::array<std::uint8_t, 8> UlongToByte(std::uint64_t ul);

 private:
  static std::mutex mFormatLock;
  static std::string mFormatStringBudier;  // shared builder of FormatString, used under mFormatLock
};

}  // namespace Corvel
