#pragma once
// Numeric formats with fixed, locale-independent output: ',' groups thousands and '.' marks the
// decimals whatever the process locale is.
//
// Supported formats: custom patterns made of '0' and '#' digit places, ',' for grouping and '.' for
// decimals, with literal text before and after the digits ("#,##0", "+#,##0", "x#,##0", "0.00");
// and the standard letters D[n] (integers, zero padded), N[n] (grouped, n decimals, default 2),
// F[n] (fixed, n decimals, default 2) and X[n] / x[n] (hexadecimal, integers only). A negative value
// is written with '-' before the whole text; a value that rounds to zero has no sign.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvel {

/// The game's number formats and the routines that apply them; static only.
class NumberFormat {
 public:
  NumberFormat() = delete;

  /// Balances and prices: 12,345.
  static constexpr std::string_view AMOUNT = "#,##0";
  /// A gain: +12,345.
  static constexpr std::string_view GAIN = "+#,##0";
  /// A hint count: x12.
  static constexpr std::string_view HINT_COUNT = "x#,##0";
  /// Cards, a composite format: x5.
  static constexpr std::string_view CARDS = "x{0}";
  /// Card progress, a composite format: 3/10.
  static constexpr std::string_view CARD_PROGRESS = "{0}/{1}";

  /// `value` in `format`, or none with `why` set when the format is not supported.
  static std::optional<std::string> formatInteger(std::int64_t value, std::string_view format,
                                                  std::string& why);
  /// Same for an unsigned value.
  static std::optional<std::string> formatUnsigned(std::uint64_t value, std::string_view format,
                                                   std::string& why);
  /// Same for a floating value (X is refused for it).
  static std::optional<std::string> formatFloating(double value, std::string_view format, std::string& why);
  /// The shortest text that reads back as the same float: plain for decimal exponents from -5 to 14
  /// ("0.1", "100000"), else with an exponent ("1E+20").
  static std::string shortest(float value);
  /// The same for a double.
  static std::string shortest(double value);
  /// `value` in a supported format; an unsupported format gives the default decimal text.
  static std::string format(std::int64_t value, std::string_view format);
};

}  // namespace Corvel
