#pragma once
// Decoding of UTF-8 text, one code point at a time.

#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  /// The replacement character given for bytes that are not valid UTF-8.
  static constexpr char32_t kReplacement = 0xFFFD;
  /// Decodes the code point starting at `pos` and moves `pos` past it; an invalid or truncated sequence
  /// yields kReplacement and skips one byte, so decoding always advances.
  static char32_t next(std::string_view text, std::size_t& pos);
};

}  // namespace engine
