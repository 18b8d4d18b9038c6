#pragma once
// A text item of a screen: a label that can be written and an object that can be shown or hidden.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

/// A label with show and hide.
class ItemText : public engine::Component {
  ENGINE_COMPONENT(ItemText)
 public:
  ItemText() = default;
  /// Copies the reference.
  ItemText(const ItemText& other) : engine::Component(other), textContent(other.textContent) {}

  /// The label; the first label among the object and its children when none is given.
  engine::Handle<engine::Label> textContent;

  /// Sets the label's text.
  void setText(const std::string& text);
  /// Shows or hides the item's object.
  void setActive(bool active);
  /// The object's own active flag.
  bool activeSelf() const;
  /// Whether the object is shown, its parents included.
  bool activeInHierarchy() const;

 protected:
  /// Finds the label when none is given.
  void awake() override;
  /// Points the label at its copy when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
