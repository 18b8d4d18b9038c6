#pragma once
// The row of star icons above a fighter or a pickup. Icons are created only when the row needs more
// than it ever held and are reused afterwards; a lower count only deactivates icons.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

/// Component of the star row template.
class ObjectStarCounter : public engine::Component {
  ENGINE_COMPONENT(ObjectStarCounter)
 public:
  ObjectStarCounter() = default;
  /// Copies the configuration (the container); the copy starts without icons.
  ObjectStarCounter(const ObjectStarCounter& other);

  /// Distance between neighbouring star icons.
  static constexpr float STAR_GAP = 1.4f;

  /// Parent of the star icons; the row is centred on it.
  engine::Handle<engine::Transform> starContainer;
  /// Every icon created so far, in creation order; never destroyed, only deactivated.
  std::vector<engine::Handle<engine::Transform>> listStars;

  /// Shows `numStars` icons centred on the container, STAR_GAP apart; 0 or less hides them all.
  void setStars(std::int32_t numStars);
  /// Creates the collect-star effect at the container and starts it.
  void showCollectStarFx();
  /// The number of icons now shown.
  std::int32_t visibleStars() const;

 protected:
  /// Points the container at its copy when the template is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
