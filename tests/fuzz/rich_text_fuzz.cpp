// Rich-text tags: any markup splits into spans with sizes the tags allow, no span is empty, two
// neighbours never share a style, and the spans hold exactly the plain text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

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
  return 0;
}
