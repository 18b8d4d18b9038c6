#pragma once
// The heads-up display of the game scene: chapter and stage, seconds left, the stage's message, the
// weapon-button icons and the count of weapons held. The stage controller writes it.
//
// FIXME: the buttons (pause, hint, weapon, reset), the chapter progress bar and the chapter banner's
// art belong to the interface work; this display has the operations the stage controller calls.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "shell/events/EventListener.h"

namespace engine {
class World;
}

/// The in-stage display; one per game scene.
class IngameUI : public engine::Component, public EventListener<std::int32_t> {
  ENGINE_COMPONENT(IngameUI)
 public:
  IngameUI() = default;
  /// Copies the references; the copy is not listening.
  IngameUI(const IngameUI& other);

  /// Seconds from a progress fill request to its callback (when the bar's fill would begin).
  static constexpr float PROGRESS_FILL_DELAY = 1.0f;

  /// The display of the game scene, or nullptr; set when it is created.
  static inline IngameUI* instance = nullptr;

  /// The interface camera, when the display is drawn by one (screen canvases need none).
  engine::Handle<engine::Camera> cameraUI;
  /// Chapter and stage.
  engine::Handle<engine::Label> textChapter;
  /// Seconds left.
  engine::Handle<engine::Label> textTimeLeft;
  /// The stage's message.
  engine::Handle<engine::Label> textMessage;
  /// Number of weapons held.
  engine::Handle<engine::Label> textNotiWeapon;
  /// Shown while the bow is the current weapon.
  engine::Handle<engine::GameObject> iconWeaponBow;
  /// Shown while the sword is the current weapon.
  engine::Handle<engine::GameObject> iconWeaponSword;

  /// Prepares the display for a run that starts at `chapterStageIndex`: the chapter banner, when
  /// its template exists.
  void init(std::int32_t chapterStageIndex);
  /// "Chapter c-s".
  void setTextChapterStageIndex(std::int32_t chapterStageIndex);
  /// The seconds left in plain decimal.
  void setTimeLeft(std::int32_t seconds);
  /// The stage's message.
  void setMessage(const std::string& msg);
  /// Shows the current weapon's icon and the number of weapons held.
  void updateWeaponIcon();
  /// Calls `onComplete` PROGRESS_FILL_DELAY seconds later (dropped if the display goes first).
  void fillProgressBar(std::int32_t chapterStageIndex, std::function<void()> onComplete);
  /// Refreshes the weapon icons on LEVEL_START and WEAPON_SWITCHED.
  void OnEvent(std::int32_t event) override;

  /// Creates the display in `world`: a screen canvas with its labels and a gold counter.
  static IngameUI& create(engine::World& world);

 protected:
  /// Becomes `instance`.
  void awake() override;
  /// Shows the weapon icons once.
  void start() override;
  /// Starts listening to the stage events.
  void onEnable() override;
  /// Stops listening.
  void onDisable() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;
  /// Points the labels and icons at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
