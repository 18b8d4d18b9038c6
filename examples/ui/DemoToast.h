#pragma once
// The ui-demo's toast: a short message that fades in, stays a moment and fades out; a new message
// replaces the one showing at once.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class CanvasGroup;
class Label;

class DemoToast : public Component {
  ENGINE_COMPONENT(DemoToast)
 public:
  /// The group that fades the toast.
  Handle<CanvasGroup> group;
  /// The message label.
  Handle<Label> label;
  /// Seconds the message stays fully visible.
  float lifeTime = 1.5f;

  /// Shows `message`.
  void show(std::string message);

 protected:
  void remapReferences(const ReferenceMap& map) override;
};

}  // namespace engine
