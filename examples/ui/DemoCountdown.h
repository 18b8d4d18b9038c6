#pragma once
// The ui-demo's stage timer: counts whole seconds down on a label and starts again at the top.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Label;

class DemoCountdown : public Component {
  ENGINE_COMPONENT(DemoCountdown)
 public:
  /// The label showing m:ss.
  Handle<Label> label;
  /// Seconds the count starts from.
  int from = 90;

 protected:
  void start() override;
  void update() override;
  void remapReferences(const ReferenceMap& map) override;

 private:
  void show();
  float left_ = 0;
  int shown_ = -1;
};

}  // namespace engine
