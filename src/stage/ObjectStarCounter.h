#pragma once
// The row of star icons above a fighter or a pickup. Icons are created only when the row needs more
// than it ever held and are reused afterwards; a lower count only deactivates icons. From
// COMPACT_FROM stars on, a row that has a compact form shows it instead of its icons: one star and
// the count ("★×8"), which reads at a glance and stays within its own cell; the icons are still laid
// out and counted, under the hidden container.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"

/// Component of the star row template.
class ObjectStarCounter : public engine::Component {
  ENGINE_COMPONENT(ObjectStarCounter)
 public:
  ObjectStarCounter() = default;
  /// Copies the configuration (the container); the copy starts without icons.
  ObjectStarCounter(const ObjectStarCounter& other);

  /// Distance between neighbouring star icons.
  static constexpr float STAR_GAP = 1.4f;
  /// The count from which the compact form is shown instead of the icons.
  static constexpr std::int32_t COMPACT_FROM = 4;

  /// Parent of the star icons; the row is centred on it.
  engine::Handle<engine::Transform> starContainer;
  /// The compact form (a star and the count), or none: then the icons are always shown.
  engine::Handle<engine::GameObject> compactRow;
  /// The count of the compact form.
  engine::Handle<engine::WorldText> compactCount;
  /// Every icon created so far, in creation order; never destroyed, only deactivated.
  std::vector<engine::Handle<engine::Transform>> listStars;

  /// Shows `numStars` icons centred on the container, STAR_GAP apart; 0 or less hides them all.
  void setStars(std::int32_t numStars);
  /// Creates the collect-star effect at the container and starts it.
  void showCollectStarFx();
  /// The number of icons now shown (laid out and active, in either form).
  std::int32_t visibleStars() const;
  /// True while the compact form stands for the icons.
  bool isCompact() const;
  /// The text of the compact form for `numStars`: "×" and the number.
  static std::string compactText(std::int32_t numStars);

 protected:
  /// Points the container at its copy when the template is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void showForm(std::int32_t numStars);
};
