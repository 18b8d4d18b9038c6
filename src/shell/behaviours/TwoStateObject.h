#pragma once
// Shows one of two objects: a lever's two looks, a button's on and off faces.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Corvel {

/// Switches between `obj1` and `obj2`; when either is left unset it defaults to the first or
/// second child.
class TwoStateObject : public engine::Component {
  ENGINE_COMPONENT(TwoStateObject)
 public:
  /// Which of the two objects is meant to show.
  enum class State : std::int32_t { State1 = 0, State2 = 1 };

  /// The object of the first state (default: the first child).
  engine::Handle<engine::GameObject> obj1;
  /// The object of the second state (default: the second child).
  engine::Handle<engine::GameObject> obj2;
  /// The state last set.
  State state = State::State1;
  /// Kept for the scene data; there is no editor to validate in.
  bool updateOnValidate = true;

  /// Shows obj1 and hides obj2.
  void setState1();
  /// Shows obj2 and hides obj1.
  void setState2();
  /// obj1's own visibility (its active flag).
  bool isState1() const;

 protected:
  /// Fills the unset objects from the first two children.
  void awake() override;
  /// Points the two handles at the copies when the object is cloned.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void resolveDefaults();
};

}  // namespace Corvel
