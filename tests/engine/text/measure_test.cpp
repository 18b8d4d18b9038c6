/*
 * Checks the rules that measured text sizes keep, mostly by comparing measurements with each other
 * instead of with fixed numbers, so the tests do not depend on exact font metrics. Text, style and
 * sometimes a wrap width go into measure, and one test ties the result to the size that layout
 * reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

using engine::testing::makeTestLayout;

// Sets the size alone; wrapping is switched on by the tests that need it.
TextStyle style(float size) {
  TextStyle s;
  s.size = size;
  return s;
}

TEST(TextMeasure, WidthNeverShrinksAsTextGrows) {
  auto layout = makeTestLayout();
  const std::string text = "Level 12 - Collect every coin, avoid the spikes!";
  float previous = 0;
  for (std::size_t n = 1; n <= text.size(); ++n) {
    const Vec2 size = layout->measure(text.substr(0, n), style(40));
    // Equal widths are allowed, because a prefix ending in a space measures the same as the one
    // before it.
    EXPECT_GE(size.x, previous) << '"' << text.substr(0, n) << '"';
    previous = size.x;
  }
  EXPECT_GT(previous, 500);
}

TEST(TextMeasure, LargerSizesMeasureLarger) {
  auto layout = makeTestLayout();
  Vec2 previous{0, 0};
  for (float size = 8; size <= 200; size += 4) {
    const Vec2 m = layout->measure("Measure me", style(size));
    EXPECT_GT(m.x, previous.x) << size;
    EXPECT_GT(m.y, previous.y) << size;
    previous = m;
  }
}

TEST(TextMeasure, NarrowerWrapWidthNeverMakesTextShorter) {
  auto layout = makeTestLayout();
  TextStyle s = style(32);
  s.wrap = true;
  const std::string text = "Wrapping a paragraph at narrower and narrower widths only ever adds lines";
  float previousHeight = 0;
  // Going from wide to narrow, each height becomes the lower bound for the next one.
  for (float width = 1200; width >= 120; width -= 40) {
    const Vec2 m = layout->measure(text, s, width);
    EXPECT_GE(m.y, previousHeight) << width;
    EXPECT_LE(m.x, width) << width;
    previousHeight = m.y;
  }
  // Shows that the text really wrapped many times and the loop did not compare equal heights
  // throughout.
  EXPECT_GT(previousHeight, 4 * layout->lineHeight(32));
}

TEST(TextMeasure, HeightCountsLines) {
  auto layout = makeTestLayout();
  const TextStyle s = style(50);
  const float one = layout->measure("x", s).y;
  for (int lines = 2; lines <= 5; ++lines) {
    std::string text = "x";
    for (int i = 1; i < lines; ++i) text += "\nx";
    // The first line counts with its own height, and each further line adds one line height.
    EXPECT_NEAR(layout->measure(text, s).y, one + (lines - 1) * layout->lineHeight(50), 1e-3f) << lines;
  }
}

// Only spaces at the end are ignored; leading ones still push the word to the right.
TEST(TextMeasure, TrailingSpacesTakeNoWidth) {
  auto layout = makeTestLayout();
  EXPECT_FLOAT_EQ(layout->measure("word   ", style(40)).x, layout->measure("word", style(40)).x);
  EXPECT_GT(layout->measure("   word", style(40)).x, layout->measure("word", style(40)).x);
}

TEST(TextMeasure, MatchesTheLaidOutSize) {
  auto layout = makeTestLayout();
  TextStyle s = style(36);
  s.wrap = true;
  const std::string text = "Same <size=50>numbers</size> from both\nentry points, wrapped or not";
  for (float width : {250.f, 500.f, 2000.f}) {
    const Vec2 m = layout->measure(text, s, width);
    const LaidOutText t = layout->layout(text, {0, 0, width, 1000}, s);
    // Exact equality, since a caller may size a box with measure and then lay the text out in it.
    EXPECT_EQ(m, t.size) << width;
  }
}

TEST(TextMeasure, TagSizesRaiseTheirLine) {
  auto layout = makeTestLayout();
  const TextStyle s = style(30);
  // The tallest text on a line sets its height, so one letter at 60 counts as much as a whole line
  // at 60.
  EXPECT_NEAR(layout->measure("a<size=60>b</size>", s).y, layout->measure("ab", style(60)).y, 1e-3f);
}

}  // namespace
}  // namespace engine
