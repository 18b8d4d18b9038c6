/*
 * Decodes UTF-8 by reading the sequence length off the lead byte, folding in six bits per
 * continuation byte and checking the finished value before accepting it.
 */
#include "engine/text/Utf8.h"

namespace engine {

// `pos` must be below text.size(): the lead byte is read before any bounds check.
char32_t Utf8::next(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    if (pos + k >= text.size() || (byte(pos + k) & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    // The bytes E2 82 AC build up as 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (byte(pos + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not text.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

}  // namespace engine
