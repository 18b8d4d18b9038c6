#pragma once
// The rich-text markup of labels: <size=N>...</size> sets the em size in pixels (N a positive number),
// <color=#rrggbb>...</color> sets the colour; tags nest, and an open tag without its closing tag lasts
// to the end. Anything that is not a well-formed tag (an unknown name, a bad value, a missing '>', a
// closing tag with nothing open) is kept as plain text, character for character.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A stretch of text with one size and colour.
struct RichSpan {
  std::string text;  // UTF-8
  float size = 0;
  Color color = Color::white();
  bool operator==(const RichSpan&) const = default;
};

class RichText {
 public:
  /// Splits `markup` into spans; untagged text gets `baseSize` and `baseColor`. Tag colours replace
  /// red, green and blue and keep the base alpha. Neighbouring spans with the same style are merged
  /// and empty spans are dropped.
  static std::vector<RichSpan> parse(std::string_view markup, float baseSize, Color baseColor);
  /// The text without its well-formed tags (what a reader sees).
  static std::string plainText(std::string_view markup);
};

}  // namespace engine
