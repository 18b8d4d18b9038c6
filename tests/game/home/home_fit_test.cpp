// The home screen on screens of other shapes than the design's: a tall phone (9:19.5), a tablet
// (3:4) and the design shape at two sizes. On every page each button, text and list a player needs
// lies inside the screen, and the page shown stands in the middle of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/HomePageFrame.h"

namespace {

using hometest::panel;

struct Area {
  float left = 0, bottom = 0, right = 0, top = 0;
};

Area areaOf(const engine::GameObject& object) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
  if (!rect) return {};
  const auto c = rect->worldCorners();
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

// The nearest clipping list above `object` inside the pager's page (the pager itself clips whole
// pages and is not a list), or nullptr.
const engine::GameObject* clippingListOf(const engine::GameObject& object, const engine::GameObject& pager) {
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (&t->gameObject() == &pager) return nullptr;
    if (t->gameObject().getComponent<engine::ClipMask>()) return &t->gameObject();
  }
  return nullptr;
}

class HomeFit : public ::testing::TestWithParam<engine::Vec2> {
 protected:
  HomeFit() {
    home.world->setScreenSize(GetParam());
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }

  // Every part a player reads or taps, on the home canvas as it stands: buttons and texts, with a
  // part inside a scrolling list standing for the list's window (what is scrolled away is meant to
  // be out of sight).
  std::vector<std::pair<std::string, Area>> partsShown() const {
    const engine::GameObject& root = panel().gameObject();
    const engine::GameObject& pager = panel().scrollView->gameObject();
    std::vector<const engine::GameObject*> objects;
    for (const engine::Button* b : root.getComponentsInChildren<engine::Button>())
      objects.push_back(&b->gameObject());
    for (const engine::Label* l : root.getComponentsInChildren<engine::Label>())
      if (!l->text.empty()) objects.push_back(&l->gameObject());
    std::vector<std::pair<std::string, Area>> out;
    for (const engine::GameObject* o : objects) {
      const engine::GameObject* list = clippingListOf(*o, pager);
      const engine::GameObject& shown = list ? *list : *o;
      out.emplace_back(shown.name(), areaOf(shown));
    }
    return out;
  }

  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_P(HomeFit, EveryPartOfEveryPageLiesInsideTheScreen) {
  const engine::Vec2 screen = GetParam();
  for (int page = 0; page < MainUIPanel::NUM_PAGE; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    panel().goToPage(page);
    home.world->stepSeconds(1.5f);
    const auto parts = partsShown();
    ASSERT_FALSE(parts.empty());
    for (const auto& [name, a] : parts) {
      EXPECT_GE(a.left, -0.5f) << name;
      EXPECT_GE(a.bottom, -0.5f) << name;
      EXPECT_LE(a.right, screen.x + 0.5f) << name;
      EXPECT_LE(a.top, screen.y + 0.5f) << name;
    }
  }
}

TEST_P(HomeFit, ThePageShownStandsInTheMiddleOfTheScreen) {
  const engine::Vec2 screen = GetParam();
  for (int page = 0; page < MainUIPanel::NUM_PAGE; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    panel().goToPage(page);
    home.world->stepSeconds(1.5f);
    const Area a = areaOf(panel().pageViews[static_cast<std::size_t>(page)]->gameObject());
    EXPECT_NEAR((a.left + a.right) * 0.5f, screen.x * 0.5f, 1.0f);
    EXPECT_NEAR((a.bottom + a.top) * 0.5f, screen.y * 0.5f, 1.0f);
    // It fills the screen in one direction at least, so no more than the design's margins show.
    const bool fillsAcross = a.right - a.left >= screen.x - 1.0f;
    const bool fillsDown = a.top - a.bottom >= screen.y - 1.0f;
    EXPECT_TRUE(fillsAcross || fillsDown) << "page " << a.right - a.left << " x " << a.top - a.bottom;
  }
}

TEST(HomePageFrameScale, FitsTheDesignFrameWholeInsideTheRoom) {
  struct Case {
    engine::Vec2 room;
    float scale;
  };
  for (const Case& c : std::vector<Case>{{{1080, 1920}, 1},
                                         {{1080, 2340}, 1},         // taller: the frame keeps its size
                                         {{886.7f, 1920}, 0.821f},  // 9:19.5 matched by height
                                         {{1440, 1920}, 1},         // 3:4: margins at the sides
                                         {{540, 960}, 0.5f},
                                         {{0, 1920}, 1}}) {
    EXPECT_NEAR(HomePageFrame::fitScale(c.room), c.scale, 1e-3f) << c.room.x << " x " << c.room.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeFit,
                         ::testing::Values(engine::Vec2{390, 844}, engine::Vec2{480, 1040},
                                           engine::Vec2{720, 960}, engine::Vec2{540, 960},
                                           engine::Vec2{1080, 1920}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& p) {
                           return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                  std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
