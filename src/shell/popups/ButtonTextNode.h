#pragma once
// A button in two forms: the positive one (it can be used) and the negative, greyed one. Exactly one
// form shows at a time, or neither.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/popups/ButtonText.h"

/// A two-form button.
class ButtonTextNode : public engine::Component {
  ENGINE_COMPONENT(ButtonTextNode)
 public:
  ButtonTextNode() = default;
  /// Copies the references.
  ButtonTextNode(const ButtonTextNode& other)
      : engine::Component(other),
        buttonPositive(other.buttonPositive),
        buttonNegative(other.buttonNegative) {}

  /// The form that can be used.
  engine::Handle<ButtonText> buttonPositive;
  /// The greyed form.
  engine::Handle<ButtonText> buttonNegative;

  /// Sets the same caption on both forms.
  void setText(const std::string& text);
  /// Shows the positive form and hides the negative one when true; the reverse when false.
  void setPositive(bool isPositive);
  /// Hides both forms.
  void setInactive();
  /// True while the positive form shows.
  bool isPositive() const;

 protected:
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
