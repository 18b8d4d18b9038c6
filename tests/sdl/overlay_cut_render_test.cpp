// The GL ES back end draws a large rounded shape cut into its edge ring and its inside exactly as it
// draws the shape whole: the same bytes in every pixel, over a striped background so that blending
// shows, for panels, buttons, outlines without fill, scaled, turned and clipped shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Overlays.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class OverlayCutRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  void SetUp() override {
    WindowSettings s;
    s.width = kWidth;
    s.height = kHeight;
    s.vsync = false;
    ASSERT_TRUE(platform.open(s)) << platform.error();
    std::string error;
    ASSERT_TRUE(renderer.init(error)) << error;
    world.setScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
  }

  // The list drawn on its own, with large shapes cut or whole.
  Image draw(const DrawList& list, bool cut) {
    Overlays::add(&world, &list);
    FrameBuilder builder;
    builder.setShapeCutting(cut);
    RenderFrame frame;
    frame.canvasSize = world.screenSize();
    builder.buildOverlays(world, frame.overlay);
    Overlays::remove(&list);
    const PixelRect canvas{0, 0, kWidth, kHeight};
    renderer.draw(frame, canvas, kWidth, kHeight, nullptr);
    lastBatches = static_cast<int>(frame.overlay.batches.size());
    return renderer.readPixels(canvas);
  }

  // Stripes of many colours under everything, so that every blend has something to mix with.
  static void stripes(DrawList& list) {
    for (int i = 0; i < 24; ++i) {
      const float f = static_cast<float>(i) / 23;
      list.addRect({static_cast<float>(i) * 23, 0, 23, kHeight}, Affine2{},
                   Color(f, 1 - f, 0.5f + 0.5f * static_cast<float>(i % 2)));
    }
  }

  World world;
  SdlPlatform platform;
  GlRenderer renderer;
  int lastBatches = 0;
};

TEST_F(OverlayCutRender, CutShapesDrawTheSamePixelsAsWholeOnes) {
  DrawList list;
  stripes(list);
  Affine2 id;
  // A translucent panel with an outline, and text-box sized ones over it.
  list.addRect({20, 700, 500, 130}, id, Color(0.2f, 0.05f, 0.08f, 0.62f), 40, 3, Color(1, 1, 1, 0.16f));
  list.addRect({60, 720, 420, 90}, id, Color(0.05f, 0.3f, 0.6f, 0.9f), 12, 0, Color::clear());
  // A round button in layers: shadow, body, inner body, highlight, outline alone.
  const Affine2 at = Affine2::translation({100, 480});
  list.addRect({-92, -100, 184, 184}, at, Color(0, 0, 0, 0.3f), 92);
  list.addRect({-92, -92, 184, 184}, at, Color(0.07f, 0.35f, 0.78f), 92);
  list.addRect({-92, -86, 184, 172}, at, Color(0.18f, 0.6f, 1.0f), 86);
  list.addRect({-55, 33, 110, 50}, at, Color(1, 1, 1, 0.28f), 25);
  list.addRect({-92, -92, 184, 184}, at, Color::clear(), 92, 5, Color(0.24f, 0.1f, 0.17f));
  // Square corners with an outline.
  list.addRect({250, 420, 260, 200}, id, Color(0.9f, 0.5f, 0.1f, 0.8f), 0, 4, Color(0.1f, 0.1f, 0.4f));
  // Half size, turned and stretched, and cut off by a clip.
  list.addRect({0, 0, 600, 300}, Affine2::translation({20, 40}) * Affine2::scaling({0.5f, 0.5f}),
               Color(1, 1, 1, 0.3f), 50, 6, Color(0.3f, 0.9f, 0.4f, 0.7f));
  list.addRect({-150, -100, 300, 200},
               Affine2::translation({390, 260}) * Affine2::rotation(17) * Affine2::scaling({1.3f, 0.8f}),
               Color(0.8f, 0.3f, 0.1f, 0.75f), 30, 2, Color::white());
  // A button in the middle of a pulse, at an odd size and place.
  list.addRect({0, 0, 184, 120},
               Affine2::translation({300.37f, 830.61f}) * Affine2::scaling({1.137f, 1.137f}),
               Color(0.2f, 0.8f, 0.3f, 0.85f), 40, 5, Color(0.24f, 0.1f, 0.17f));
  list.addRect({0, 0, 120, 90}, Affine2::translation({140.2f, 600.9f}) * Affine2::scaling({1.61f, 0.93f}),
               Color(0.9f, 0.9f, 0.9f, 0.4f), 30, 3, Color(0.1f, 0.2f, 0.9f, 0.8f));
  list.pushClip({300, 30, 200, 120}, id);
  list.addRect({280, 0, 240, 200}, id, Color(0.4f, 0.2f, 0.9f, 0.5f), 60, 3, Color(1, 1, 0, 0.5f));
  list.popClip();
  const Image whole = draw(list, false);
  const int wholeBatches = lastBatches;
  const Image cut = draw(list, true);
  ASSERT_EQ(whole.pixels.size(), static_cast<size_t>(kWidth) * kHeight * 4);
  ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
  int differing = 0, largest = 0;
  for (size_t i = 0; i < whole.pixels.size(); i += 4) {
    int d = 0;
    for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(whole.pixels[i + k] - cut.pixels[i + k]));
    differing += d > 0;
    largest = std::max(largest, d);
  }
  EXPECT_EQ(differing, 0) << "largest difference " << largest;
  // The cut really happened: the insides took batches of their own.
  EXPECT_GT(lastBatches, wholeBatches);
  // And the shapes are on the picture: the panel's middle is not the stripe beneath it.
  const Color middle = cut.at(270, kHeight - 1 - 765), stripe = cut.at(270, kHeight - 1 - 900);
  EXPECT_GT(std::abs(middle.r - stripe.r) + std::abs(middle.g - stripe.g) + std::abs(middle.b - stripe.b),
            0.2f);
}

TEST_F(OverlayCutRender, VeryRoundCornersAreFilledOutToTheirEdge) {
  // A hill 820 across with corners of radius 400, cut and whole: 380 from a corner's centre is inside
  // it, 420 is outside. Half floats overflow squaring distances past 256 and would leave holes.
  DrawList list;
  const Color fill(0.27f, 0.48f, 0.68f);
  list.addRect({20, 50, 820, 820}, Affine2{}, fill, 400);
  for (bool cut : {false, true}) {
    const Image shot = draw(list, cut);
    const char* how = cut ? "cut" : "whole";
    // The top-left corner's centre is at (420, 470) (y up); look along its diagonal.
    auto along = [&](float distance) {
      const float d = distance / std::sqrt(2.0f);
      return shot.at(static_cast<int>(420 - d), kHeight - 1 - static_cast<int>(470 + d));
    };
    const Color inside = along(380), outside = along(420);
    EXPECT_NEAR(inside.r, fill.r, 0.01f) << how;
    EXPECT_NEAR(inside.b, fill.b, 0.01f) << how;
    EXPECT_NEAR(outside.b, 0, 0.01f) << how;
    // Straight above the corner's centre, just under the top edge.
    EXPECT_NEAR(shot.at(420, kHeight - 1 - 865).b, fill.b, 0.01f) << how;
  }
}

}  // namespace
}  // namespace engine
