#pragma once
// The ui-demo's stage timer: counts whole seconds down on a label and starts again at the top.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}  // namespace engine

namespace examples {

class DemoCountdown : public engine::Component {
  ENGINE_COMPONENT(DemoCountdown)
 public:
  /// The label showing m:ss.
  engine::Handle<engine::Label> label;
  /// Seconds the count starts from.
  int from = 90;

 protected:
  void start() override;
  void update() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void show();
  float left_ = 0;
  int shown_ = -1;
};

}  // namespace examples
