/*
 * Converts a DateTime to text and back by walking the same kind of tokenized pattern in both
 * directions. tokenize splits a pattern into field runs and literal text; format appends the text
 * of one token after another, while parseExact moves a cursor through the input and gives up at
 * the first mismatch. The fields it gathers reach DateTime::fromParts only once the whole text is
 * consumed. parse trims the input, tries three patterns built from the culture and then falls back
 * to Iso8601::parse. Nothing is kept between calls.
 */
#include "engine/services/DateTimeText.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/services/Iso8601.h"

namespace engine {

namespace {

// One field or literal of a pattern.
struct Token {
  char letter = 0;  // 0 for a literal
  int count = 0;
  std::string literal;
};

bool isField(char c) {
  return c == 'd' || c == 'M' || c == 'y' || c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't';
}

// "d.MM.yyyy" becomes d once, ".", M twice, ".", y four times. The loop header has no increment
// because tokens differ in length, so each branch moves i past what it took.
std::vector<Token> tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (isField(c)) {
      size_t j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      tokens.push_back({c, static_cast<int>(j - i), {}});
      i = j;
    } else if (c == '\'') {
      // Quoted text is kept as written, so letters inside it are not fields. Without a closing
      // quote the literal runs to the end of the pattern, and i then passes size(), which ends the
      // loop.
      const size_t end = pattern.find('\'', i + 1);
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      tokens.push_back({0, 0, std::string(pattern.substr(i + 1, stop - i - 1))});
      i = stop + 1;
    } else {
      // Neighbouring plain characters share one literal token, and they also join a quoted part
      // that came just before.
      if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({0, 0, {}});
      tokens.back().literal += c;
      ++i;
    }
  }
  return tokens;
}

// Pads with zeros to at least `width` digits but never shortens: 5 with width 2 gives "05", and
// 2024 with width 1 stays "2024".
std::string number(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string DateTimeText::format(const DateTime& value, const Culture& culture) {
  return format(value, culture.shortDatePattern + " " + culture.longTimePattern, culture);
}

std::string DateTimeText::format(const DateTime& value, std::string_view pattern, const Culture& culture) {
  std::string out;
  for (const Token& t : tokenize(pattern)) {
    const int wide = t.count >= 2 ? 2 : 1;
    switch (t.letter) {
      case 0:
        out += t.literal;
        break;
      case 'd':
        out += number(value.day(), wide);
        break;
      case 'M':
        out += number(value.month(), wide);
        break;
      case 'y':
        // For 2024, "yy" writes 2024 % 100 = 24; for the year 987, "yyyy" writes "0987".
        out += t.count <= 2 ? number(value.year() % 100, 2) : number(value.year(), t.count);
        break;
      case 'h': {
        // Hours 0 and 12 both leave 0 here and are written as 12; hour 21 becomes 9.
        const int h = value.hour() % 12;
        out += number(h == 0 ? 12 : h, wide);
        break;
      }
      case 'H':
        out += number(value.hour(), wide);
        break;
      case 'm':
        out += number(value.minute(), wide);
        break;
      case 's':
        out += number(value.second(), wide);
        break;
      case 't': {
        const std::string& word = value.hour() < 12 ? culture.am : culture.pm;
        out += t.count == 1 ? word.substr(0, 1) : word;
        break;
      }
    }
  }
  return out;
}

std::optional<DateTime> DateTimeText::parseExact(std::string_view text, std::string_view pattern,
                                                 const Culture& culture) {
  // -1 marks a date field that has not been read, which is checked at the end. The time fields
  // start at 0, so a pattern with only a date gives midnight.
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
  int twelveHour = -1, meridiem = -1;  // meridiem: 0 AM, 1 PM
  size_t pos = 0;
  auto skipSpaces = [&] {
    while (pos < text.size() && text[pos] == ' ') ++pos;
  };
  // Takes as many digits as it can up to maxDigits; on failure neither pos nor out changes. With
  // limits 1 and 2, "123" yields 12 and leaves the 3 for the next token.
  auto readNumber = [&](int minDigits, int maxDigits, int& out) {
    size_t n = 0;
    int v = 0;
    while (pos + n < text.size() && n < static_cast<size_t>(maxDigits) &&
           std::isdigit(static_cast<unsigned char>(text[pos + n]))) {
      v = v * 10 + (text[pos + n] - '0');
      ++n;
    }
    if (n < static_cast<size_t>(minDigits)) return false;
    pos += n;
    out = v;
    return true;
  };

  for (const Token& t : tokenize(pattern)) {
    if (t.letter == 0) {
      // Spaces in the pattern match any run of spaces; other characters must be there as written.
      for (char c : t.literal) {
        if (c == ' ') {
          if (pos >= text.size() || text[pos] != ' ') return std::nullopt;
          skipSpaces();
        } else {
          if (pos >= text.size() || text[pos] != c) return std::nullopt;
          ++pos;
        }
      }
      continue;
    }
    bool ok = true;
    switch (t.letter) {
      case 'd':
        ok = readNumber(1, 2, day);
        break;
      case 'M':
        ok = readNumber(1, 2, month);
        break;
      case 'y':
        ok = t.count <= 2 ? readNumber(2, 2, year) : readNumber(4, 4, year);
        // Two digits mean a year from 2000 to 2099, so "24" is read as 2024.
        if (ok && t.count <= 2) year += 2000;
        break;
      case 'h':
        ok = readNumber(1, 2, twelveHour);
        break;
      case 'H':
        ok = readNumber(1, 2, hour);
        break;
      case 'm':
        ok = readNumber(1, 2, minute);
        break;
      case 's':
        ok = readNumber(1, 2, second);
        break;
      case 't': {
        ok = false;
        for (int which = 0; which < 2 && !ok; ++which) {
          const std::string& word = which == 0 ? culture.am : culture.pm;
          // An empty word is skipped because it would match anywhere without consuming text.
          if (!word.empty() && pos + word.size() <= text.size() &&
              equalsIgnoringCase(text.substr(pos, word.size()), word)) {
            pos += word.size();
            meridiem = which;
            ok = true;
          }
        }
        break;
      }
    }
    if (!ok) return std::nullopt;
  }
  // Leftover text is a mismatch. parse relies on this: the pattern with the date alone cannot
  // accept a date that has a time after it.
  if (pos != text.size()) return std::nullopt;
  if (twelveHour >= 0) {
    // A 12-hour clock needs its AM/PM word; 12 AM is midnight and 12 PM is noon.
    if (meridiem < 0 || twelveHour < 1 || twelveHour > 12) return std::nullopt;
    // 9 PM gives 9 % 12 + 12 = 21. The result replaces anything an H field has read.
    hour = twelveHour % 12 + (meridiem == 1 ? 12 : 0);
  }
  // No default date is assumed, so a pattern that lacks the day, month or year ends here.
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  return DateTime::fromParts(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTimeText::parse(std::string_view raw, const Culture& culture) {
  // Surrounding spaces do not matter.
  size_t a = 0, b = raw.size();
  while (a < b && std::isspace(static_cast<unsigned char>(raw[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(raw[b - 1]))) --b;
  const std::string_view text = raw.substr(a, b - a);
  const std::string patterns[] = {culture.shortDatePattern + " " + culture.longTimePattern,
                                  culture.shortDatePattern + " " + culture.shortTimePattern,
                                  culture.shortDatePattern};
  for (const std::string& p : patterns)
    if (auto v = parseExact(text, p, culture)) return v;
  return Iso8601::parse(text);
}

}  // namespace engine
