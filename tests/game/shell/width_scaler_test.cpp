// The screen's width scale: screens narrower than 9 : 16 shrink the parts that use it, wider ones
// leave them as designed.
#include <gtest/gtest.h>

#include <vector>

#include "shell/util/UIWidthScaler.h"

namespace {

TEST(UIWidthScaler, NarrowScreensShrinkAndOthersKeepTheDesign) {
  struct Case {
    int width, height;
    float scale;
  };
  for (const Case& c : std::vector<Case>{{1080, 1920, 1.0f},
                                         {540, 960, 1.0f},
                                         {1080, 2340, 1920.0f / 2340.0f},
                                         {1536, 2048, 1.0f},
                                         {720, 1600, (720.0f / 1080.0f) / (1600.0f / 1920.0f)},
                                         {0, 0, 1.0f}})
    EXPECT_NEAR(UIWidthScaler::widthScaleAllFor(c.width, c.height), c.scale, 1e-5f)
        << c.width << "x" << c.height;
}

}  // namespace
