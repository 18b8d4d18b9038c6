/*
 * Converts single values between their text in a board file and their types in memory. Readers
 * return nullopt unless the text as a whole has the expected form; the vector and cell readers are
 * built on the number readers and share their strictness. Writers produce the form that the
 * matching reader accepts. Nothing is shared between calls, so order does not matter.
 */
#include "board/BoardText.h"

#include <charconv>
#include <cmath>

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rounds to the nearest byte rather than truncating, so a channel read as 128 / 255 is written as
// 128 again.
int channelByte(float v) { return static_cast<int>(std::lround(engine::clamp01(v) * 255.0f)); }
}  // namespace

std::optional<int> BoardText::readInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars takes a leading '-' but not a '+', so the plus is removed first. A "+" alone leaves
  // nothing to parse and is refused.
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must reach the end of the text, which refuses "12x"; a number too large for int sets
  // ec.
  if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> BoardText::readFloat(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0;
  // With the fixed format parsing "1e5" stops at the 'e', and the end check then refuses it.
  // from_chars also understands "inf" and "nan", hence the isfinite test.
  auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (res.ec != std::errc{} || res.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<engine::Vec3> BoardText::readVec3(std::string_view text) {
  float parts[3] = {};
  text = trim(text);
  for (int i = 0; i < 3; ++i) {
    std::size_t space = text.find_first_of(" \t");
    std::string_view part = text.substr(0, space);
    auto v = readFloat(part);
    if (!v) return std::nullopt;
    parts[i] = *v;
    text = space == std::string_view::npos ? std::string_view{} : trim(text.substr(space));
    // Running out of text after the first or second number means too few parts; text left after
    // the loop means too many.
    if (i < 2 && text.empty()) return std::nullopt;
  }
  if (!text.empty()) return std::nullopt;
  return engine::Vec3(parts[0], parts[1], parts[2]);
}

std::optional<engine::Color> BoardText::readColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three rounds and nine give four, so without alpha digits channels[3]
  // keeps its 1. "#FF8000" becomes 1, 128 / 255, 0, 1.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = hexDigit(text[1 + i * 2]);
    int lo = hexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// Blanks around the comma are refused, because readInt skips none. A second comma fails too:
// "1,2,3" leaves "2,3" for the row. Only the form is checked here, not whether the cell lies on a
// board.
std::optional<BoardCell> BoardText::readCell(std::string_view text) {
  std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto col = readInt(text.substr(0, comma));
  auto row = readInt(text.substr(comma + 1));
  if (!col || !row) return std::nullopt;
  return BoardCell{*col, *row};
}

std::optional<bool> BoardText::readBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<BoardData::Direction> BoardText::readDirection(std::string_view text) {
  if (text == "up") return BoardData::Direction::Up;
  if (text == "right") return BoardData::Direction::Right;
  if (text == "down") return BoardData::Direction::Down;
  if (text == "left") return BoardData::Direction::Left;
  return std::nullopt;
}

// Text that does not start with a quote is returned unchanged, backslashes included. `why` is set
// on failure and otherwise left alone.
std::optional<std::string> BoardText::readText(std::string_view text, std::string& why) {
  if (text.empty() || text.front() != '"') return std::string(text);
  if (text.size() < 2 || text.back() != '"') {
    why = "the quoted text is not closed with '\"'";
    return std::nullopt;
  }
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      // The character after the backslash must lie before the closing quote. In "a\" the backslash
      // is at i = 2 of size 4, so the quote after it is the closing one and the text is refused.
      if (i + 2 >= text.size() || (text[i + 1] != '"' && text[i + 1] != '\\')) {
        why = "only \\\" and \\\\ may follow a backslash in a quoted text";
        return std::nullopt;
      }
      out += text[++i];
    } else if (c == '"') {
      why = "a '\"' inside a quoted text must be written \\\"";
      return std::nullopt;
    } else {
      out += c;
    }
  }
  return out;
}

std::string BoardText::writeFloat(float value) {
  // Plain notation, shortest digits that read back as the same float; never an exponent, which the
  // reader does not take.
  char buf[64];
  // Even the largest float needs just 39 digits in this notation, so the buffer is big enough and
  // the result needs no error check.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string out(buf, res.ptr);
  return out == "-0" ? "0" : out;
}

std::string BoardText::writeVec3(engine::Vec3 value) {
  return writeFloat(value.x) + " " + writeFloat(value.y) + " " + writeFloat(value.z);
}

std::string BoardText::writeColor(engine::Color value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  const float channels[4] = {value.r, value.g, value.b, value.a};
  // The alpha is compared as a byte, so 0.999, which rounds to 255, is left out as well.
  const int count = channelByte(value.a) == 255 ? 3 : 4;
  for (int i = 0; i < count; ++i) {
    int b = channelByte(channels[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xf];
  }
  return out;
}

std::string BoardText::writeCell(BoardCell cell) {
  return std::to_string(cell.col) + "," + std::to_string(cell.row);
}

std::string BoardText::writeBool(bool value) { return value ? "true" : "false"; }

std::string_view BoardText::writeDirection(BoardData::Direction direction) {
  switch (direction) {
    case BoardData::Direction::Up:
      return "up";
    case BoardData::Direction::Right:
      return "right";
    case BoardData::Direction::Down:
      return "down";
    case BoardData::Direction::Left:
      return "left";
  }
  // Reached only by a value outside the enumeration.
  return "up";
}

// The inverse of readText: a"b is written as "a\"b".
std::string BoardText::writeText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}
