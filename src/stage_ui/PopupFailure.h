#pragma once
// The failure popup, opened after the hero is defeated, falls off the board or the countdown runs
// out. The player revives (a rewarded video replays the stage as it began), restarts the chapter or
// goes home. The back key is ignored.

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

/// The stage-lost popup.
class PopupFailure : public Popup {
  ENGINE_COMPONENT(PopupFailure)
 public:
  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupFailure";

  PopupFailure() = default;
  /// Copies the configuration and references.
  PopupFailure(const PopupFailure& other);

  /// "Chapter c-s" of the lost stage.
  engine::Handle<engine::Label> textChapterIndex;
  /// Revives through a rewarded video.
  engine::Handle<engine::Button> buttonRevive;
  /// Restarts the chapter.
  engine::Handle<engine::Button> buttonRestartChapter;
  /// Goes home.
  engine::Handle<engine::Button> buttonHome;

  /// Requests a rewarded video; when it is earned the popup closes and the stage starts over.
  void onClickButtonRevive();
  /// Closes the popup and restarts the chapter.
  void onClickButtonRestartChapter();
  /// Home.
  void onClickButtonHome();
  /// Ignores the back key.
  bool onBackPress() override;

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  /// Binds the buttons.
  void awake() override;
  /// Joins the back-key stack and writes the chapter and stage.
  void onEnable() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
