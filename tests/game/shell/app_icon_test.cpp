// The program's own icon, drawn in code.
#include "shell/art/AppIcon.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Image;

TEST(AppIcon, RoundedSquareWithAStar) {
  Image icon = drawAppIcon(64);
  ASSERT_EQ(icon.width, 64);
  EXPECT_LT(icon.at(0, 0).a, 0.05f);  // cut corner
  EXPECT_GT(icon.at(32, 3).a, 0.9f);  // edge of the square
  Color centre = icon.at(32, 32);
  EXPECT_GT(centre.r, 0.95f);  // the white star
  EXPECT_GT(centre.b, 0.95f);
  Color side = icon.at(5, 32);
  EXPECT_LT(side.r, 0.5f);  // teal-to-blue background
}

}  // namespace
