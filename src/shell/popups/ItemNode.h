#pragma once
// An item in two forms, a positive and a negative object; exactly one shows at a time, or neither.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// A two-form item.
class ItemNode : public engine::Component {
  ENGINE_COMPONENT(ItemNode)
 public:
  ItemNode() = default;
  /// Copies the references.
  ItemNode(const ItemNode& other)
      : engine::Component(other), itemPositive(other.itemPositive), itemNegative(other.itemNegative) {}

  /// The positive form.
  engine::Handle<engine::GameObject> itemPositive;
  /// The negative form.
  engine::Handle<engine::GameObject> itemNegative;

  /// Shows the positive form and hides the negative one when true; the reverse when false.
  void setPositive(bool isPositive);
  /// Hides both forms.
  void setInactive();

 protected:
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
