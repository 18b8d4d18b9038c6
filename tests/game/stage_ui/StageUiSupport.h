#pragma once
// Helpers of the stage-interface tests: wallets as on a fresh install, taps on interface objects at
// their place on the screen, and lookups of open popups and their parts.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progress/GameProgress.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/CanvasGlobal.h"

namespace stageuitest {

/// Empties the current world's store and reads every wallet again, as on a fresh install.
inline void freshWallets() {
  engine::Prefs::DeleteAll();
  GoldHelper::initGolds();
  DiamondHelper::initDiamonds();
  HintHelper::init();
  ChestKeyHelper::init();
  GameProgress::init();
}

/// The centre of an interface object on the screen (canvas pixels).
inline engine::Vec2 screenCentre(const engine::GameObject& object) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
  if (!rect) return {};
  const auto corners = rect->worldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

/// A finger's tap at a screen point: down, one frame, up, one frame.
inline void tapAt(engine::World& world, engine::Vec2 point) {
  world.input().injectPointerDown(point);
  world.stepFrames(1);
  world.input().injectPointerUp(point);
  world.stepFrames(1);
}

/// A tap on the middle of an interface object.
inline void tap(engine::World& world, const engine::GameObject& object) {
  tapAt(world, screenCentre(object));
}

/// A tap on a button; fails the test when the button is missing.
inline void tap(engine::World& world, const engine::Handle<engine::Button>& button) {
  ASSERT_TRUE(button) << "no such button";
  tap(world, button->gameObject());
}

/// A key pressed for one frame and released in the next.
inline void pressKey(engine::World& world, engine::Key key) {
  world.input().injectKey(key, true);
  world.stepFrames(1);
  world.input().injectKey(key, false);
  world.stepFrames(1);
}

/// The back key, then one frame.
inline void pressBack(engine::World& world) {
  world.input().injectBack();
  world.stepFrames(1);
}

/// The popup object cached under `id`, or nullptr.
inline engine::GameObject* popupObject(std::string_view id) {
  CanvasGlobal* canvas = CanvasGlobal::instance;
  if (!canvas) return nullptr;
  auto it = canvas->GOCache.find(id);
  return it == canvas->GOCache.end() ? nullptr : it->second.get();
}

/// The component T of the popup cached under T::CLASS_NAME, or nullptr.
template <class T>
T* popup() {
  engine::GameObject* go = popupObject(T::CLASS_NAME);
  return go ? go->getComponent<T>() : nullptr;
}

/// True when the popup cached under `id` is shown.
inline bool isOpen(std::string_view id) {
  engine::GameObject* go = popupObject(id);
  return go && go->activeInHierarchy();
}

/// The object at `path` below `root`, or nullptr.
inline engine::GameObject* child(const engine::GameObject& root, std::string_view path) {
  engine::Transform* t = root.transform().find(path);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace stageuitest
