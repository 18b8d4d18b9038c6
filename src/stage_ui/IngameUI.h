#pragma once
// The heads-up display of the game scene: the chapter and stage, the seconds left, the stage's
// message, the chapter progress bar, the pause, hint, weapon and reset buttons with their badges,
// and the gold counter. The stage controller writes it; its own logic lies in its buttons (which
// act only while a stage is played) and in the progress bar.
//
// On the desktop the buttons have keyboard shortcuts (P or Space pause, R reset, H hint, Q or Tab
// weapon), shown on the buttons once a keyboard is in use and ignored while a popup is open; and
// losing the window's focus pauses the game just as the pause button does.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/events/EventListener.h"
#include "stage/StageHud.h"
#include "stage_ui/ChapterProgressBar.h"

namespace engine {
class World;
}

/// The in-stage display; one per game scene. It is the stage's StageHud while it lives.
class IngameUI : public engine::Component, public EventListener<std::int32_t>, public StageHud {
  ENGINE_COMPONENT(IngameUI)
 public:
  IngameUI() = default;
  /// Copies the references; the copy is not listening.
  IngameUI(const IngameUI& other);

  /// Seconds from a progress fill request to its callback when the display has no progress bar.
  static constexpr float PROGRESS_FILL_DELAY = 1.0f;
  /// How far the hint's weapon pointer bobs toward the weapon button, in design units.
  static constexpr float POINTER_BOB = 24;
  /// Drawing order of the display's canvas (under the global canvas).
  static constexpr int SORTING_ORDER = 10;

  /// The display of the game scene, or nullptr; set when it is created (with StageHud::instance).
  static inline IngameUI* instance = nullptr;

  /// The interface camera: screen points through it land in the display's own space.
  engine::Handle<engine::Camera> cameraUI;
  /// Chapter and stage.
  engine::Handle<engine::Label> textChapter;
  /// Shown while the bow is the current weapon.
  engine::Handle<engine::GameObject> iconWeaponBow;
  /// Shown while the sword is the current weapon.
  engine::Handle<engine::GameObject> iconWeaponSword;
  /// Seconds left.
  engine::Handle<engine::Label> textTimeLeft;
  /// The stage's message.
  engine::Handle<engine::Label> textMessage;
  /// The chapter's stage nodes.
  engine::Handle<ChapterProgressBar> chapterProgressBar;
  /// Badge on the weapon button: how many weapons the hero holds.
  engine::Handle<engine::Label> textNotiWeapon;
  /// Badge on the hint button: the number of hints.
  engine::Handle<engine::Label> textNotiHint;
  /// The pause button.
  engine::Handle<engine::Button> buttonPause;
  /// The hint button.
  engine::Handle<engine::Button> buttonHint;
  /// The weapon button.
  engine::Handle<engine::Button> buttonWeapon;
  /// The reset button.
  engine::Handle<engine::Button> buttonReset;
  /// The plate behind the message; hidden while there is no message.
  engine::Handle<engine::GameObject> messagePlate;
  /// Points at the weapon button while a hint waits for the player to select its step's weapon.
  engine::Handle<engine::GameObject> hintWeaponPointer;
  /// The weapon the hint asks for, shown beside the pointer.
  engine::Handle<engine::GameObject> hintWantsSword;
  engine::Handle<engine::GameObject> hintWantsBow;
  /// The key caps of the buttons' shortcuts, shown once a keyboard is in use.
  std::vector<engine::Handle<engine::GameObject>> keyCaps;

  /// Prepares the display for a run that starts at `chapterStageIndex`: the chapter banner under
  /// the global canvas, then the progress bar.
  void init(std::int32_t chapterStageIndex) override;
  /// "Chapter c-s".
  void setTextChapterStageIndex(std::int32_t chapterStageIndex) override;
  /// The seconds left in plain decimal; the last ten seconds show in red.
  void setTimeLeft(std::int32_t seconds) override;
  /// The stage's message.
  void setMessage(const std::string& msg) override;
  /// Shows the current weapon's icon and the number of weapons held.
  void updateWeaponIcon() override;
  /// Shows the number of hints held.
  void updateHintIcon();
  /// Fills the progress bar to the stage of `chapterStageIndex`; `onComplete` runs as the fill
  /// begins, one second later (dropped if the display goes first).
  void fillProgressBar(std::int32_t chapterStageIndex, std::function<void()> onComplete) override;
  /// `cameraUI`.
  engine::Camera* hudCamera() const override { return cameraUI.get(); }
  /// The display's own position.
  engine::Vec3 hudPosition() const override { return transform().position(); }
  /// Refreshes the weapon icons on LEVEL_START and WEAPON_SWITCHED, and the hint badge on LEVEL_START.
  void OnEvent(std::int32_t event) override;

  /// Opens the pause popup, then pauses the game; only while playing.
  void onClickButtonPause();
  /// Selects the next held weapon; only while playing.
  void onClickButtonWeapon();
  /// Starts the stage over from its beginning (the countdown runs on); only while playing.
  void onClickButtonReset();
  /// Spends a hint and plays it, or offers to buy one; only while playing.
  void onClickButtonHint();
  /// No action.
  void onClickButtonMoreGold() {}
  /// No action.
  void onClickButtonInventory() {}
  /// The window lost (false) or regained (true) its focus: losing it pauses as the pause button does.
  void onApplicationFocus(bool hasFocus);

  /// Creates the display in `world`: a screen canvas with every element and the interface camera.
  static IngameUI& create(engine::World& world);

 protected:
  /// Becomes `instance` and binds the buttons.
  void awake() override;
  /// Shows the weapon icons once.
  void start() override;
  /// Starts listening to the stage events and shows the hint count.
  void onEnable() override;
  /// Stops listening.
  void onDisable() override;
  /// The keyboard shortcuts, the key caps, the message plate, the hint's weapon pointer and the
  /// interface camera.
  void update() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  bool isPlaying() const;
  void spendHintAndShow();
  void handleShortcuts();
  void fitCamera();
  void showHintWeaponPointer();
};
