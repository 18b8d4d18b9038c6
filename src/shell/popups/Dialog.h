#pragma once
// The generic message dialog with one or two buttons. A button runs its action once and closes the
// dialog; the back key and a tap on the backdrop close it without running either action.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/DialogListener.h"
#include "shell/popups/Popup.h"

/// A one- or two-button dialog ("DialogOneButton", "DialogTwoButton").
class Dialog : public Popup {
  ENGINE_COMPONENT(Dialog)
 public:
  /// The class name, which is also the default popup id.
  static constexpr std::string_view CLASS_NAME = "Dialog";

  Dialog() = default;
  /// Copies the references; the copy has no listener.
  Dialog(const Dialog& other);

  /// The title; hidden when a dialog is given none.
  engine::Handle<engine::Label> textTitle;
  /// The message.
  engine::Handle<engine::Label> textContent;
  /// The left (or only) button's caption.
  engine::Handle<engine::Label> textButtonLeft;
  /// The right button's caption.
  engine::Handle<engine::Label> textButtonRight;
  /// The left (or only) button.
  engine::Handle<engine::Button> buttonLeft;
  /// The right button.
  engine::Handle<engine::Button> buttonRight;
  /// The actions of the buttons.
  std::shared_ptr<DialogListener> listener;

  /// Fills a one-button dialog and keeps `dialogListener`.
  void setText(const std::string& title, const std::string& content, const std::string& button,
               std::shared_ptr<DialogListener> dialogListener);
  /// Fills a two-button dialog and keeps `dialogListener`.
  void setText(const std::string& title, const std::string& content, const std::string& buttonLeftText,
               const std::string& buttonRightText, std::shared_ptr<DialogListener> dialogListener);
  /// Runs the left action once, then closes.
  void onClickButtonLeft();
  /// Runs the right action once, then closes.
  void onClickButtonRight();

 protected:
  /// Binds the buttons.
  void awake() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
