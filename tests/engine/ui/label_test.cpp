/*
 * Checks how labels measure their text, with inline tags, wrapping and a content fitter, and what
 * they put in the canvas draw list. The measuring tests compare preferredSize() before and after a
 * change instead of fixed pixel values, so they hold for whichever system font is present, and
 * they are skipped if there is none. The drawing test reads just the recorded command, so it runs
 * without a font.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// Label measurement needs the system font; without it every size is zero and these cases say so.
bool haveFont() { return TextLayout::shared().hasFont(); }

Label& labelIn(UiWorld& w, const std::string& text, Vec2 size = {600, 100}) {
  GameObject& go = w.box("label", {540, 960}, size);
  Label& l = go.addComponent<Label>();
  l.text = text;
  // Set explicitly because the tag cases rely on it: a size tag of 40 must then leave the width
  // unchanged.
  l.style.size = 40;
  return l;
}

TEST(UiLabel, InlineTagsAreNotMeasuredButMalformedOnesAreKeptAsText) {
  if (!haveFont()) GTEST_SKIP() << "no system font";
  UiWorld w;
  Label& l = labelIn(w, "Gold");
  float plain = l.preferredSize().x;
  // With a zero width the comparisons below would mean little, so the test stops here.
  ASSERT_GT(plain, 0);
  struct Case {
    const char* text;
    // Same means the tags add no width. Wider means the text is really larger or the tag's own
    // characters are shown.
    enum { Same, Wider } expect;
  };
  const Case cases[] = {
      {"<color=#ffcc00>Gold</color>", Case::Same},
      {"<color=#FFCC00>Gold", Case::Same},          // open to the end is allowed
      {"<color=gold>Gold</color>", Case::Wider},    // not #rrggbb: shown as written
      {"<color=#ffcc0>Gold</color>", Case::Wider},  // five digits
      {"<size=40>Gold</size>", Case::Same},
      {"<size=80>Gold</size>", Case::Wider},  // really larger
      {"<size=-3>Gold</size>", Case::Wider},  // not a positive size
      {"<size=40 Gold", Case::Wider},         // no closing bracket
      {"Gold</color>", Case::Wider},          // closes nothing
      {"<b>Gold</b>", Case::Wider},           // an unknown tag
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    l.text = k.text;
    float width = l.preferredSize().x;
    // Wider asks for more than one extra unit, well clear of the 0.01 allowed as rounding for
    // Same.
    if (k.expect == Case::Same)
      EXPECT_NEAR(width, plain, 0.01f);
    else
      EXPECT_GT(width, plain + 1);
  }
}

TEST(UiLabel, WrappedLabelsGrowTallerAsTheyGetNarrower) {
  if (!haveFont()) GTEST_SKIP() << "no system font";
  UiWorld w;
  Label& l = labelIn(w, "Collect every star on the board before the timer runs out", {1000, 100});
  l.style.wrap = true;
  float wide = l.preferredSize().y;
  // Wrapping uses the label's current width, so narrowing the rectangle is enough to change the
  // next measurement.
  UiFactory::rectOf(l.gameObject()).setWidth(300);
  float narrow = l.preferredSize().y;
  EXPECT_GT(narrow, wide * 1.5f);
  EXPECT_LE(l.preferredSize().x, 300.5f);
}

TEST(UiLabel, FitterSizesTheLabelToItsTextInsideALayout) {
  if (!haveFont()) GTEST_SKIP() << "no system font";
  UiWorld w;
  GameObject& column = UiFactory::createObject(w.root(), "column", {0, 1}, {0, 0}, {500, 1000});
  UiFactory::rectOf(column).setPivot({0, 1});
  auto& v = column.addComponent<VerticalLayoutGroup>();
  v.controlChildHeight = true;
  // Starts at 10 x 10, so a match with the text size below shows that both sides were really set.
  GameObject& title = UiFactory::createObject(column.transform(), "title", {0, 0}, {0, 0}, {10, 10});
  Label& l = title.addComponent<Label>();
  l.text = "Chapter 2-3";
  l.style.size = 60;
  auto& fit = title.addComponent<ContentSizeFitter>();
  // Just the width is fitted here. The height comes from the column, which controls its children's
  // heights.
  fit.horizontalFit = FitMode::PreferredSize;
  GameObject& below = UiFactory::createObject(column.transform(), "below", {0, 0}, {0, 0}, {100, 100});
  below.addComponent<LayoutElement>().preferredHeight = 100;
  w.world.stepFrames(1);
  Vec2 text = l.preferredSize();
  expectNear(UiFactory::rectOf(title).size(), text, 0.01f);
  // The column's top is at y 1920. Below it come the title's height and then this object's 100,
  // which gives its bottom edge.
  EXPECT_NEAR(worldRect(below).y, 1920 - text.y - 100, 0.01f);
  EXPECT_NEAR(text.y, TextLayout::shared().lineHeight(60), 0.5f);
}

TEST(UiLabel, LabelsDrawTheirTextWithTheGraphicColourAndGroupAlpha) {
  UiWorld w;
  Label& l = labelIn(w, "<size=50>3</size> stars");
  l.color = Color(1, 0.8f, 0, 1);
  l.style.hAlign = HAlign::Left;
  l.style.shrinkToFit = true;
  l.style.outlineColor = Color(0, 0, 0, 1);
  l.style.outlineWidth = 3;
  l.gameObject().addComponent<CanvasGroup>().alpha = 0.5f;
  w.world.stepFrames(1);
  const auto& cmds = w.canvas->drawList().commands();
  // Fatal on a mismatch, because the checks below index the first command.
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].type, DrawCommand::Type::Text);
  EXPECT_EQ(cmds[0].text, "<size=50>3</size> stars");
  // The group's 0.5 multiplies the alpha of both the text and its outline, 1 * 0.5 = 0.5, and
  // leaves the other channels alone.
  EXPECT_FLOAT_EQ(cmds[0].textStyle.color.a, 0.5f);
  EXPECT_FLOAT_EQ(cmds[0].textStyle.color.g, 0.8f);
  EXPECT_FLOAT_EQ(cmds[0].textStyle.outlineColor.a, 0.5f);
  EXPECT_TRUE(cmds[0].textStyle.shrinkToFit);
  EXPECT_EQ(cmds[0].textStyle.hAlign, HAlign::Left);
  // Relative to the centred pivot: a 600 x 100 label starts at (-300, -50).
  expectRect(cmds[0].local, {-300, -50, 600, 100});
  // An empty label adds no command at all, rather than one with empty text.
  l.text.clear();
  w.world.stepFrames(1);
  EXPECT_TRUE(w.canvas->drawList().commands().empty());
}

}  // namespace
