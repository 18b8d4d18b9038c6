#pragma once
// The ui-demo's toast: a short message that fades in, stays a moment and fades out; a new message
// replaces the one showing at once.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace examples {

class DemoToast : public engine::Component {
  ENGINE_COMPONENT(DemoToast)
 public:
  /// The group that fades the toast.
  engine::Handle<engine::CanvasGroup> group;
  /// The message label.
  engine::Handle<engine::Label> label;
  /// Seconds the message stays fully visible.
  float lifeTime = 1.5f;

  /// Shows `message`.
  void show(std::string message);

 protected:
  void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace examples
