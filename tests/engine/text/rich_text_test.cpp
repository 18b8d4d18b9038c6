/*
 * Checks how markup is turned into a flat list of spans, each with its final size and colour. The
 * base style and the markup go into parse, and the result is compared span by span with a table,
 * once for valid tags and once for malformed ones. Sizes and colours nest independently, and
 * whatever is not a valid tag has to stay in the text as typed. plainText is held to the same
 * rules.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

// Readable spans in failure messages.
void PrintTo(const RichSpan& s, std::ostream* os) {
  *os << "{\"" << s.text << "\", " << s.size << ", (" << s.color.r << "," << s.color.g << "," << s.color.b
      << "," << s.color.a << ")}";
}

namespace {

constexpr float kBase = 40;
// The four channels all differ and the alpha is not 1, so a mixed-up channel or a lost alpha shows
// in the comparison.
const Color kBaseColor{0.2f, 0.4f, 0.6f, 0.5f};

// Leaving out size or colour means the base style, so the tables only spell out what a tag
// changes.
RichSpan span(std::string text, float size = kBase, Color color = kBaseColor) {
  return RichSpan{std::move(text), size, color};
}
// Colour tags carry no alpha; the expected colour takes it from the base colour, giving 0.5 for
// every tag.
Color tagColor(std::uint32_t rgb) { return Color::hex(rgb, kBaseColor.a); }

struct ParseCase {
  const char* markup;
  std::vector<RichSpan> spans;
};

// GoogleTest finds this by the argument's namespace and shows the markup itself in the names of
// failing cases.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }

class RichTextWellFormed : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextWellFormed, TagsSetSizeAndColourOfTheirText) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(RichText::parse(c.markup, kBase, kBaseColor), c.spans) << c.markup;
}

// Equal neighbours merge by their resulting style, not by their tags: a size tag of 40 equals the
// base size, so the text around and inside it becomes the single span abc. Hex digits work in
// either case, and multi-byte characters pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextWellFormed,
    ::testing::Values(
        ParseCase{"plain words", {span("plain words")}}, ParseCase{"", {}},
        ParseCase{"a<size=20>b</size>c", {span("a"), span("b", 20), span("c")}},
        ParseCase{"<color=#ff0000>red</color> rest", {span("red", kBase, tagColor(0xff0000)), span(" rest")}},
        ParseCase{"<color=#FFaa0C>x", {span("x", kBase, tagColor(0xffaa0c))}},
        ParseCase{"<size=12.5>small", {span("small", 12.5f)}},
        // Nesting: the inner tag wins, the outer comes back when it closes.
        ParseCase{"<size=10>a<size=70>b</size>c</size>d",
                  {span("a", 10), span("b", 70), span("c", 10), span("d")}},
        ParseCase{"<size=10><color=#00ff00>x</color>y</size>z",
                  {span("x", 10, tagColor(0x00ff00)), span("y", 10), span("z")}},
        // Sizes and colours are independent stacks, so crossed closings still close their own kind.
        ParseCase{"<size=10><color=#0000ff>a</size>b</color>c",
                  {span("a", 10, tagColor(0x0000ff)), span("b", kBase, tagColor(0x0000ff)), span("c")}},
        // An open tag without its closing tag lasts to the end.
        ParseCase{"x<size=30>abc", {span("x"), span("abc", 30)}},
        // Empty styled stretches vanish and equal neighbours merge.
        ParseCase{"<size=10></size>a", {span("a")}}, ParseCase{"a<size=40>b</size>c", {span("abc")}},
        ParseCase{"<size=20>h\xc3\xa9llo \xe2\x9c\x93</size>", {span("h\xc3\xa9llo \xe2\x9c\x93", 20)}}));

// Same shape as the table type above, but a separate type and fixture, so malformed markup is
// reported as its own group.
struct MalformedCase {
  const char* markup;
  std::vector<RichSpan> spans;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }

class RichTextMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Nothing is dropped and no error is raised: a rejected tag turns into ordinary text in whatever
// style is active at that point.
TEST_P(RichTextMalformed, MalformedTagsShowAsPlainText) {
  const MalformedCase& c = GetParam();
  EXPECT_EQ(RichText::parse(c.markup, kBase, kBaseColor), c.spans) << c.markup;
}

// Each of these must come out exactly as typed, in the base style.
INSTANTIATE_TEST_SUITE_P(
    WholeText, RichTextMalformed,
    ::testing::Values(
        MalformedCase{"<size=>a", {span("<size=>a")}}, MalformedCase{"<size=abc>a", {span("<size=abc>a")}},
        MalformedCase{"<size=-5>a", {span("<size=-5>a")}}, MalformedCase{"<size=0>a", {span("<size=0>a")}},
        MalformedCase{"<size=12px>a", {span("<size=12px>a")}},
        MalformedCase{"<size=1e3>a", {span("<size=1e3>a")}},
        MalformedCase{"<size=.5>a", {span("<size=.5>a")}},
        MalformedCase{"<size=1.2.3>a", {span("<size=1.2.3>a")}},
        MalformedCase{"<size=5000>a", {span("<size=5000>a")}},
        MalformedCase{"<size =10>a", {span("<size =10>a")}},
        MalformedCase{"< size=10>a", {span("< size=10>a")}},
        MalformedCase{"<SIZE=10>a", {span("<SIZE=10>a")}}, MalformedCase{"<size=10", {span("<size=10")}},
        MalformedCase{"<color=#12345>x", {span("<color=#12345>x")}},
        MalformedCase{"<color=#1234567>x", {span("<color=#1234567>x")}},
        MalformedCase{"<color=red>x", {span("<color=red>x")}},
        MalformedCase{"<color=#gg0000>x", {span("<color=#gg0000>x")}},
        MalformedCase{"<color=ff0000>x", {span("<color=ff0000>x")}},
        MalformedCase{"</size>x", {span("</size>x")}}, MalformedCase{"x</color>", {span("x</color>")}},
        MalformedCase{"<b>bold</b>", {span("<b>bold</b>")}}, MalformedCase{"<>", {span("<>")}},
        MalformedCase{"a < b > c", {span("a < b > c")}}, MalformedCase{"<", {span("<")}}));

// Rejected tags must not disturb the style stacks. A closing size tag with only a colour open
// matches nothing, so it appears as text, still in red. An opening tag without its closing bracket
// is text as well, and keeps the enclosing size of 20.
INSTANTIATE_TEST_SUITE_P(
    MixedWithTags, RichTextMalformed,
    ::testing::Values(
        // A stray '<' before a real tag stays visible and the tag still works.
        MalformedCase{"<<size=10>a", {span("<"), span("a", 10)}},
        MalformedCase{"<size=abc><size=20>big</size>", {span("<size=abc>"), span("big", 20)}},
        // One closing tag too many: the extra one is text.
        MalformedCase{"<size=20>a</size></size>", {span("a", 20), span("</size>")}},
        MalformedCase{"<color=#ff0000>a</size>", {span("a</size>", kBase, tagColor(0xff0000))}},
        MalformedCase{"<size=20>a<size=10 b", {span("a<size=10 b", 20)}}));

TEST(RichTextPlain, PlainTextDropsOnlyWellFormedTags) {
  // The unknown tag at the end stays, since only size and colour tags are recognised.
  EXPECT_EQ(RichText::plainText("<color=#ff0000>red</color> and <size=30>big</size> <b>"), "red and big <b>");
  // A closing tag counts as well-formed only while a matching tag is open, so stripping tags has
  // to track nesting just as parsing does.
  EXPECT_EQ(RichText::plainText("5 < 6 </size>"), "5 < 6 </size>");
}

}  // namespace
}  // namespace engine
