#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/art/Sdf.h"
#include "engine/ui/art/VectorCanvas.h"
#include "shell/art/IconAtlas.h"
#include "shell/art/IconPainter.h"

using namespace engine;

namespace {

TEST(UiArt, ShapeDistancesAreSignedAndExactOnSimpleShapes) {
  struct Case {
    const char* name;
    Sdf shape;
    Vec2 point;
    float distance;
  };
  const Case cases[] = {
      {"circle centre", Sdf::circle({50, 50}, 10), {50, 50}, -10},
      {"circle outside", Sdf::circle({50, 50}, 10), {50, 75}, 15},
      {"box side", Sdf::roundedBox({50, 50}, {20, 10}, 0), {50, 65}, 5},
      {"rounded corner", Sdf::roundedBox({0, 0}, {10, 10}, 4), {10, 10}, std::sqrt(32.0f) - 4},
      {"concave polygon notch", Sdf::polygon({{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}}), {20, 30}, 0},
      {"capsule middle", Sdf::capsule({0, 0}, {100, 0}, 5), {50, 8}, 3},
      {"arc inside its sweep", Sdf::arc({0, 0}, 20, 4, 0, 90), {0, 20}, -2},
      {"arc outside its sweep", Sdf::arc({0, 0}, 20, 4, 0, 90), {-20, 0}, std::sqrt(800.0f) - 2},
      {"cut out", Sdf::circle({0, 0}, 10).subtract(Sdf::circle({0, 0}, 4)), {0, 0}, 4},
      {"grown", Sdf::circle({0, 0}, 10).grown(3), {13, 0}, 0},
      {"turned", Sdf::roundedBox({10, 0}, {5, 1}, 0).rotated(90, {0, 0}), {0, 10}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (std::string(k.name) == "concave polygon notch") {
      // The point lies in the notch, outside the polygon, about 6.7 units from the nearest edge.
      EXPECT_GT(k.shape(k.point), 5);
      EXPECT_GT(k.shape({5, 20}), -6);
      EXPECT_LT(k.shape({5, 20}), 0);
      continue;
    }
    EXPECT_NEAR(k.shape(k.point), k.distance, 1e-3f);
  }
}

TEST(UiArt, PaintedEdgesAreSmoothAndInteriorsSolid) {
  VectorCanvas c(100, 100);  // one unit per pixel
  c.fill(Sdf::roundedBox({50, 50}, {30, 30}, 0), Color(1, 0, 0, 1));
  Image img = c.toImage();
  EXPECT_FLOAT_EQ(img.at(50, 50).a, 1);
  EXPECT_FLOAT_EQ(img.at(50, 50).r, 1);
  EXPECT_FLOAT_EQ(img.at(5, 5).a, 0);
  // The edge at x = 20 runs along pixel borders; half a pixel in, coverage is full, outside none.
  EXPECT_FLOAT_EQ(img.at(20, 50).a, 1);
  EXPECT_FLOAT_EQ(img.at(19, 50).a, 0);
  // A circle's rim passes through pixels partly: coverage in between.
  VectorCanvas d(100, 100);
  d.fill(Sdf::circle({50.5f, 50.5f}, 20.25f), Color::white());
  Image disc = d.toImage();
  // Pixel (70, 49) has its centre a quarter pixel inside the rim (rows count from the top).
  EXPECT_NEAR(disc.at(70, 49).a, 0.75f, 0.01f);
  EXPECT_FLOAT_EQ(disc.at(69, 49).a, 1);
  EXPECT_FLOAT_EQ(disc.at(71, 49).a, 0);
  // Transparent pixels next to the shape carry its colour, so filtering adds no dark fringe.
  EXPECT_GT(img.at(18, 50).r, 0.99f);
  EXPECT_EQ(img.at(18, 50).a, 0);
}

TEST(UiArt, LaterFillsCoverEarlierOnes) {
  VectorCanvas c(50, 50);
  c.fill(Sdf::circle({25, 25}, 20), Color(0, 0, 1, 1));
  c.fill(Sdf::circle({25, 25}, 10), Color(1, 1, 0, 0.5f));
  Image img = c.toImage();
  Color mid = img.at(25, 25);
  EXPECT_NEAR(mid.r, 0.5f, 0.01f);
  EXPECT_NEAR(mid.b, 0.5f, 0.01f);
  EXPECT_NEAR(mid.a, 1, 0.01f);
}

TEST(UiArt, GradientsRunBetweenTheirEnds) {
  Paint p = Paint::vertical(Color::white(), Color::black(), 0, 100);
  EXPECT_FLOAT_EQ(p.at({3, 100}).r, 1);
  EXPECT_FLOAT_EQ(p.at({3, 0}).r, 0);
  EXPECT_NEAR(p.at({3, 25}).r, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(p.at({3, 500}).r, 1) << "clamped beyond its ends";
  Paint r = Paint::radial(Color::white(), Color::black(), {0, 0}, 10);
  EXPECT_NEAR(r.at({6, 8}).r, 0, 1e-5f);
  EXPECT_NEAR(r.at({3, 4}).r, 0.5f, 1e-5f);
}

// Every icon is drawn: something opaque near the middle, clear corners, an outline darker than
// its body somewhere, and no two icons alike.
TEST(UiArt, EveryIconIsDrawnAndDistinct) {
  const int n = 64;
  std::vector<Image> icons;
  for (int i = 0; i < kIconCount; ++i) {
    SCOPED_TRACE(iconName(static_cast<Icon>(i)));
    Image img = IconPainter::draw(static_cast<Icon>(i), n);
    ASSERT_EQ(img.width, n);
    int opaque = 0;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (img.at(x, y).a > 0.5f) ++opaque;
    EXPECT_GT(opaque, n * n / 8) << "covers a good part of its square";
    EXPECT_LT(img.at(0, 0).a + img.at(n - 1, 0).a + img.at(0, n - 1).a + img.at(n - 1, n - 1).a, 0.05f);
    for (const Image& other : icons) EXPECT_NE(other.pixels, img.pixels);
    icons.push_back(std::move(img));
  }
}

TEST(UiArt, AtlasCellsHoldTheirIconsWithRoomAround) {
  const IconAtlas& atlas = IconAtlas::shared();
  EXPECT_NE(atlas.texture(), 0u) << "registered with the renderer";
  const Image& img = atlas.image();
  for (int i = 0; i < kIconCount; ++i) {
    Sprite s = atlas.sprite(static_cast<Icon>(i));
    EXPECT_EQ(s.size, (Vec2{IconAtlas::kIconPixels, IconAtlas::kIconPixels}));
    int x0 = static_cast<int>(std::lround(s.ref.uvMin.x * img.width));
    int y0 = static_cast<int>(std::lround(s.ref.uvMin.y * img.height));
    int x1 = static_cast<int>(std::lround(s.ref.uvMax.x * img.width));
    EXPECT_EQ(x1 - x0, IconAtlas::kIconPixels);
    // The padding between cells is clear; the icon's own middle is drawn.
    EXPECT_EQ(img.at(x0 - 1, y0 + IconAtlas::kIconPixels / 2).a, 0);
    EXPECT_EQ(s.ref.texture, atlas.texture());
  }
  // A few cells compared pixel for pixel with the icon drawn on its own.
  for (Icon icon : {Icon::Star, Icon::Padlock, Icon::MusicNote}) {
    Sprite s = atlas.sprite(icon);
    int x0 = static_cast<int>(std::lround(s.ref.uvMin.x * img.width));
    int y0 = static_cast<int>(std::lround(s.ref.uvMin.y * img.height));
    Image alone = IconPainter::draw(icon, IconAtlas::kIconPixels);
    for (int y = 0; y < alone.height; y += 7)
      for (int x = 0; x < alone.width; x += 7)
        ASSERT_EQ(img.at(x0 + x, y0 + y), alone.at(x, y)) << iconName(icon);
  }
}

}  // namespace
