#pragma once
// A player who knows nothing of a stage's solution and does only what the hint shows: it taps the
// hint button, then taps the weapon button whenever the display points at it and otherwise swipes
// the way the markers on the board point. Shared by the hint replay in the headless game and by the
// board review in a real window.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "StageUiSupport.h"
#include "engine/core/World.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/HeroState.h"
#include "stage_ui/IngameUI.h"

namespace stageuitest {

/// What the hint shows a player now.
enum class Shown { Nothing, WeaponButton, Swipe };

/// What the hint shows, and for a swipe its direction on the screen (y up).
struct WhatTheHintShows {
  Shown what = Shown::Nothing;
  engine::Vec2 swipe;
};

/// The player that follows the hint in `world`.
class HintFollower {
 public:
  /// More actions than any stage's hint has steps and switches together.
  static constexpr int MOST_ACTIONS = 60;

  explicit HintFollower(engine::World& world) : world_(world) {}

  /// Steps until `done` holds or `seconds` have passed; true when it holds.
  bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      world_.stepFrames(1);
    }
    return done();
  }

  /// What a player sees of the hint: the pointer at the weapon button, or the markers of a step
  /// fully faded in, whose arrows point the way to swipe.
  static WhatTheHintShows look() {
    const IngameUI* hud = IngameUI::instance;
    if (engine::GameObject* pointer = hud ? hud->hintWeaponPointer.get() : nullptr;
        pointer && pointer->activeInHierarchy())
      return {Shown::WeaponButton, {}};
    const HintController* hint = HintController::instance;
    if (!hint) return {};
    for (const auto& step : hint->listSteps) {
      if (!step || !step->gameObject().activeInHierarchy()) continue;
      for (const auto& sprite : step->sprites) {
        if (!sprite || !sprite->gameObject().activeInHierarchy() || sprite->color.a < 0.99f) continue;
        // The arrow points to the top of its picture; seen from above, world +z is up the screen.
        const engine::Vec3 tip = sprite->transform().up();
        if (std::abs(tip.x) > std::abs(tip.z)) return {Shown::Swipe, {tip.x > 0 ? 1.0f : -1.0f, 0}};
        return {Shown::Swipe, {0, tip.z > 0 ? 1.0f : -1.0f}};
      }
    }
    return {};
  }

  /// A finger's swipe from the middle of the screen toward `direction`, well past the threshold.
  void swipe(engine::Vec2 direction) {
    const engine::Vec2 centre = world_.screenSize() * 0.5f;
    const engine::Vec2 to = centre + direction * (world_.screenSize().x * 0.28f);
    world_.input().injectPointerDown(centre);
    world_.stepFrames(1);
    world_.input().injectPointerMove(to);
    world_.stepFrames(1);
    world_.input().injectPointerUp(to);
    world_.stepFrames(1);
  }

  /// Plays the stage on screen by its hint alone; the test fails unless it is won.
  void followTheHint() {
    GameManager& gm = *GameManager::instance;
    tap(world_, IngameUI::instance->buttonHint);
    for (int action = 0; action < MOST_ACTIONS; ++action) {
      WhatTheHintShows seen;
      // The next step fades in once the last action has settled.
      stepUntil([&] { return !gm.isPlaying() || (seen = look()).what != Shown::Nothing; }, 3);
      if (!gm.isPlaying()) break;
      ASSERT_NE(seen.what, Shown::Nothing) << "after " << action << " actions the hint shows nothing";
      if (seen.what == Shown::WeaponButton) {
        tap(world_, IngameUI::instance->buttonWeapon);
        continue;
      }
      swipe(seen.swipe);
      ASSERT_TRUE(stepUntil(
          [&] { return !gm.isPlaying() || (Hero::instance && Hero::instance->heroState == HeroState::Idle); },
          6))
          << "the hero never came to rest";
      // Any slide into a beaten enemy's cell, and the after-checks that follow it.
      world_.stepSeconds(1.1f);
    }
    stepUntil([&] { return gm.hasOutcome(); }, 3);
    ASSERT_EQ(gm.gameState(), GameState::Completed) << "following the hint did not win the stage";
  }

 private:
  engine::World& world_;
};

}  // namespace stageuitest
