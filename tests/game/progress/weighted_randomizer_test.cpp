/*
 * Checks weighted drawing from a bag of objects, both leaving the bag as it is and taking entries
 * out. The tests that draw first create a world with a fixed seed, so their random results repeat
 * from run to run. Removal and index access draw nothing and are tested without a world. Entries
 * keep the order in which they were added, which decides who gets a draw when weights are zero and
 * which of two equal entries is removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "progress/WeightedRandomizer.h"

namespace {

// A world whose random generator starts from `seed`, with an in-memory store unless `prefsPath`.
engine::WorldConfig seeded(unsigned seed, std::string prefsPath = "") {
  engine::WorldConfig config;
  config.prefsPath = std::move(prefsPath);
  config.seed = seed;
  return config;
}

// Share of each object over `draws` draws that leave the bag as it is.
std::map<std::string, double> shares(const WeightedRandomizer<std::string>& bag, int draws) {
  // Each draw adds 1 / draws to its object, so the shares add up to about 1. The bag must not be
  // empty, as the drawn optional is dereferenced unchecked.
  std::map<std::string, double> out;
  for (int i = 0; i < draws; ++i) out[*bag.GetRandomObject()] += 1.0 / draws;
  return out;
}

TEST(WeightedRandomizerTest, DrawsFollowTheWeights) {
  engine::World world(seeded(1234));
  struct Case {
    std::vector<std::pair<std::string, float>> entries;
  };
  // The weights need not add up to a fixed total. In the first case they sum to 10, giving shares
  // of 0.1, 0.3 and 0.6; in the second they sum to 325, so "a" should get about 0.308.
  const std::vector<Case> cases = {
      {{{"a", 1}, {"b", 3}, {"c", 6}}},
      {{{"a", 100}, {"b", 65}, {"c", 60}, {"d", 50}, {"e", 30}, {"f", 20}}},
      {{{"a", 0.5f}, {"b", 0.5f}}},
  };
  for (const Case& c : cases) {
    WeightedRandomizer<std::string> bag;
    float total = 0;
    for (const auto& [obj, weight] : c.entries) {
      bag.Add(obj, weight);
      total += weight;
    }
    const auto seen = shares(bag, 20000);
    for (const auto& [obj, weight] : c.entries) {
      const auto it = seen.find(obj);
      // An object that was never drawn has no entry in the map and counts as share 0.
      const double share = it == seen.end() ? 0.0 : it->second;
      // Over 20000 draws the standard deviation of a share is at most about 0.0035, so 0.015
      // leaves more than four of them as margin.
      EXPECT_NEAR(share, weight / total, 0.015) << obj << " of " << c.entries.size();
    }
  }
}

TEST(WeightedRandomizerTest, ABagOfOneGivesItsEntryWithoutDrawingANumber) {
  engine::World world(seeded(77));
  WeightedRandomizer<std::string> bag;
  // Even weight 0 must not keep a lone entry from being given.
  bag.Add("only", 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bag.GetRandomObject(), "only");

  // The generator stands where a freshly seeded one starts.
  engine::Random fresh(77);
  // Both generators started from 77, so their next values agree only if the three draws above
  // consumed none.
  EXPECT_EQ(engine::Random::Value(), fresh.value());
}

TEST(WeightedRandomizerTest, ZeroWeightsGoToTheFirstEntryOnly) {
  engine::World world(seeded(9));
  struct Case {
    float first, second;
    int firstDraws;  // out of 2000
  };
  // A zero weight after others is never drawn; all zeros give the first entry every time.
  const Case cases[] = {{100, 0, 2000}, {0, 100, 0}, {0, 0, 2000}};
  for (const Case& c : cases) {
    WeightedRandomizer<std::string> bag;
    bag.Add("first", c.first);
    bag.Add("second", c.second);
    int firsts = 0;
    for (int i = 0; i < 2000; ++i) firsts += *bag.GetRandomObject() == "first";
    EXPECT_EQ(firsts, c.firstDraws) << c.first << ", " << c.second;
  }
}

TEST(WeightedRandomizerTest, TakingDrawsEveryEntryOnceThenNothing) {
  engine::World world(seeded(5));
  // Weights 50 and 0.25 make the order very uneven, but they must not affect which entries come
  // out in the end.
  WeightedRandomizer<std::string> bag({{"a", 1}, {"b", 50}, {"c", 0.25f}});
  std::vector<std::string> taken;
  while (auto obj = bag.TakeRandomObject()) taken.push_back(*obj);
  // The order of taking is random, so it is sorted away before comparing.
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(bag.Count(), 0);
  EXPECT_FALSE(bag.GetRandomObject().has_value());
}

TEST(WeightedRandomizerTest, RemoveTakesTheLaterOfEqualEntries) {
  WeightedRandomizer<std::string> bag;
  bag.Add("a", 1);
  bag.Add("b", 2);
  bag.Add(WeightedObject<std::string>("a", 5));
  EXPECT_TRUE(bag.Remove("a"));
  ASSERT_EQ(bag.Count(), 2);
  EXPECT_EQ(bag[0], "a");
  // Weight 1 shows that the entry added first stayed and the one with weight 5 went.
  EXPECT_EQ(bag.Get(0).GetWeight(), 1);
  EXPECT_EQ(bag[1], "b");
  EXPECT_FALSE(bag.Remove("z"));
  // Removing index 0 moves "b" down into its place.
  bag.RemoveAt(0);
  EXPECT_EQ(bag[0], "b");
}

TEST(WeightedRandomizerTest, GetClampsItsIndexIntoTheBag) {
  WeightedRandomizer<std::string> bag({{"a", 1}, {"b", 2}, {"c", 3}});
  // -4 is raised to index 0, and 99 below is lowered to the last index, 2.
  EXPECT_EQ(bag.Get(-4).GetObject(), "a");
  EXPECT_EQ(bag.Get(1).GetObject(), "b");
  EXPECT_EQ(bag.Get(99).GetObject(), "c");
  std::vector<float> weights;
  for (const auto& entry : bag) weights.push_back(entry.GetWeight());
  EXPECT_EQ(weights, (std::vector<float>{1, 2, 3}));
}

}  // namespace
