#pragma once
// Floating-point std::to_chars and std::from_chars for a C++ library that has only the integer ones
// (the browser toolchain's). Built on snprintf and strtod/strtof in the "C" locale, which the game
// never changes; the shortest forms try each precision until the text reads back as the same value.
// The browser build's <charconv> puts these into std; the desktop tests compare them with the
// desktop library's own.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace slidebound_compat {

template <class F>
F readBack(const char* text) {
  if constexpr (sizeof(F) == sizeof(float))
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

inline std::to_chars_result copyOut(char* first, char* last, const char* text, int n) {
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(n));
  return {first + n, std::errc()};
}

// The shortest scientific text of `value` ("d.ddde+XX") that reads back as the same value.
template <class F>
int shortestScientific(F value, char* buf, std::size_t size) {
  int n = 0;
  for (int precision = 0; precision <= 17; ++precision) {
    n = std::snprintf(buf, size, "%.*e", precision, static_cast<double>(value));
    if (readBack<F>(buf) == value) break;
  }
  return n;
}

// Moves the digits of a scientific text into plain notation.
inline std::string scientificToFixed(const char* sci) {
  std::string s(sci);
  std::string sign;
  if (!s.empty() && s[0] == '-') {
    sign = "-";
    s.erase(0, 1);
  }
  const std::size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  std::string out;
  if (exponent >= 0) {
    const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out = digits + std::string(intLen - digits.size(), '0');
    } else {
      out = digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  } else {
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return sign + out;
}

template <class F>
std::to_chars_result toChars(char* first, char* last, F value, std::chars_format fmt) {
  char buf[64];
  if (value != value || value - value != value - value) {  // NaN or infinity: printf's words
    const int n = std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return copyOut(first, last, buf, n);
  }
  if (fmt == std::chars_format::hex) {
    int n = std::snprintf(buf, sizeof buf, "%a", static_cast<double>(value));
    std::string s(buf, static_cast<std::size_t>(n));
    const std::size_t x = s.find("0x");
    if (x != std::string::npos) s.erase(x, 2);
    return copyOut(first, last, s.c_str(), static_cast<int>(s.size()));
  }
  const int n = shortestScientific(value, buf, sizeof buf);
  if (fmt == std::chars_format::scientific) return copyOut(first, last, buf, n);
  const char* e = std::strchr(buf, 'e');
  const int exponent = std::atoi(e + 1);
  // As the desktop library does: plain notation for exponents from -4 to 5, else scientific.
  if (fmt == std::chars_format::general && (exponent < -4 || exponent >= 6))
    return copyOut(first, last, buf, n);
  int digits = 0;
  for (const char* p = buf; p != e; ++p) digits += *p >= '0' && *p <= '9';
  if (exponent >= digits - 1) {
    // A whole number: its exact digits, which are as short as any and closest to the value.
    const int m = std::snprintf(nullptr, 0, "%.0f", static_cast<double>(value));
    if (m < 0) return {last, std::errc::value_too_large};
    std::string whole(static_cast<std::size_t>(m) + 1, '\0');
    std::snprintf(whole.data(), whole.size(), "%.0f", static_cast<double>(value));
    return copyOut(first, last, whole.c_str(), m);
  }
  const std::string fixed = scientificToFixed(buf);
  return copyOut(first, last, fixed.c_str(), static_cast<int>(fixed.size()));
}

template <class F>
std::to_chars_result toChars(char* first, char* last, F value, std::chars_format fmt, int precision) {
  if (precision < 0) precision = 6;
  const char* format = fmt == std::chars_format::fixed        ? "%.*f"
                       : fmt == std::chars_format::scientific ? "%.*e"
                       : fmt == std::chars_format::hex        ? "%.*a"
                                                              : "%.*g";
  const int n = std::snprintf(nullptr, 0, format, precision, static_cast<double>(value));
  if (n < 0) return {last, std::errc::value_too_large};
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), format, precision, static_cast<double>(value));
  s.resize(static_cast<std::size_t>(n));
  if (fmt == std::chars_format::hex) {
    const std::size_t x = s.find("0x");
    if (x != std::string::npos) s.erase(x, 2);
  }
  return copyOut(first, last, s.c_str(), static_cast<int>(s.size()));
}

inline bool isDigit(char c, bool hex) {
  return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

inline bool startsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p == last || (*p | 0x20) != *word) return false;
  return true;
}

// The length of the longest prefix of [first, last) that from_chars reads in `fmt`, 0 for none.
inline std::ptrdiff_t patternLength(const char* first, const char* last, std::chars_format fmt) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (startsWithWord(p, last, "infinity")) return p + 8 - first;
  if (startsWithWord(p, last, "inf")) return p + 3 - first;
  if (startsWithWord(p, last, "nan")) {
    const char* q = p + 3;
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last &&
             (isDigit(*r, true) || (*r >= 'a' && *r <= 'z') || (*r >= 'A' && *r <= 'Z') || *r == '_'))
        ++r;
      if (r != last && *r == ')') q = r + 1;
    }
    return q - first;
  }
  const bool hex = fmt == std::chars_format::hex;
  bool digits = false;
  while (p != last && isDigit(*p, hex)) {
    ++p;
    digits = true;
  }
  if (p != last && *p == '.') {
    ++p;
    while (p != last && isDigit(*p, hex)) {
      ++p;
      digits = true;
    }
  }
  if (!digits) return 0;
  const char mark = hex ? 'p' : 'e';
  const bool exponentAllowed = fmt != std::chars_format::fixed;
  const bool exponentRequired = fmt == std::chars_format::scientific;
  const char* afterMantissa = p;
  if (exponentAllowed && p != last && (*p | 0x20) == mark) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    const char* expDigits = q;
    while (q != last && *q >= '0' && *q <= '9') ++q;
    if (q != expDigits) p = q;
  }
  if (exponentRequired && p == afterMantissa) return 0;
  return p - first;
}

template <class F>
std::from_chars_result fromChars(const char* first, const char* last, F& value, std::chars_format fmt) {
  const std::ptrdiff_t n = patternLength(first, last, fmt);
  if (n == 0) return {first, std::errc::invalid_argument};
  std::string text;
  const char* body = first;
  if (*body == '-') {
    text += '-';
    ++body;
  }
  const bool word = (*body | 0x20) == 'i' || (*body | 0x20) == 'n';
  if (fmt == std::chars_format::hex && !word) text += "0x";
  text.append(body, static_cast<std::size_t>(first + n - body));
  errno = 0;
  char* end = nullptr;
  F result;
  if constexpr (sizeof(F) == sizeof(float))
    result = std::strtof(text.c_str(), &end);
  else
    result = std::strtod(text.c_str(), &end);
  // strtod also reports a subnormal result as out of range; only a value that became zero or
  // infinite is one.
  if (errno == ERANGE && (result == 0 || result - result != result - result))
    return {first + n, std::errc::result_out_of_range};
  value = result;
  return {first + n, std::errc()};
}

}  // namespace slidebound_compat
