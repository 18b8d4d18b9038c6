#include "hints/HintController.h"

#include "engine/core/GameObject.h"
#include "hints/HintStep.h"

void HintController::awake() {
  instance = this;
  StageHints::instance = this;
  listSteps.clear();
  for (HintStep* step : gameObject().getComponentsInChildren<HintStep>(true)) listSteps.emplace_back(step);
  for (const auto& step : listSteps) step->gameObject().setActive(false);
}

void HintController::onDestroy() {
  if (instance == this) instance = nullptr;
  if (StageHints::instance == this) StageHints::instance = nullptr;
}

HintStep* HintController::currentStep() const {
  if (currentStepIndex < 0 || currentStepIndex >= static_cast<int>(listSteps.size())) return nullptr;
  return listSteps[static_cast<size_t>(currentStepIndex)].get();
}

void HintController::startHint() {
  if (isHintShowing || listSteps.empty()) return;
  isHintShowing = true;
  showStep(currentStepIndex);
}

void HintController::checkStepBeforeCompleted(HintActionBefore::Type actionType, engine::Vec3 targetPoint) {
  if (!isHintShowing) return;
  if (HintStep* step = currentStep(); step && step->checkCompletedBefore(actionType, targetPoint)) nextStep();
}

void HintController::checkStepAfterCompleted() {
  if (!isHintShowing) return;
  if (HintStep* step = currentStep(); step && step->checkCompletedAfter()) nextStep();
}

void HintController::showStep(int index) {
  HintStep* step = listSteps[static_cast<size_t>(index)].get();
  if (!step) return;
  // Activating the object for the first time creates the step: its markers turn transparent there
  // and then fade in.
  step->gameObject().setActive(true);
  step->show();
}

void HintController::nextStep() {
  if (HintStep* step = currentStep()) step->hide();
  ++currentStepIndex;
  if (currentStepIndex < static_cast<int>(listSteps.size())) {
    showStep(currentStepIndex);
    return;
  }
  // Past the last step: the hint is over, its markers already fading out.
  currentStepIndex = static_cast<int>(listSteps.size()) - 1;
  isHintShowing = false;
}
