/*
 * Writes numbers as text in two stages: a format string is parsed into a Layout, then the number,
 * split into a sign and digit strings, is written out by that Layout. Standard letters are tried
 * first and anything else is read as a custom pattern. Integers travel as a sign and an unsigned
 * 64-bit magnitude; floating values are rounded to the layout's largest number of decimals before
 * they are split, so render only pads and trims zeros. A refused format gives no value and leaves
 * the reason in `why`; format() alone replaces that with plain decimal text.
 */
#include "shell/util/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Corvel {

namespace {

// Upper limit for the number after a standard letter: D20 is accepted, D21 is refused.
constexpr int kMaxPrecision = 20;

// A number split into what the formats need: sign, integer digits (no leading zeros, empty for
// zero) and the decimal digits that were asked for.
struct Digits {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

// What a format asks for.
struct Layout {
  std::string prefix;
  std::string suffix;
  // One digit by default, so F2 writes 0.5 as "0.50"; readCustom resets it to 0 and derives it
  // from the pattern's zeros.
  int minInteger = 1;
  int minFraction = 0;
  // Decimals beyond minFraction are kept only up to the last one that is not zero.
  int maxFraction = 0;
  bool grouping = false;
  bool hex = false;
  bool upperHex = true;
  bool integerOnly = false;
  // Set for an empty format and for G; the number is then written without render.
  bool defaultText = false;
};

// Zero gives no digits at all, so the layout's minimum alone decides what is shown: 0 is "0" in
// "#,##0" but an empty text in "#".
std::string magnitudeText(std::uint64_t magnitude) {
  if (magnitude == 0) return {};
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  return std::string(buf, res.ptr);
}

// An empty `rest` selects the fallback. The whole text must be consumed, and a number too large
// for int fails here as well.
bool parsePrecision(std::string_view rest, int fallback, int& out) {
  if (rest.empty()) {
    out = fallback;
    return true;
  }
  int v = 0;
  auto res = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  if (res.ec != std::errc{} || res.ptr != rest.data() + rest.size() || v < 0 || v > kMaxPrecision)
    return false;
  out = v;
  return true;
}

// Reads one of the standard letters; false when `format` is not a standard format at all.
bool readStandard(std::string_view format, Layout& layout, bool& ok, std::string& why) {
  if (format.empty()) return false;
  char letter = format[0];
  std::string_view rest = format.substr(1);
  // Only digits may follow the letter. "x#,##0" therefore goes on to readCustom with a literal x,
  // while "x0" is hexadecimal with a precision of 0.
  for (char c : rest)
    if (c < '0' || c > '9') return false;
  int precision = 0;
  // `ok` is separate from the return value: true with `ok` false means a standard format with a
  // bad precision, which readLayout refuses without trying it as a custom pattern.
  ok = true;
  switch (letter) {
    case 'D':
    case 'd':
      ok = parsePrecision(rest, 0, precision);
      layout.minInteger = precision;
      layout.integerOnly = true;
      break;
    case 'N':
    case 'n':
      ok = parsePrecision(rest, 2, precision);
      layout.grouping = true;
      layout.minFraction = layout.maxFraction = precision;
      break;
    case 'F':
    case 'f':
      ok = parsePrecision(rest, 2, precision);
      layout.minFraction = layout.maxFraction = precision;
      break;
    case 'X':
    case 'x':
      ok = parsePrecision(rest, 0, precision);
      layout.minInteger = precision;
      layout.hex = true;
      layout.upperHex = letter == 'X';
      layout.integerOnly = true;
      break;
    case 'G':
    case 'g':
      if (!rest.empty()) {
        ok = false;
        why = "a precision after G is not supported";
        return true;
      }
      layout.defaultText = true;
      break;
    default:
      return false;
  }
  if (!ok && why.empty()) why = "the precision must be a number from 0 to 20";
  return true;
}

// Reads a custom pattern: literal text, then the digit places, then literal text.
bool readCustom(std::string_view format, Layout& layout, std::string& why) {
  // The part only moves forward. "#,##0.0#" has four integer places with the first zero at index
  // 3, and two decimals with the last zero at index 0, so it asks for at least 1 integer digit and
  // 1 to 2 decimals; 1234.5 becomes "1,234.5".
  enum class Part { Prefix, Integer, Fraction, Suffix } part = Part::Prefix;
  int integerPlaces = 0;
  int firstZero = -1;
  int fractionPlaces = 0;
  int lastZero = -1;
  // A comma turns grouping on only once another digit place follows it, so "#," is refused.
  bool pendingComma = false;
  layout.minInteger = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    bool digitPlace = c == '0' || c == '#';
    // A '.' opens the digits only when a digit place comes right after it; in "No. #" it stays
    // literal text.
    bool startsDigits =
        digitPlace || (c == '.' && i + 1 < format.size() && (format[i + 1] == '0' || format[i + 1] == '#'));
    if (part == Part::Prefix && startsDigits) part = Part::Integer;
    if (part == Part::Integer) {
      if (digitPlace) {
        if (pendingComma) layout.grouping = true;
        pendingComma = false;
        if (c == '0' && firstZero < 0) firstZero = integerPlaces;
        ++integerPlaces;
        continue;
      }
      if (c == ',') {
        pendingComma = true;
        continue;
      }
      if (pendingComma) {
        why = "a ',' must stand between digit places";
        return false;
      }
      if (c == '.') {
        part = Part::Fraction;
        continue;
      }
      // No `continue` here: the character that ends the digits is itself the first of the suffix
      // and is handled below.
      part = Part::Suffix;
    } else if (part == Part::Fraction) {
      if (digitPlace) {
        if (c == '0') lastZero = fractionPlaces;
        ++fractionPlaces;
        continue;
      }
      part = Part::Suffix;
    }
    if (pendingComma) {
      why = "a ',' must stand between digit places";
      return false;
    }
    // Literal text (before or after the digits).
    if (part == Part::Suffix && (digitPlace || c == '.')) {
      why = "text between digit places is not supported";
      return false;
    }
    if (c == '%' || c == ';') {
      why = std::string("'") + c + "' is not supported in a number pattern";
      return false;
    }
    std::string& literal = part == Part::Prefix ? layout.prefix : layout.suffix;
    // Escaped and quoted text is copied with the index moved past it, so the checks above never
    // see it: "0'%'" writes 5 as "5%", though a bare '%' is refused.
    if (c == '\\') {
      if (i + 1 >= format.size()) {
        why = "a '\\' at the end of the pattern escapes nothing";
        return false;
      }
      literal += format[++i];
    } else if (c == '\'' || c == '"') {
      std::size_t close = format.find(c, i + 1);
      if (close == std::string_view::npos) {
        why = "a quoted text in the pattern is not closed";
        return false;
      }
      literal.append(format.substr(i + 1, close - i - 1));
      i = close;
    } else {
      literal += c;
    }
  }
  if (pendingComma) {
    why = "a ',' must stand between digit places";
    return false;
  }
  if (integerPlaces == 0 && fractionPlaces == 0) {
    why = "the pattern has no digit places";
    return false;
  }
  // Every place from the first '0' on is required, even a '#': "0###" asks for four digits. The
  // decimals mirror this up to the last '0', so "0.0#0" asks for three.
  layout.minInteger = firstZero < 0 ? 0 : integerPlaces - firstZero;
  layout.minFraction = lastZero + 1;
  layout.maxFraction = fractionPlaces;
  return true;
}

bool readLayout(std::string_view format, Layout& layout, std::string& why) {
  bool ok = true;
  if (format.empty()) {
    layout.defaultText = true;
    return true;
  }
  // readStandard changes the layout only when it returns true, so readCustom starts from the
  // defaults.
  if (readStandard(format, layout, ok, why)) return ok;
  return readCustom(format, layout, why);
}

std::string group(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator before every digit that has a multiple of three digits after it.
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Padding comes before grouping, so added zeros are grouped too: 12 in "0,000" becomes "0012" and
// then "0,012". `d` is taken by value because its digit strings are edited in place.
std::string render(Digits d, const Layout& layout) {
  if (static_cast<int>(d.integer.size()) < layout.minInteger)
    d.integer.insert(0, static_cast<std::size_t>(layout.minInteger) - d.integer.size(), '0');
  while (static_cast<int>(d.fraction.size()) > layout.minFraction && !d.fraction.empty() &&
         d.fraction.back() == '0')
    d.fraction.pop_back();
  // Integers arrive with no decimals and get them here: 5 in "0.00" gives "5.00".
  if (static_cast<int>(d.fraction.size()) < layout.minFraction)
    d.fraction.append(static_cast<std::size_t>(layout.minFraction) - d.fraction.size(), '0');
  // Tested on the rounded digits, not on the value: -0.004 in "0.00" has only zeros left and loses
  // its sign.
  bool nonZero = d.integer.find_first_not_of('0') != std::string::npos ||
                 d.fraction.find_first_not_of('0') != std::string::npos;
  std::string out;
  if (d.negative && nonZero) out += '-';
  out += layout.prefix;
  out += layout.grouping ? group(d.integer) : d.integer;
  if (!d.fraction.empty()) {
    out += '.';
    out += d.fraction;
  }
  out += layout.suffix;
  return out;
}

std::string hexText(std::uint64_t magnitude, const Layout& layout) {
  const char* digits = layout.upperHex ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  // The lowest four bits come first, so each digit goes in at the front. The body runs at least
  // once, which makes zero "0"; 255 with X4 gives "00FF".
  do {
    out.insert(out.begin(), digits[magnitude & 0xf]);
    magnitude >>= 4;
  } while (magnitude != 0);
  if (static_cast<int>(out.size()) < layout.minInteger)
    out.insert(0, static_cast<std::size_t>(layout.minInteger) - out.size(), '0');
  return out;
}

// The shortest text that reads back as `value`, in plain notation for exponents from -5 to 14.
template <class F>
std::string shortestText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero compares equal to 0 and is written without a sign.
  if (value == 0) return "0";
  char buf[64];
  // Without a precision, to_chars picks the fewest digits that read back as the same value of type
  // F. The scientific form is then taken apart into digits and exponent and laid out again below.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  std::size_t e = sci.find('e');
  std::string mantissa;
  for (char c : sci.substr(0, e))
    if (c != '.') mantissa += c;
  int exponent = 0;
  std::string_view expText = sci.substr(e + 1);
  // from_chars does not accept a leading '+'.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  std::string out = negative ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
      out += '.';
      out.append(mantissa, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    int mag = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: 1e-7 gives "1E-07".
    if (mag < 10) out += '0';
    out += std::to_string(mag);
  } else if (exponent < 0) {
    out += "0.";
    // 0.00012 has the digits "12" and exponent -4, so three zeros follow the point.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += mantissa;
  } else {
    // 1234.5 has the digits "12345" and exponent 3, so four stand before the point; 100000 has the
    // digit "1" and is filled up with five zeros.
    std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= intLen) {
      out += mantissa;
      out.append(intLen - mantissa.size(), '0');
    } else {
      out.append(mantissa, 0, intLen);
      out += '.';
      out.append(mantissa, intLen);
    }
  }
  return out;
}

std::optional<std::string> formatMagnitude(bool negative, std::uint64_t magnitude, std::string_view format,
                                           std::string& why) {
  Layout layout;
  if (!readLayout(format, layout, why)) return std::nullopt;
  if (layout.defaultText) {
    std::string out = negative ? "-" : "";
    out += magnitude == 0 ? std::string("0") : magnitudeText(magnitude);
    return out;
  }
  if (layout.hex) {
    // The magnitude alone would print -1 like 1, so a negative value is refused.
    if (negative) {
      why = "a negative value has no hexadecimal form here";
      return std::nullopt;
    }
    return hexText(magnitude, layout);
  }
  return render(Digits{negative, magnitudeText(magnitude), {}}, layout);
}

}  // namespace

std::optional<std::string> NumberFormat::formatInteger(std::int64_t value, std::string_view format,
                                                       std::string& why) {
  // The magnitude of the most negative value does not fit a signed integer.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return formatMagnitude(value < 0, magnitude, format, why);
}

std::optional<std::string> NumberFormat::formatUnsigned(std::uint64_t value, std::string_view format,
                                                        std::string& why) {
  return formatMagnitude(false, value, format, why);
}

std::optional<std::string> NumberFormat::formatFloating(double value, std::string_view format,
                                                        std::string& why) {
  Layout layout;
  if (!readLayout(format, layout, why)) return std::nullopt;
  if (layout.defaultText) return shortestText(value);
  if (layout.integerOnly) {
    why = "this format is for integers only";
    return std::nullopt;
  }
  // Checked after the format, so a bad format fails for these values too. They skip the layout and
  // carry no prefix or suffix.
  if (std::isnan(value) || std::isinf(value)) return shortestText(value);
  char buf[400];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, layout.maxFraction);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t dot = text.find('.');
  Digits d;
  // The digits come from the absolute value, so the sign is kept here; signbit also reports
  // negative zero, whose sign render drops.
  d.negative = std::signbit(value);
  d.integer = std::string(text.substr(0, dot));
  if (dot != std::string_view::npos) d.fraction = std::string(text.substr(dot + 1));
  // Leading zeros are placed by the layout's minimum, so "0.5" against "#.0" gives ".5".
  std::size_t firstNonZero = d.integer.find_first_not_of('0');
  d.integer = firstNonZero == std::string::npos ? std::string{} : d.integer.substr(firstNonZero);
  return render(d, layout);
}

// The reason for a refusal is dropped. A composite format such as CARDS is read as a pattern with
// literal braces, so 5 gives "x{5}".
std::string NumberFormat::format(std::int64_t value, std::string_view format) {
  std::string why;
  if (auto out = formatInteger(value, format, why)) return *out;
  return std::to_string(value);
}

// Must not widen to double: 0.1f gives "0.1" here, but "0.10000000149011612" as a double.
std::string NumberFormat::shortest(float value) { return shortestText(value); }

std::string NumberFormat::shortest(double value) { return shortestText(value); }

}  // namespace Corvel
