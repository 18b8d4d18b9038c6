#pragma once
// The pause popup, opened by the pause button (or P, Space, or the window losing focus) while a
// stage is played. Play stays paused until the popup has closed through Continue (or the back key,
// or P / Space again), Restart or Give up.

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

/// The pause popup.
class PopupPause : public Popup {
  ENGINE_COMPONENT(PopupPause)
 public:
  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupPause";

  PopupPause() = default;
  /// Copies the configuration and references.
  PopupPause(const PopupPause& other);

  /// "CHAPTER c-s" of the stage being played.
  engine::Handle<engine::Label> textChapter;
  /// Resumes play once the popup has closed.
  engine::Handle<engine::Button> buttonContinue;
  /// Restarts the chapter.
  engine::Handle<engine::Button> buttonRestart;
  /// Leaves for home.
  engine::Handle<engine::Button> buttonGiveUp;
  /// The keyboard shortcut shown on the continue button while a keyboard is in use.
  engine::Handle<engine::GameObject> keyCapContinue;

  /// Closes the popup and resumes play when it has closed.
  void onClickButtonContinue();
  /// Closes the popup and restarts the chapter.
  void onClickButtonRestart();
  /// Closes the popup and goes home.
  void onClickButtonGiveUp();
  /// Continues and reports the key handled.
  bool onBackPress() override;

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  /// Binds the buttons.
  void awake() override;
  /// Joins the back-key stack and writes the chapter and stage.
  void onEnable() override;
  /// P or Space continues; shows the key cap once a keyboard is in use.
  void update() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  long long enabledFrame_ = -1;
};
