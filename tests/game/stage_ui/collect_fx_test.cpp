// The wallet counters and their collect effect: how many icons fly for each currency, when the
// count starts and ends, the landing bump, the registry of live counters, and effects dropped with
// their counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StageUiSupport.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "stage_ui/CFxIcon.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/StageUiTemplates.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"
#include "stage_ui/UIHintDirector.h"
#include "support/LogCapture.h"

namespace {

// Drives gold, diamond and hint counters on a bare canvas, without a game scene, and checks them
// against a clock advanced frame by frame. The effect tests credit the wallet, call
// showCollectingFx and step the world along one timeline: the first icon lands at 1.0 s, then the
// number climbs for 0.08 s per icon until the callback runs. The credit has to precede the
// request, because the count starts at the balance minus the amount. The registry test instead
// switches counters on and off and watches which one instance() returns.
class CollectFxTest : public ::testing::Test {
 protected:
  CollectFxTest() {
    stageuitest::freshWallets();
    // Has to precede the first counter: counter() assigns no flying-icon prefab, so the directors
    // rely on their default one being found.
    StageUiTemplates::registerWith(world.resources());
    canvas = &engine::UiFactory::createCanvas(world, "Canvas");
  }
  // The flying icons now below a counter.
  static int flying(const engine::Component& director) {
    int n = 0;
    // An icon already marked for destruction can still be among the children, so it is left out of
    // the count.
    for (CFxIcon* icon : director.gameObject().getComponentsInChildren<CFxIcon>())
      n += icon->isDestroyRequested() ? 0 : 1;
    return n;
  }
  // A counter of the kind on the canvas, with its label and icon (the layout the game uses).
  template <class T>
  T& counter() {
    engine::GameObject& go =
        engine::UiFactory::createObject(canvas->transform(), "counter", {1, 1}, {-40, -40}, {300, 100});
    // The label goes on before the director, and textValue is not assigned here: the director
    // picks the label up by itself.
    go.addComponent<engine::Label>();
    engine::GameObject& icon =
        engine::UiFactory::createObject(go.transform(), "icon", {0, 0.5f}, {0, 0}, {100, 100});
    T& director = go.addComponent<T>();
    // Each director names its icon field differently, so the branches must be if constexpr; with a
    // plain if, the fields missing from T would not compile.
    if constexpr (std::is_same_v<T, UIGoldDirector>) director.iconGold.reset(&icon.transform());
    if constexpr (std::is_same_v<T, UIDiamondDirector>) director.iconDiamond.reset(&icon.transform());
    if constexpr (std::is_same_v<T, UIHintDirector>) director.iconHint.reset(&icon.transform());
    director.fxRadius = 150;
    return director;
  }

  // Declared before world, so it is built first and destroyed last and spans the world's whole
  // life.
  testsupport::LogCapture quiet;
  engine::World world;
  engine::Canvas* canvas = nullptr;
};

// kind selects the branch in the loop, where anything but gold or diamond runs as a hint; icons is
// the expected number of launches.
struct FxCase {
  const char* kind;
  std::int32_t amount;
  int icons;
};

TEST_F(CollectFxTest, EachCurrencyLaunchesItsIconsAndCountsForThemAfterTheFlight) {
  // Gold launches 15 icons for 7 as well as for 5000, while diamonds and hints launch one per unit
  // up to 15.
  const std::vector<FxCase> cases = {{"gold", 7, 15},     {"gold", 5000, 15}, {"diamond", 3, 3},
                                     {"diamond", 40, 15}, {"hint", 1, 1},     {"hint", 20, 15}};
  for (const FxCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.amount));
    stageuitest::freshWallets();
    engine::Component* director = nullptr;
    engine::Label* label = nullptr;
    // Hides which director type is in use, so the timing checks below are written once for the
    // three currencies.
    std::function<void(std::function<void()>)> play;
    const engine::Vec3 from{540, 900, 0};
    // The wallet is credited first, as every caller does; the counter then shows the new balance.
    if (std::string(c.kind) == "gold") {
      GoldHelper::update(c.amount);
      auto& d = counter<UIGoldDirector>();
      play = [&d, from, c](std::function<void()> done) {
        d.showCollectingFx(from, c.amount, std::move(done));
      };
      director = &d;
      label = d.textValue.get();
    } else if (std::string(c.kind) == "diamond") {
      DiamondHelper::update(c.amount);
      auto& d = counter<UIDiamondDirector>();
      play = [&d, from, c](std::function<void()> done) {
        d.showCollectingFx(from, c.amount, std::move(done));
      };
      director = &d;
      label = d.textValue.get();
    } else {
      HintHelper::update(c.amount);
      auto& d = counter<UIHintDirector>();
      play = [&d, from, c](std::function<void()> done) {
        d.showCollectingFx(from, c.amount, std::move(done));
      };
      director = &d;
      label = d.textValue.get();
    }
    ASSERT_NE(label, nullptr);
    const std::string finalText = Corvel::NumberFormat::format(c.amount, Corvel::NumberFormat::AMOUNT);
    EXPECT_EQ(label->text, finalText) << "refreshed when enabled";
    int done = 0;
    play([&] { ++done; });
    EXPECT_EQ(label->text, "0") << "the count starts from the balance before the gain";

    // Checks at moments after the request, run in time order.
    const float countEnds = 1.0f + static_cast<float>(c.icons) * 0.08f;
    // With 15 icons the count ends at 1.0 + 15 * 0.08 = 2.2 s, with 3 at 1.24 s and with 1 at 1.08
    // s.
    std::vector<std::pair<float, std::function<void()>>> checks = {
        {0.95f, [&] { EXPECT_EQ(label->text, "0") << "nothing counts before the first landing"; }},
        {1.15f,
         [&] { EXPECT_EQ(flying(*director), c.icons) << "all launched; the first landed goes at 1.3 s"; }},
        {countEnds - 0.04f, [&] { EXPECT_EQ(done, 0) << "still counting just before the end"; }},
        {countEnds + 0.05f,
         [&] {
           EXPECT_EQ(done, 1);
           EXPECT_EQ(label->text, finalText);
         }},
        {countEnds + 1.5f, [&] { EXPECT_EQ(flying(*director), 0) << "every icon landed and went"; }},
    };
    // The written order is not always the time order: with one icon the checks around the end fall
    // at 1.04 s and 1.13 s, both before the one at 1.15 s, and the clock below cannot go back.
    std::sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    float now = 0;
    for (auto& [at, check] : checks) {
      // The small tolerance absorbs the rounding of the summed 1/60 s steps, which could otherwise
      // add a frame before a check.
      while (now + 1e-4f < at) {
        world.stepFrames(1);
        now += 1.0f / 60.0f;
      }
      check();
    }
    // Removes this counter before the next case, so that one counter at a time is live; the extra
    // frame lets the destruction take place.
    engine::destroy(director->gameObject());
    world.stepFrames(1);
  }
}

TEST_F(CollectFxTest, TheGoldCountsUpFromTheOldBalanceAsTheCoinsLand) {
  GoldHelper::update(1234);
  auto& gold = counter<UIGoldDirector>();
  GoldHelper::update(1000);  // credited first, as every caller does
  // The wallet now holds 2,234, so the count starts from 2,234 - 1,000 = 1,234. No callback is
  // passed, and the count must still finish.
  gold.showCollectingFx({540, 900, 0}, 1000, nullptr);
  EXPECT_EQ(gold.textValue->text, "1,234") << "starts from the balance before the gain";
  world.stepSeconds(0.95f);
  EXPECT_EQ(gold.textValue->text, "1,234");
  world.stepSeconds(0.65f);  // halfway through the 1.2 s count
  const std::string mid = gold.textValue->text;
  // Only shows that the count is under way; the exact value at this moment is left open.
  EXPECT_NE(mid, "1,234");
  EXPECT_NE(mid, "2,234");
  // Now 2.3 s after the request, just past the end of the count at 2.2 s.
  world.stepSeconds(0.7f);
  EXPECT_EQ(gold.textValue->text, "2,234");
}

TEST_F(CollectFxTest, TheFirstIconLandsOnTheCounterAfterASecondAndBumpsIt) {
  auto& gold = counter<UIGoldDirector>();
  GoldHelper::update(100);
  const engine::Vec3 target = gold.iconGold->position();
  gold.showCollectingFx({540, 400, 0}, 100, nullptr);
  world.stepSeconds(0.5f);
  auto icons = gold.gameObject().getComponentsInChildren<CFxIcon>();
  ASSERT_FALSE(icons.empty());
  // A handle rather than a raw pointer, because the icon may be destroyed before the last check,
  // and the handle then empties.
  engine::Handle<CFxIcon> first(icons.front());
  EXPECT_GT((first->transform().position() - target).length(), 50.0f) << "still on its way";
  // Brings the clock to 1.02 s, just after the landing, while the bump still shows.
  world.stepSeconds(0.52f);
  ASSERT_TRUE(first);
  EXPECT_LT((first->transform().position() - target).length(), 1.0f);
  EXPECT_GT(gold.iconGold->localScale().x, 1.05f) << "the landing bumps the icon";
  world.stepSeconds(0.35f);
  EXPECT_TRUE(!first || first->isDestroyRequested()) << "a landed icon goes 0.3 s later";
}

TEST_F(CollectFxTest, EveryCounterIsRefreshedBeforeTheCallbackRuns) {
  auto& other = counter<UIDiamondDirector>();
  auto& top = counter<UIDiamondDirector>();
  EXPECT_EQ(UIDiamondDirector::instance(), &top);
  DiamondHelper::update(10);
  std::string otherAtCallback;
  top.showCollectingFx({540, 900, 0}, 10, [&] { otherAtCallback = other.textValue->text; });
  // Neither the credit nor the effect on the top counter has touched this one yet, so the 10 read
  // in the callback must come from the refresh at the end.
  EXPECT_EQ(other.textValue->text, "0");
  // Ten diamonds launch ten icons, so the count ends at 1.8 s, within this wait.
  world.stepSeconds(2.0f);
  EXPECT_EQ(otherAtCallback, "10");
}

TEST_F(CollectFxTest, ACounterDestroyedMidEffectDropsItsLaunchesAndItsCount) {
  auto& gold = counter<UIGoldDirector>();
  GoldHelper::update(300);
  int done = 0;
  gold.showCollectingFx({540, 900, 0}, 300, [&] { ++done; });
  // Stops well before the first landing at 1.0 s, with the count not yet begun.
  world.stepSeconds(0.3f);
  engine::destroy(gold.gameObject());
  // Runs past 2.2 s, when the callback would have come. The reference gold must not be used from
  // here on.
  world.stepSeconds(3.0f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(GoldHelper::gold(), 300) << "the wallet keeps what was credited";
}

TEST_F(CollectFxTest, TheLastEnabledCounterIsTheInstanceAndAnEmptyRegistryHasNone) {
  EXPECT_EQ(UIGoldDirector::instance(), nullptr);
  auto& home = counter<UIGoldDirector>();
  EXPECT_EQ(UIGoldDirector::instance(), &home);
  auto& popup = counter<UIGoldDirector>();
  EXPECT_EQ(UIGoldDirector::instance(), &popup) << "a popup's counter takes the icons while it is open";
  popup.gameObject().setActive(false);
  EXPECT_EQ(UIGoldDirector::instance(), &home);
  GoldHelper::update(77);
  // Enabling it again puts it back on top of home, although home has stayed enabled throughout.
  popup.gameObject().setActive(true);
  EXPECT_EQ(popup.textValue->text, "77") << "a counter enabled after a change shows it at once";
  EXPECT_EQ(UIGoldDirector::instance(), &popup);
  // Disables the component alone, with its object still active, and takes the lower counter out
  // first while the popup's is on top.
  home.setEnabled(false);
  popup.setEnabled(false);
  EXPECT_EQ(UIGoldDirector::instance(), nullptr);
  EXPECT_EQ(UIHintDirector::instance(), nullptr);
}

TEST_F(CollectFxTest, TheSharedCounterBuilderMakesAGoldCounterWithItsCoin) {
  UIGoldDirector& gold = StageUiKit::goldCounter(canvas->transform(), {1, 1}, {-40, -40});
  GoldHelper::update(2500);
  // The wallet changed after the counter was built, and a credit alone does not update the label.
  gold.refreshAll();
  EXPECT_EQ(gold.textValue->text, "2,500");
  ASSERT_TRUE(gold.iconGold);
  EXPECT_NE(gold.prefabCFxIcon.get(), nullptr) << "the default flying coin is found by its path";
}

}  // namespace
