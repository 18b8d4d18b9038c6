#pragma once
// The open and close animations of a popup: "Open" pops the window up from a smaller size with a
// little overshoot while its content fades in; "Close" shrinks it a little while the content fades
// out, well inside the popup's half-second closing delay.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

/// Plays a popup's animation states by name.
class PopupAnimator : public engine::Component {
  ENGINE_COMPONENT(PopupAnimator)
 public:
  PopupAnimator() = default;
  /// Copies the references; the copy has played nothing.
  PopupAnimator(const PopupAnimator& other)
      : engine::Component(other), window(other.window), group(other.group) {}

  /// The opening state.
  static constexpr std::string_view OPEN = "Open";
  /// The closing state.
  static constexpr std::string_view CLOSE = "Close";
  /// Seconds the window takes to pop up.
  static constexpr float OPEN_DURATION = 0.35f;
  /// Seconds the window takes to shrink away.
  static constexpr float CLOSE_DURATION = 0.25f;

  /// The part that pops (the window).
  engine::Handle<engine::Transform> window;
  /// The group that fades the popup's content (the backdrop is not in it).
  engine::Handle<engine::CanvasGroup> group;

  /// Plays `state` ("Open" or "Close") from its start; other names are ignored.
  void play(std::string_view state);
  /// The state played last (empty before the first).
  const std::string& currentState() const { return state_; }

 protected:
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  std::string state_;
};
