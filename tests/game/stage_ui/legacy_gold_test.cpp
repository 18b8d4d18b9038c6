// The legacy gold counter's effect: coins burst around the reward and fly one after another to the
// counter's coin, bumping it, while the label counts from the balance before the gain to the
// credited balance; every legacy counter is refreshed before the callback runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "StageUiSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "progress/wallets/GoldHelper.h"
#include "stage_ui/UIGoldDirectorLegacy.h"
#include "support/LogCapture.h"

namespace {

constexpr const char* kCoinName = "LegacyCoin";

class LegacyGoldTest : public ::testing::Test {
 protected:
  LegacyGoldTest() {
    stageuitest::freshWallets();
    canvas = &engine::UiFactory::createCanvas(world, "Canvas");
    coinTemplate = &world.createObject(kCoinName);
    coinTemplate->transform().setPosition({-5000, -5000, 0});
  }
  ~LegacyGoldTest() override { stageuitest::freshWallets(); }

  // A legacy counter on the canvas: its label on the same object and its coin as a child.
  UIGoldDirectorLegacy& counter(engine::Vec3 coinAt = {900, 1700, 0}) {
    engine::GameObject& go =
        engine::UiFactory::createObject(canvas->transform(), "LegacyGold", {0.5f, 0.5f}, {0, 0}, {300, 100});
    go.setActive(false);
    go.addComponent<engine::Label>();
    engine::GameObject& icon = go.createChild("iconGold");
    icon.transform().setPosition(coinAt);
    auto& director = go.addComponent<UIGoldDirectorLegacy>();
    director.iconGold.reset(&icon.transform());
    director.prefabIconGold.reset(&coinTemplate->transform());
    director.fxRadius = 100;
    go.setActive(true);
    return director;
  }
  // The coins now below a counter.
  static std::vector<engine::GameObject*> coins(const UIGoldDirectorLegacy& director) {
    std::vector<engine::GameObject*> out;
    const engine::Transform& t = director.transform();
    for (int i = 0; i < t.childCount(); ++i) {
      engine::GameObject& child = t.child(i)->gameObject();
      if (child.name().find(kCoinName) != std::string::npos && !child.isDestroyRequested())
        out.push_back(&child);
    }
    return out;
  }
  static std::int64_t shown(const UIGoldDirectorLegacy& director) {
    std::string digits = director.textGold->text;
    std::erase(digits, ',');
    return std::stoll(digits);
  }

  testsupport::LogCapture quiet;
  engine::World world;
  engine::Canvas* canvas = nullptr;
  engine::GameObject* coinTemplate = nullptr;
};

TEST_F(LegacyGoldTest, TheLabelCountsToTheCreditedBalanceAndTheCallbackComesOnceAtTheEnd) {
  GoldHelper::update(1234);
  UIGoldDirectorLegacy& gold = counter();
  ASSERT_NE(gold.textGold.get(), nullptr) << "the label on the counter's object is the one in use";
  EXPECT_EQ(gold.textGold->text, "1,234") << "refreshed when enabled";
  GoldHelper::update(1000);  // credited first, as every caller does
  int done = 0;
  gold.doFlyingGolds({200, 300, 0}, 1000, [&] { ++done; });

  world.stepSeconds(1.0f);  // 0.3 s into the count, which starts after 0.7 s and lasts 0.6 s
  EXPECT_GT(shown(gold), 1234);
  EXPECT_LT(shown(gold), 2234);
  EXPECT_EQ(done, 0);
  world.stepSeconds(0.22f);
  EXPECT_EQ(done, 0) << "still counting just before 1.3 s";
  world.stepSeconds(0.15f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(gold.textGold->text, "2,234");
  EXPECT_EQ(GoldHelper::gold(), 2234) << "the effect shows the gain; it credits nothing itself";
  world.stepSeconds(1.0f);
  EXPECT_EQ(done, 1) << "the callback runs once";
}

TEST_F(LegacyGoldTest, FifteenCoinsBurstAroundTheRewardThenLandOneAfterAnotherAndBumpTheCoin) {
  UIGoldDirectorLegacy& gold = counter({900, 1700, 0});
  GoldHelper::update(40);
  const engine::Vec3 from{200, 300, 0};
  gold.doFlyingGolds(from, 40, nullptr);
  EXPECT_EQ(coins(gold).size(), 15u) << "fifteen coins whatever the amount";

  world.stepSeconds(0.24f);  // the end of the 0.25 s burst
  for (engine::GameObject* coin : coins(gold)) {
    const engine::Vec3 p = coin->transform().position();
    EXPECT_LE(std::abs(p.x - from.x), 100.5f) << "within fxRadius of the reward";
    EXPECT_LE(std::abs(p.y - from.y), 100.5f);
  }
  EXPECT_NEAR(gold.iconGold->localScale().x, 1.0f, 1e-4f) << "nothing has landed yet";

  world.stepSeconds(0.5f);  // 0.74 s: the first coin landed at 0.70 s, the second at 0.74 s
  const std::size_t left = coins(gold).size();
  EXPECT_GE(left, 13u);
  EXPECT_LE(left, 14u);
  EXPECT_GT(gold.iconGold->localScale().x, 1.02f) << "a landing bumps the counter's coin";

  world.stepSeconds(0.22f);  // 0.96 s: coins 0 to 6 have landed
  EXPECT_GE(coins(gold).size(), 7u);
  EXPECT_LE(coins(gold).size(), 9u) << "the coins land one after another, 0.04 s apart";

  world.stepSeconds(0.6f);  // 1.56 s: the last landed at 1.26 s and its bump ended at 1.46 s
  EXPECT_TRUE(coins(gold).empty()) << "every coin went as it landed";
  EXPECT_NEAR(gold.iconGold->localScale().x, 1.0f, 1e-3f) << "the coin is back to its own size";
}

TEST_F(LegacyGoldTest, EveryLegacyCounterShowsTheNewBalanceBeforeTheCallback) {
  UIGoldDirectorLegacy& below = counter();
  UIGoldDirectorLegacy& top = counter();
  EXPECT_EQ(UIGoldDirectorLegacy::instance(), &top);
  GoldHelper::update(75);
  EXPECT_EQ(below.textGold->text, "0") << "nothing refreshed the lower counter yet";
  std::string belowAtCallback;
  top.doFlyingGolds({200, 300, 0}, 75, [&] { belowAtCallback = below.textGold->text; });
  world.stepSeconds(1.5f);
  EXPECT_EQ(belowAtCallback, "75");
}

TEST_F(LegacyGoldTest, ACounterDestroyedMidEffectDropsItsCount) {
  UIGoldDirectorLegacy& gold = counter();
  GoldHelper::update(10);
  int done = 0;
  gold.doFlyingGolds({200, 300, 0}, 10, [&] { ++done; });
  world.stepSeconds(0.5f);
  engine::destroy(gold.gameObject());
  world.stepSeconds(2.0f);
  EXPECT_EQ(done, 0);
}

}  // namespace
