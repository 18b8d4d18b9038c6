// The home screen's wallet counters: the amount stays clear of the "+" that leads to the shop, and a
// long balance is set smaller rather than run under it.
#include <gtest/gtest.h>

#include <string>

#include "HomeSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/wallets/GoldHelper.h"

namespace {

TEST(HomeCounters, TheAmountStaysLeftOfThePlusAndFitsItsBox) {
  for (const std::int32_t balance : {0, 1800, 12500, 999999}) {
    SCOPED_TRACE(balance);
    hometest::HomeWorld home;
    GoldHelper::update(balance);
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
    engine::GameObject* pill = home.world->find("goldCounter");
    ASSERT_NE(pill, nullptr);
    engine::Transform* plus = pill->transform().find("plus");
    engine::Transform* amountObject = pill->transform().find("amount");
    ASSERT_TRUE(plus && amountObject);
    auto* amount = amountObject->gameObject().getComponent<engine::Label>();
    ASSERT_NE(amount, nullptr);
    const auto& box = amount->rectTransform();
    auto* plusRect = plus->gameObject().getComponent<engine::RectTransform>();
    ASSERT_NE(plusRect, nullptr);
    const auto& plusBox = *plusRect;
    // Both boxes hang from the same pill: compare their edges in its units (the plus is pinned by
    // its right edge, the amount by its centre).
    const float pillHalf = pill->getComponent<engine::RectTransform>()->sizeDelta().x * 0.5f;
    const float amountRight = box.anchoredPosition().x + box.sizeDelta().x * 0.5f;
    const float plusLeft = pillHalf + plusBox.anchoredPosition().x - plusBox.sizeDelta().x;
    EXPECT_LE(amountRight, plusLeft) << "the amount's box runs under the plus";
    // The text fits its box at a size no smaller than the smallest the label may take.
    EXPECT_NE(amount->text.find(balance >= 1000 ? "," : ""), std::string::npos) << amount->text;
    const float natural = amount->preferredSize().x;
    const float shrunk = natural * amount->style.minSize / amount->style.size;
    EXPECT_TRUE(natural <= box.sizeDelta().x || (amount->style.shrinkToFit && shrunk <= box.sizeDelta().x))
        << amount->text << " is " << natural << " wide in a box of " << box.sizeDelta().x;
  }
}

}  // namespace
