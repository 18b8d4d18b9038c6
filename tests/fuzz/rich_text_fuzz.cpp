// Rich-text tags: any markup splits into spans with sizes the tags allow, no span is empty, two
// neighbours never share a style, and the spans hold exactly the plain text. The start of the
// markup is then laid out as a wrapping label with the game's font: at most one quad per byte of
// text, every quad and line in finite numbers. Only the start, and without an outline: under the
// sanitizers a new glyph at the largest raster size takes about 0.1 s and an outline of the widest
// radius some 0.4 s (a hundredth of that in an optimised build), and a slow input is no finding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

namespace {

// How much of the markup is laid out.
constexpr std::size_t kLaidOutBytes = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  constexpr float kBaseSize = 40;
  const engine::Color base(0.2f, 0.4f, 0.6f, 0.5f);
  const auto spans = engine::RichText::parse(markup, kBaseSize, base);
  std::string joined;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const engine::RichSpan& s = spans[i];
    fuzz::check(!s.text.empty(), "an empty span");
    fuzz::check(std::isfinite(s.size) && s.size > 0 && s.size <= 1000, "a span size outside 0..1000");
    fuzz::check(s.color.a == base.a, "a tag changed the alpha");
    if (i > 0)
      fuzz::check(!(spans[i - 1].size == s.size && spans[i - 1].color == s.color),
                  "two neighbouring spans share a style");
    joined += s.text;
  }
  fuzz::check(joined.size() <= markup.size(), "the spans hold more text than the markup");
  fuzz::check(joined == engine::RichText::plainText(markup), "the spans differ from the plain text");
  // Text without any '<' has no tags: it comes back whole.
  if (markup.find('<') == std::string_view::npos) fuzz::check(joined == markup, "tagless text changed");

  const std::string_view start = markup.substr(0, kLaidOutBytes);
  engine::TextStyle style;
  style.size = kBaseSize;
  style.color = base;
  style.wrap = true;
  const engine::LaidOutText laid =
      engine::TextLayout::shared().layout(start, engine::Rect{0, 0, 600, 200}, style);
  fuzz::check(laid.quads.size() <= start.size(), "more quads than the text has bytes");
  const auto finite = [](const engine::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
  };
  for (const engine::GlyphQuad& q : laid.quads) fuzz::check(finite(q.rect), "a quad off the number line");
  for (const engine::TextLine& l : laid.lines)
    fuzz::check(std::isfinite(l.width) && std::isfinite(l.baseline), "a line off the number line");
  fuzz::check(finite(laid.bounds), "the text's bounds off the number line");
  return 0;
}
