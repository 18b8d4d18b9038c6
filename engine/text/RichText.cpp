/*
 * Splits label markup into styled spans in one pass from left to right. At each '<' the parser
 * tries to read a whole tag; if that fails, the character is copied as text and scanning goes on
 * with the next byte. Open sizes and open colours are kept on two separate stacks, whose tops give
 * the style of the text being gathered. A tag that is accepted first flushes that text, then
 * changes a stack.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

constexpr float kMaxTagSize = 1000;

enum class TagKind { Size, Color };

struct Tag {
  TagKind kind = TagKind::Size;
  bool closing = false;
  float size = 0;
  std::uint32_t rgb = 0;
  std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

// Filters the characters before converting, so from_chars never sees forms such as "1e3" or "inf".
// "12.5" passes; "12.", ".5", "1.2.3", "0" and "1001" are refused, which leaves their tag visible
// as text.
std::optional<float> parseSize(std::string_view v) {
  // Plain decimal only: no sign, exponent, spaces or units.
  if (v.empty()) return std::nullopt;
  int dots = 0;
  for (char c : v) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return std::nullopt;
  }
  if (dots > 1 || v.front() == '.' || v.back() == '.') return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size() || !(value > 0) || value > kMaxTagSize)
    return std::nullopt;
  return value;
}

// Each hex digit shifts the value by four bits, so "#ff8000" becomes 0xff8000. The short "#rgb"
// form is refused.
std::optional<std::uint32_t> parseColor(std::string_view v) {
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (char c : v.substr(1)) {
    int d = 0;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    rgb = rgb << 4 | static_cast<std::uint32_t>(d);
  }
  return rgb;
}

// A well-formed tag starting at markup[pos] == '<', or none.
std::optional<Tag> readTag(std::string_view markup, std::size_t pos) {
  // Stopping at a second '<' lets a stray one stay text without hiding a real tag after it: in "a
  // < b <size=20>" the first '<' fails and the tag is still found.
  const std::size_t end = markup.find_first_of("<>", pos + 1);
  if (end == std::string_view::npos || markup[end] != '>') return std::nullopt;
  std::string_view body = markup.substr(pos + 1, end - pos - 1);
  Tag tag;
  tag.length = end - pos + 1;
  if (body == "/size" || body == "/color") {
    tag.closing = true;
    tag.kind = body == "/size" ? TagKind::Size : TagKind::Color;
    return tag;
  }
  if (body.starts_with("size=")) {
    auto size = parseSize(body.substr(5));
    if (!size) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = *size;
    return tag;
  }
  if (body.starts_with("color=")) {
    auto rgb = parseColor(body.substr(6));
    if (!rgb) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.rgb = *rgb;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

std::vector<RichSpan> RichText::parse(std::string_view markup, float baseSize, Color baseColor) {
  std::vector<RichSpan> spans;
  std::vector<float> sizes;
  std::vector<Color> colors;
  const auto style = [&] {
    return RichSpan{{}, sizes.empty() ? baseSize : sizes.back(), colors.empty() ? baseColor : colors.back()};
  };
  RichSpan current = style();
  // Must run before the stacks change, since the gathered text belongs to the old style. The
  // clear() also puts the moved-from string back into a known empty state.
  const auto flush = [&] {
    if (current.text.empty()) return;
    if (!spans.empty() && spans.back().size == current.size && spans.back().color == current.color)
      spans.back().text += current.text;
    else
      spans.push_back(std::move(current));
    current.text.clear();
  };

  std::size_t pos = 0;
  while (pos < markup.size()) {
    if (markup[pos] == '<') {
      if (auto tag = readTag(markup, pos)) {
        // Only the tag's own stack counts, so tags may overlap: in
        // "<size=20><color=#ff0000>a</size>b</color>" the b is red at the base size.
        const bool nothingOpen = tag->kind == TagKind::Size ? sizes.empty() : colors.empty();
        // A closing tag with nothing of its kind open is not markup; it stays visible.
        if (!(tag->closing && nothingOpen)) {
          flush();
          if (tag->kind == TagKind::Size) {
            if (tag->closing)
              sizes.pop_back();
            else
              sizes.push_back(tag->size);
          } else {
            if (tag->closing)
              colors.pop_back();
            else
              colors.push_back(Color::hex(tag->rgb, baseColor.a));
          }
          current = style();
          pos += tag->length;
          continue;
        }
      }
    }
    // Copying byte by byte keeps UTF-8 intact, because '<' cannot occur inside a multi-byte
    // sequence.
    current.text += markup[pos];
    ++pos;
  }
  flush();
  return spans;
}

// The size and colour passed here are placeholders; only the text of the spans is used.
std::string RichText::plainText(std::string_view markup) {
  std::string text;
  for (const RichSpan& span : parse(markup, 1, Color::white())) text += span.text;
  return text;
}

}  // namespace engine
