#pragma once
// One flying icon of a collect effect, three transforms deep: the root carries the random spin and
// flies to the counter; its first child, the jump layer, makes the jump out of the burst; the jump
// layer's first child, the icon layer, holds the picture and turns it upright on the way.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "shell/art/Icon.h"

/// A flying currency icon.
class CFxIcon : public engine::Component {
  ENGINE_COMPONENT(CFxIcon)
 public:
  CFxIcon() = default;
  /// Copies the layer references.
  CFxIcon(const CFxIcon& other)
      : engine::Component(other), jumpLayer(other.jumpLayer), iconLayer(other.iconLayer) {}

  /// The layer that jumps; the root's first child when none is given.
  engine::Handle<engine::Transform> jumpLayer;
  /// The layer that holds the picture; the jump layer's first child when none is given.
  engine::Handle<engine::Transform> iconLayer;

  /// A template of a flying `icon` of `side` design units, for screen canvases.
  static std::unique_ptr<engine::GameObject> buildTemplate(std::string name, Icon icon, float side);

 protected:
  /// Fills in the layers from the child positions when they are not given.
  void awake() override;
  /// Points the layers at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
