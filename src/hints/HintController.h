#pragma once
// Plays a stage's hint one step at a time. It only watches: the hero reports each released swipe
// (the before-check) and the end of each action (the after-check), and the step that is current at
// that moment fades out and the next fades in once it is complete. Each board carries its own
// controller, so a rebuilt board always starts its hint from the first step.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "progress/WeaponType.h"
#include "stage/HintActionBefore.h"
#include "stage/StageHints.h"

class HintStep;

/// The hint player of one stage board; the stage's StageHints while it is the latest.
class HintController : public engine::Component, public StageHints {
  ENGINE_COMPONENT(HintController)
 public:
  HintController() = default;
  /// A copy starts idle at the first step, with its steps still to be found.
  HintController(const HintController& other) : engine::Component(other) {}

  /// The controller of the stage board created last, or nullptr (set with StageHints::instance).
  static inline HintController* instance = nullptr;

  /// True while a hint is playing.
  bool isHintShowing = false;
  /// The steps, in depth-first order among the descendants, inactive ones included.
  std::vector<engine::Handle<HintStep>> listSteps;
  /// The step being shown, from 0.
  int currentStepIndex = 0;

  /// Starts playing at the current step; nothing when a hint is already playing.
  void startHint() override;
  /// Moves on when a hint is playing and the current step is completed by this released swipe.
  void checkStepBeforeCompleted(HintActionBefore::Type actionType, engine::Vec3 targetPoint) override;
  /// Moves on when a hint is playing and the current step's after-conditions hold.
  void checkStepAfterCompleted() override;
  /// `isHintShowing`.
  bool isShowing() const override { return isHintShowing; }
  /// The step being shown, or nullptr.
  HintStep* currentStep() const;
  /// The weapon the current step attacks with while it is not the selected one (and the hero holds
  /// it), or none. Until the player selects it, the step's markers stay hidden and the display
  /// points at the weapon button instead: a blow with the wrong weapon can lose the stage.
  std::optional<WeaponType> weaponToSelect() const;
  /// True while the current step's markers are shown (faded in or fading in).
  bool isStepShown() const { return stepShown_; }

 protected:
  /// Becomes `instance`, collects the steps and deactivates every step's object.
  void awake() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;
  /// Shows the current step's markers once its weapon is selected, and hides them again if the
  /// player selects another one.
  void update() override;

 private:
  void nextStep();
  void showStep(int index);
  void showMarkersWhenArmed();

  bool stepShown_ = false;
};
