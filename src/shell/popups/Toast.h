#pragma once
// A short self-fading message: it fades in over half a second, stays for its life time and fades
// out over 0.3 s, then hides. A new message replaces the one on show at once and fades in again
// from nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

/// A toast on the global canvas.
class Toast : public engine::Component {
  ENGINE_COMPONENT(Toast)
 public:
  Toast() = default;
  /// Copies the references; the copy shows nothing.
  Toast(const Toast& other)
      : engine::Component(other), textMessage(other.textMessage), canvasGroup(other.canvasGroup) {}

  /// Seconds the toast takes to fade in.
  static constexpr float FADE_IN = 0.5f;
  /// Seconds the toast takes to fade out.
  static constexpr float FADE_OUT = 0.3f;

  /// The message label.
  engine::Handle<engine::Label> textMessage;
  /// The group whose alpha fades the whole toast.
  engine::Handle<engine::CanvasGroup> canvasGroup;

  /// Shows `message` in front of its siblings for `lifeTime` seconds of game time between the fades.
  void show(const std::string& message, float lifeTime);
  /// True from show() until the toast has faded out.
  bool isShowing() const { return running_.isRunning(); }

 protected:
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Sequence run(float lifeTime);
  void setAlpha(float alpha);

  engine::SequenceHandle running_;
};
