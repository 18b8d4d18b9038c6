/*
 * Fills composite formats and, partly on top of them, builds timer and shortened texts; the
 * hexadecimal and truncating helpers stand alone. FormatString captures its arguments and calls
 * formatList, which runs compose into one shared string under a mutex. That mutex is not
 * recursive, so nothing that runs inside compose may call FormatString on the same thread.
 * standardizeTimer and CutString take the lock too, through FormatString.
 */
#include "shell/util/RUtils.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"

namespace Corvel {

std::mutex RUtils::mFormatLock;
// compose clears it first, so text left by a failed call does not reach the next result.
std::string RUtils::mFormatStringBudier;

namespace {

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 is one per code point.
std::size_t codePoints(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Reads a whole number from the front of `s`, with an optional leading '-' when allowed.
bool readNumber(std::string_view& s, bool allowMinus, int& out) {
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  // from_chars would accept the '-' itself, so it has to be refused beforehand.
  if (!allowMinus && begin != end && *begin == '-') return false;
  auto res = std::from_chars(begin, end, out);
  if (res.ec != std::errc{}) return false;
  s.remove_prefix(static_cast<std::size_t>(res.ptr - begin));
  return true;
}

// Fills `out` with `format` and its items; on a broken format returns false and says why.
bool compose(std::string_view format, std::span<const FormatArg> args, std::string& out, std::string& why) {
  out.clear();
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      why = "stray '}' at position " + std::to_string(i);
      return false;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // An item ends at the first '}', so a numeric format cannot contain braces, not even doubled
    // ones.
    std::size_t close = format.find('}', i + 1);
    std::size_t reopen = format.find('{', i + 1);
    if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close)) {
      why = "'{' at position " + std::to_string(i) + " is not closed";
      return false;
    }
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view rest = item;
    int index = 0;
    int alignment = 0;
    std::string_view numberFormat;
    bool ok = readNumber(rest, false, index) && index >= 0;
    if (ok) {
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      // In "{0,-5:#,##0}" the first comma starts the alignment; the one after ':' belongs to the
      // numeric format, which is taken whole.
      if (!rest.empty() && rest.front() == ',') {
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        ok = readNumber(rest, true, alignment);
        while (ok && !rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      }
      if (ok && !rest.empty() && rest.front() == ':') {
        numberFormat = rest.substr(1);
        rest = {};
      }
      // Only spaces may be left over: "{0 }" is accepted, "{0x}" is not.
      ok = ok && trimRight(rest).empty();
    }
    if (!ok) {
      why = "'{" + std::string(item) + "}' at position " + std::to_string(i) + " is not a placeholder";
      return false;
    }
    if (static_cast<std::size_t>(index) >= args.size()) {
      why = "placeholder {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
            (args.size() == 1 ? " was given)" : " were given)");
      return false;
    }
    std::string text;
    std::string formatWhy;
    if (!args[static_cast<std::size_t>(index)].appendFormatted(text, numberFormat, formatWhy)) {
      why = "placeholder {" + std::string(item) + "}: " + formatWhy;
      return false;
    }
    // Widened before negation, because the lowest int has no positive counterpart.
    std::size_t width =
        static_cast<std::size_t>(alignment < 0 ? -static_cast<long long>(alignment) : alignment);
    std::size_t length = codePoints(text);
    // A positive alignment pads on the left, a negative one on the right: "ab" gets three spaces
    // before it for 5 and after it for -5. Longer text is never cut.
    if (length < width && alignment > 0) out.append(width - length, ' ');
    out += text;
    if (length < width && alignment < 0) out.append(width - length, ' ');
    i = close + 1;
  }
  return true;
}

}  // namespace

std::string RUtils::formatList(std::string_view format, std::span<const FormatArg> args) {
  std::string why;
  {
    std::lock_guard<std::mutex> lock(mFormatLock);
    // The return value is copied while the lock is still held.
    if (compose(format, args, mFormatStringBudier, why)) return mFormatStringBudier;
  }
  // Logged outside the lock: a log observer may format text itself.
  engine::logLine("RUtils.FormatString: " + why + " in \"" + std::string(format) +
                  "\"; the text is shown unformatted");
  return std::string(format);
}

std::string RUtils::standardizeTimer(long long timeSecond) {
  if (timeSecond < 0) return "0m 0s";
  const float t = static_cast<float>(timeSecond);
  const int days = static_cast<int>(t / 86400.0f);
  const int hours = static_cast<int>(std::fmod(t / 3600.0f, 24.0f));
  // Only the two largest units are shown: 90061 seconds give "1d 1h" and the remaining 61 seconds
  // are dropped.
  if (days >= 1) return FormatString("{0}d {1}h", days, hours);
  const int minutes = static_cast<int>(std::fmod(t / 60.0f, 60.0f));
  if (hours >= 1) return FormatString("{0}h {1}m", hours, minutes);
  return FormatString("{0}m {1}s", minutes, timeSecond % 60);
}

// The cast to int does the truncation: 1.29 becomes 12.9, 12 and then 1.2. The scaled value must
// fit an int, which limits `f` to about 214 million here, 21 million in GetFloat2 and 2.1 million
// in GetFloat3.
float RUtils::GetFloat1(float f) { return static_cast<float>(static_cast<int>(f * 10.0f)) / 10.0f; }

float RUtils::GetFloat2(float f) { return static_cast<float>(static_cast<int>(f * 100.0f)) / 100.0f; }

float RUtils::GetFloat3(float f) { return static_cast<float>(static_cast<int>(f * 1000.0f)) / 1000.0f; }

std::string RUtils::CutString(std::string_view str, int maxlength) {
  // A negative limit means no limit. "abcdefgh" with 6 keeps three characters and gives "abc...".
  if (maxlength < 0 || codePoints(str) <= static_cast<std::size_t>(maxlength)) return std::string(str);
  std::size_t keep = maxlength > 3 ? static_cast<std::size_t>(maxlength - 3) : 0;
  std::size_t bytes = 0;
  std::size_t seen = 0;
  // Cut at a character boundary so that no UTF-8 sequence is split.
  while (bytes < str.size()) {
    if ((static_cast<unsigned char>(str[bytes]) & 0xC0) != 0x80) {
      // Stops at the first byte of the next character, so all bytes of the last kept one are
      // included.
      if (seen == keep) break;
      ++seen;
    }
    ++bytes;
  }
  // `str` is passed as an argument, not as the format, so braces in it stay as they are.
  return FormatString("{0}...", str.substr(0, bytes));
}

std::string RUtils::ToHexString(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xf];
  }
  return out;
}

std::vector<std::uint8_t> RUtils::strToHexByte(std::string_view hexString) {
  engine::logLine("strToHexByte start " + std::string(hexString));
  std::string cleaned;
  for (char c : hexString)
    if (c != ' ') cleaned += c;
  // "ABC" becomes "AB0C" and gives the bytes AB and 0C.
  if (cleaned.size() % 2 != 0) {
    // The lone last digit becomes the low half of its own byte.
    const char last = cleaned.back();
    cleaned.back() = '0';
    cleaned.push_back(last);
  }
  std::vector<std::uint8_t> out;
  out.reserve(cleaned.size() / 2);
  for (std::size_t i = 0; i + 1 < cleaned.size(); i += 2) {
    unsigned value = 0;
    auto res = std::from_chars(cleaned.data() + i, cleaned.data() + i + 2, value, 16);
    // The end pointer matters: for "1G" from_chars reads the 1 and reports success. A "0x" prefix
    // is refused the same way, and one bad pair discards the bytes already read.
    if (res.ec != std::errc{} || res.ptr != cleaned.data() + i + 2) {
      engine::logLine("strToHexByte: \"" + cleaned.substr(i, 2) + "\" is not a hexadecimal byte; no bytes");
      return {};
    }
    out.push_back(static_cast<std::uint8_t>(value));
  }
  engine::logLine("strToHexByte " + cleaned + " -> " + ToHexString(out));
  return out;
}

std::array<std::uint8_t, 8> RUtils::UlongToByte(std::uint64_t ul) {
  std::array<std::uint8_t, 8> out{};
  // Shifts run from 56 down to 0, so the order does not depend on the machine's own byte order.
  for (int i = 0; i < 8; ++i)
    out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(ul >> (56 - 8 * i));
  return out;
}

}  // namespace Corvel
