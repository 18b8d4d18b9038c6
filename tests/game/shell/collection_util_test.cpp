/*
 * Checks the small helpers for collections, random ranges, pairs, colours and object switching.
 * Helpers that draw at random take their numbers from the current world, so those tests create one
 * with a fixed seed and give the same result on each run. Helpers that need no random number run
 * without a world. The collection helpers differ in what they touch: some change the list they are
 * given, while others return a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "shell/util/CollectionX.h"
#include "shell/util/Extension.h"
#include "shell/util/MinMax.h"
#include "shell/util/MinMaxInt.h"
#include "shell/util/Pair.h"

using Corvel::CollectionX;

namespace {

// Takes its argument by value, so the caller's list keeps its order.
std::vector<int> sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(CollectionX, TakeOneRemovesTheElementItReturns) {
  engine::World world({"", "", 7});
  std::vector<int> list = {10, 20, 30, 40, 50};
  std::vector<int> taken;
  while (!list.empty()) {
    const std::size_t before = list.size();
    const int item = CollectionX::takeOne(list);
    EXPECT_EQ(list.size(), before - 1);
    // The elements are all different, so a count of 0 proves that the returned element itself was
    // removed and not another.
    EXPECT_EQ(std::count(list.begin(), list.end(), item), 0);
    taken.push_back(item);
  }
  EXPECT_EQ(sorted(taken), (std::vector<int>{10, 20, 30, 40, 50}));
}

TEST(CollectionX, TakeOneAtAnIndex) {
  std::vector<std::string> list = {"a", "b", "c"};
  // The explicit size_t selects the overload that takes an index; no random number is drawn.
  EXPECT_EQ(CollectionX::takeOne(list, std::size_t{1}), "b");
  EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
}

TEST(CollectionX, RandomChoicesRepeatWithTheSameSeed) {
  auto draw = [](unsigned seed) {
    // A new world for each call restarts the generator from the seed, so two calls can be
    // compared.
    engine::World world({"", "", seed});
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    CollectionX::shuffle(list);
    // The sampled element is appended as a ninth value, so one comparison covers both shuffle and
    // sampleOne.
    list.push_back(CollectionX::sampleOne(list));
    return list;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

TEST(CollectionX, ShuffleKeepsEveryElementAndReachesEveryPlace) {
  engine::World world({"", "", 3});
  std::set<int> firsts;
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list = {1, 2, 3, 4};
    CollectionX::shuffle(list);
    EXPECT_EQ(sorted(list), (std::vector<int>{1, 2, 3, 4}));
    firsts.insert(list.front());
  }
  // With a fair shuffle the chance that some element is never first in 200 rounds is about 4 *
  // 0.75^200, practically zero.
  EXPECT_EQ(firsts, (std::set<int>{1, 2, 3, 4}));
}

TEST(CollectionX, SliceIncludesBothEnds) {
  const std::vector<int> list = {0, 1, 2, 3, 4};
  struct Case {
    int start, end;
    std::vector<int> expected;
  };
  // The end index is included, so 1..2 gives two elements. -1 stands for the last element, an end
  // past the list is cut back to it, and a start after the end gives an empty list.
  const Case cases[] = {{1, 2, {1, 2}}, {0, -1, {0, 1, 2, 3, 4}}, {3, 3, {3}}, {4, -1, {4}},
                        {3, 1, {}},     {2, 99, {2, 3, 4}}};
  for (const Case& c : cases)
    EXPECT_EQ(CollectionX::slice(list, c.start, c.end), c.expected) << c.start << ".." << c.end;
}

TEST(CollectionX, SampleGivesDistinctElementsClampedToTheCount) {
  engine::World world({"", "", 11});
  const std::vector<int> list = {1, 2, 3, 4, 5};
  const auto three = CollectionX::sample(list, 3);
  EXPECT_EQ(three.size(), 3u);
  // A set drops duplicates, so its size stays 3 only if no element was picked twice.
  EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
  // Asking for 9 of 5 gives each element once, and a negative count below gives none.
  EXPECT_EQ(sorted(CollectionX::sample(list, 9)), list);
  EXPECT_TRUE(CollectionX::sample(list, -2).empty());
}

TEST(CollectionX, FilterAndUniqueAdds) {
  const std::vector<int> list = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(CollectionX::filter(list, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4, 6}));
  std::vector<int> unique = {1, 2};
  CollectionX::addUnique(unique, 2);
  CollectionX::addUnique(unique, 3);
  // 3 and 1 are already present, so only 4 and 5 are appended, in the order given.
  CollectionX::addAllUnique(unique, std::vector<int>{3, 4, 1, 5});
  EXPECT_EQ(unique, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(CollectionX, AddOrReplaceKeepsOneValuePerKey) {
  std::map<std::string, int> dictionary = {{"gold", 1}};
  CollectionX::addOrReplace(dictionary, std::string("gold"), 5);
  CollectionX::addOrReplace(dictionary, std::string("hint"), 2);
  // The existing key has its value replaced, not added to, so "gold" is 5 and not 6.
  EXPECT_EQ(dictionary, (std::map<std::string, int>{{"gold", 5}, {"hint", 2}}));
}

TEST(MinMaxInt, DrawsBothEnds) {
  engine::World world({"", "", 5});
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(MinMaxInt{2, 4}.random());
  // Both 2 and 4 must turn up, so the upper bound is part of the range. Missing one of three
  // equally likely values in 300 draws is practically impossible.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((Corvel::MinMaxInt{7, 7}.random()), 7);
}

TEST(MinMax, DrawsInsideTheRange) {
  engine::World world({"", "", 5});
  for (int i = 0; i < 100; ++i) {
    const float v = MinMax{-1.5f, 2.5f}.random();
    EXPECT_GE(v, -1.5f);
    EXPECT_LE(v, 2.5f);
  }
}

TEST(Pair, HoldsTwoValues) {
  const Corvel::Pair<engine::Vec3, engine::Vec3> probes({1, 20, 2}, {3, 20, 4});
  EXPECT_EQ(probes.value1, engine::Vec3(1, 20, 2));
  EXPECT_EQ(probes.value2, engine::Vec3(3, 20, 4));
  // A pair built without arguments must set its values, so the int is 0 and not indeterminate.
  const Corvel::Pair<int, std::string> empty;
  EXPECT_EQ(empty.value1, 0);
  EXPECT_TRUE(empty.value2.empty());
}

// setAlpha needs only a color member here, so a plain struct will do.
struct Tinted {
  engine::Color color{0.2f, 0.4f, 0.6f, 1.0f};
};

TEST(Extension, AlphaChangesOnlyTheAlpha) {
  Tinted sprite;
  Corvel::Extension::setAlpha(sprite, 0.25f);
  EXPECT_EQ(sprite.color, engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  // withAlpha returns the changed colour, while setAlpha above writes into the object.
  EXPECT_EQ(Corvel::Extension::withAlpha(engine::Color(1, 0, 0, 1), 0), engine::Color(1, 0, 0, 0));
}

TEST(Extension, SwitchesObjectsOnAndOff) {
  engine::World world;
  engine::GameObject& a = world.createObject("a");
  engine::GameObject& b = world.createObject("b");
  Corvel::Extension::setActiveFalse(a);
  EXPECT_FALSE(a.activeSelf());
  Corvel::Extension::setActiveTrue(a);
  EXPECT_TRUE(a.activeSelf());
  // The null entry sits between the two objects, so b is switched off only if the null is skipped
  // and does not end the loop.
  engine::GameObject* both[] = {&a, nullptr, &b};
  Corvel::Extension::setActiveAll(both, false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
}

}  // namespace
