// The home screens' skies: the backdrop behind the pages, and the sky of each chapter's preview,
// fade from top to bottom without an edge anywhere, start and end on their colours, and cover the
// whole screen (the backdrop) or the whole page (a preview).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HomeSupport.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "home/HomeLook.h"
#include "home/PageViewWorld.h"

namespace {

float channelStep(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The picture a backdrop draws, from its top row to its bottom row, in the part it samples.
void expectSmoothSky(const engine::UiImage& sky, engine::Color top, engine::Color bottom) {
  const engine::TextureEntry* entry = engine::TextureRegistry::find(sky.sprite.texture);
  ASSERT_NE(entry, nullptr) << "the sky draws a picture";
  const engine::Image& image = entry->image;
  ASSERT_GT(image.height, 1);
  const int first = static_cast<int>(std::floor(sky.sprite.uvMin.y * static_cast<float>(image.height)));
  const int last = std::min(
      image.height - 1, static_cast<int>(std::floor(sky.sprite.uvMax.y * static_cast<float>(image.height))));
  // 8-bit rows: neighbours differ by at most two steps of a channel, so no band reads as an edge.
  for (int y = first + 1; y <= last; ++y)
    EXPECT_LE(channelStep(image.at(0, y - 1), image.at(0, y)), 2.5f / 255)
        << "rows " << y - 1 << " and " << y;
  EXPECT_LE(channelStep(image.at(0, first), top), 1.5f / 255) << "the top is the top colour";
  EXPECT_LE(channelStep(image.at(0, last), bottom), 1.5f / 255) << "the bottom is the bottom colour";
}

// The object's rectangle covers the canvas it is drawn on.
void expectCoversTheScreen(const engine::GameObject& object, engine::Vec2 screen) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
  ASSERT_NE(rect, nullptr);
  const auto corners = rect->worldCorners();
  EXPECT_LE(corners[0].x, 0.5f);
  EXPECT_LE(corners[0].y, 0.5f);
  EXPECT_GE(corners[2].x, screen.x - 0.5f);
  EXPECT_GE(corners[2].y, screen.y - 0.5f);
}

class HomeSky : public ::testing::TestWithParam<engine::Vec2> {
 protected:
  HomeSky() {
    home.world->setScreenSize(GetParam());
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }
  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_P(HomeSky, ThePagesBackdropFadesWithoutAnEdgeOverTheWholeScreen) {
  const MainUIPanel& p = hometest::panel();
  const engine::Transform* backdrop = p.transform().find("backdrop");
  ASSERT_NE(backdrop, nullptr);
  const auto* sky = backdrop->gameObject().getComponent<engine::UiImage>();
  ASSERT_NE(sky, nullptr) << "the backdrop is a picture of the fade";
  expectSmoothSky(*sky, HomeLook::PAGE_SKY_TOP, HomeLook::PAGE_SKY_BOTTOM);
  expectCoversTheScreen(backdrop->gameObject(), GetParam());
  EXPECT_EQ(backdrop->siblingIndex(), 0) << "behind the pager and everything else";
}

TEST_P(HomeSky, EachChaptersPreviewSkyFadesWithoutAnEdge) {
  PageViewWorld* page = PageViewWorld::instance;
  ASSERT_NE(page, nullptr);
  for (std::int32_t chapter = 1; chapter <= GameProgress::getMaxChapter(); ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    GameProgress::setSelectedChapter(chapter);
    page->updateUI();
    home.world->stepFrames(1);
    ASSERT_GT(page->chapterPreviewHolder->childCount(), 0);
    const engine::Transform* backdrop = page->chapterPreviewHolder->child(0)->find("backdrop");
    ASSERT_NE(backdrop, nullptr);
    const auto* sky = backdrop->gameObject().getComponent<engine::UiImage>();
    ASSERT_NE(sky, nullptr);
    const engine::TextureEntry* entry = engine::TextureRegistry::find(sky->sprite.texture);
    ASSERT_NE(entry, nullptr);
    const engine::Color top = entry->image.at(0, 0);
    const engine::Color bottom = entry->image.at(0, entry->image.height - 1);
    EXPECT_GT(channelStep(top, bottom), 0.1f) << "the sky does fade";
    expectSmoothSky(*sky, top, bottom);
    // The preview fills its page; the page's sky covers whatever of the screen lies beyond.
    const auto* own = dynamic_cast<const engine::RectTransform*>(&backdrop->gameObject().transform());
    const auto* pageRect = dynamic_cast<const engine::RectTransform*>(&page->gameObject().transform());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(pageRect, nullptr);
    const auto a = own->worldCorners();
    const auto b = pageRect->worldCorners();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(a[static_cast<std::size_t>(i)].x, b[static_cast<std::size_t>(i)].x, 0.5f);
      EXPECT_NEAR(a[static_cast<std::size_t>(i)].y, b[static_cast<std::size_t>(i)].y, 0.5f);
    }
  }
}

// A fade that eases in and out: it holds the top colour over the strip of counters, ends on the
// bottom colour and never turns back.
TEST(HomeSkyColour, EasesFromTheTopColourToTheBottomOneAndNeverTurnsBack) {
  const engine::Color top = HomeLook::PAGE_SKY_TOP;
  const engine::Color bottom = HomeLook::PAGE_SKY_BOTTOM;
  EXPECT_LE(channelStep(HomeLook::skyAt(top, bottom, 0), top), 1e-6f);
  EXPECT_LE(channelStep(HomeLook::skyAt(top, bottom, 0.05f), top), 1e-6f);
  EXPECT_LE(channelStep(HomeLook::skyAt(top, bottom, 1), bottom), 1e-6f);
  float last = 0;
  for (int i = 0; i <= 100; ++i) {
    const float away = channelStep(HomeLook::skyAt(top, bottom, static_cast<float>(i) / 100), top);
    EXPECT_GE(away, last - 1e-6f) << "at " << i << "%";
    last = away;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeSky,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 1920},
                                           engine::Vec2{390, 844}, engine::Vec2{720, 960}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& p) {
                           return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                  std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
