#pragma once
// The templates of the one- and two-button dialogs, "Popups/DialogOneButton" and
// "Popups/DialogTwoButton", built in code.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

/// Builds and registers the dialog templates; static only.
class DialogTemplates {
 public:
  DialogTemplates() = delete;

  /// The popup id of the one-button dialog.
  static constexpr std::string_view ONE_BUTTON = "DialogOneButton";
  /// The popup id of the two-button dialog.
  static constexpr std::string_view TWO_BUTTON = "DialogTwoButton";

  /// Registers both templates with `resources` (the global canvas does, when it is created).
  static void registerWith(engine::Resources& resources);
  /// A new one-button dialog template.
  static std::unique_ptr<engine::GameObject> buildOneButton();
  /// A new two-button dialog template.
  static std::unique_ptr<engine::GameObject> buildTwoButton();
};
