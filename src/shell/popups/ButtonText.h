#pragma once
// A button with its caption, as one text item.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/popups/ItemText.h"

/// A text item that is also a button.
class ButtonText : public ItemText {
  ENGINE_COMPONENT(ButtonText)
 public:
  ButtonText() = default;
  /// Copies the references.
  ButtonText(const ButtonText& other) : ItemText(other), button(other.button) {}

  /// The button; the one on the same object when none is given.
  engine::Handle<engine::Button> button;

 protected:
  /// Finds the label and the button when none is given.
  void awake() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
