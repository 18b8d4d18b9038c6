// The 9:16 canvas inside windows of any shape, pointer mapping through the bars, and the default
// window size.
#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace engine {
namespace {

struct BoxCase {
  int w, h;
  PixelRect expected;
};

class LetterboxFits : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxFits, LargestCentredCanvas) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(letterbox(c.w, c.h), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxFits,
                         ::testing::Values(BoxCase{540, 960, {0, 0, 540, 960}},       // exact
                                           BoxCase{1080, 960, {270, 0, 540, 960}},    // bars left and right
                                           BoxCase{540, 1200, {0, 120, 540, 960}},    // bars above and below
                                           BoxCase{1920, 1080, {656, 0, 608, 1080}},  // landscape screen
                                           BoxCase{1, 1, {0, 0, 1, 1}},               // never empty
                                           BoxCase{0, 600, {0, 0, 0, 0}}));           // minimised

TEST(Letterbox, WindowPointsMapIntoCanvasPixels) {
  PixelRect canvas = letterbox(1080, 960);  // bars of 270 px left and right
  // Top left of the canvas in window units (origin top left) is the canvas's top left corner.
  EXPECT_EQ(windowToCanvas({270, 0}, 1080, 960, 1080, 960, canvas), (Vec2{0, 960}));
  EXPECT_EQ(windowToCanvas({540, 480}, 1080, 960, 1080, 960, canvas), (Vec2{270, 480}));
  EXPECT_EQ(windowToCanvas({809, 959}, 1080, 960, 1080, 960, canvas), (Vec2{539, 1}));
  // A point on the bar lies outside the canvas.
  EXPECT_LT(windowToCanvas({10, 480}, 1080, 960, 1080, 960, canvas).x, 0);
}

TEST(Letterbox, HighDpiWindowsMapWindowUnitsToDrawablePixels) {
  // A 540 x 960 window with a 1080 x 1920 drawable (scale 2).
  PixelRect canvas = letterbox(1080, 1920);
  EXPECT_EQ(windowToCanvas({270, 480}, 540, 960, 1080, 1920, canvas), (Vec2{540, 960}));
  EXPECT_EQ(windowToCanvas({0, 960}, 540, 960, 1080, 1920, canvas), (Vec2{0, 0}));
}

struct ScreenCase {
  int w, h, expectW, expectH;
};

class DefaultWindow : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DefaultWindow, LargestNineBySixteenThatFits) {
  const ScreenCase& c = GetParam();
  PixelRect r = defaultWindowSize(c.w, c.h);
  EXPECT_EQ(r.w, c.expectW);
  EXPECT_EQ(r.h, c.expectH);
  EXPECT_EQ(r.w * 16, r.h * 9);
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultWindow,
                         ::testing::Values(ScreenCase{1920, 1080, 540, 960}, ScreenCase{1920, 1040, 540, 960},
                                           ScreenCase{2560, 1440, 720, 1280},
                                           ScreenCase{1280, 1024, 540, 960}, ScreenCase{1024, 768, 360, 640},
                                           ScreenCase{3840, 2160, 1170, 2080}));

TEST(DefaultWindow, TinyScreensStillGetAUsableWindow) {
  PixelRect r = defaultWindowSize(100, 150);
  EXPECT_GE(r.w, 90);
  EXPECT_GE(r.h, 160);
}

}  // namespace
}  // namespace engine
