#pragma once
// The swipe tutorial overlay shown once, over the first stage of the first chapter: a fingertip
// that keeps swiping, in a lane beside the middle of the board, the way the stage's first move goes
// (every way in turn when the board has no hint), an arrow showing the way, and the words
// "Swipe to move" low on the board. It never takes the pointer, so
// the player swipes right through it; the stage controller fades it out when the stage is won.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

/// The swipe tutorial's finger animation.
class SwipeTutorial : public engine::Component {
  ENGINE_COMPONENT(SwipeTutorial)
 public:
  /// Distance the finger travels each swipe, in design units.
  static constexpr float SWIPE_DISTANCE = 300;
  /// Seconds of each swipe.
  static constexpr float SWIPE_DURATION = 0.7f;
  /// Seconds the finger rests before the next swipe.
  static constexpr float SWIPE_PAUSE = 0.35f;
  /// How far from the middle of the screen the finger's lane runs, in design units.
  static constexpr float LANE_OFFSET = 300;
  /// Height of the words' plate from the middle of the screen, in design units.
  static constexpr float PLATE_Y = -490;

  /// One way of swiping: its direction on the screen (y up) and the turn of the arrow showing it.
  struct Way {
    engine::Vec2 direction;
    float arrowTurn;  // degrees from the arrow's own rightward direction
  };
  /// The ways the finger shows, in order.
  static std::vector<Way> waysToShow();

  SwipeTutorial() = default;
  /// Copies the references.
  SwipeTutorial(const SwipeTutorial& other)
      : engine::Component(other), finger(other.finger), arrow(other.arrow) {}

  /// The fingertip that swipes.
  engine::Handle<engine::RectTransform> finger;
  /// The arrow that points the way of the current swipe.
  engine::Handle<engine::RectTransform> arrow;

  /// A new template of the overlay.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  /// Starts the endless swipes.
  void start() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
