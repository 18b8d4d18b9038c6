/*
 * Drives a hint as a small state machine over an ordered list of steps. awake collects the steps
 * and switches their objects off, startHint shows the current one, and the two checks call
 * nextStep when that step reports completion. In between, update compares the selected weapon with
 * the one the step needs and fades the markers in or out when the answer changes. The state is
 * currentStepIndex, isHintShowing and stepShown_, and nextStep and showStep keep the three in
 * agreement.
 */
#include "hints/HintController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "hints/HintStep.h"
#include "stage/GameManager.h"

void HintController::awake() {
  instance = this;
  StageHints::instance = this;
  listSteps.clear();
  for (HintStep* step : gameObject().getComponentsInChildren<HintStep>(true)) listSteps.emplace_back(step);
  for (const auto& step : listSteps) step->gameObject().setActive(false);
}

void HintController::onDestroy() {
  // A newer board's controller may already have taken over these pointers; clearing them
  // unconditionally would cut that one off.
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

std::optional<WeaponType> HintController::weaponToSelect() const {
  if (!isHintShowing) return std::nullopt;
  const HintStep* step = currentStep();
  const GameManager* manager = GameManager::instance;
  if (!step || !manager) return std::nullopt;
  WeaponType wanted = WeaponType::Sword;
  switch (step->actionBefore.type) {
    case HintActionBefore::Type::Move:
      return std::nullopt;
    case HintActionBefore::Type::AttackBow:
      wanted = WeaponType::Bow;
      break;
    case HintActionBefore::Type::AttackSword:
      wanted = WeaponType::Sword;
      break;
  }
  // For a bow step with the sword selected the result is Bow if the hero holds one. With the bow
  // already selected, or not held at all, it is none, and the markers show.
  if (manager->currentWeapon() == wanted) return std::nullopt;
  // Pointing at the button is only useful when the switch can reach the weapon.
  const auto& held = manager->listWeapons();
  if (std::find(held.begin(), held.end(), wanted) == held.end()) return std::nullopt;
  return wanted;
}

void HintController::update() {
  if (isHintShowing) showMarkersWhenArmed();
}

void HintController::showMarkersWhenArmed() {
  HintStep* step = currentStep();
  if (!step) return;
  const bool armed = !weaponToSelect();
  // update comes here repeatedly, so a fade starts on a change alone; otherwise each call would
  // restart it.
  if (armed == stepShown_) return;
  stepShown_ = armed;
  if (armed)
    step->show();
  else
    step->hide();
}

void HintController::showStep(int index) {
  HintStep* step = listSteps[static_cast<size_t>(index)].get();
  if (!step) return;
  // Activating the object for the first time creates the step: its markers turn transparent there
  // and then fade in, at once or once the step's weapon is selected.
  step->gameObject().setActive(true);
  // False matches the transparent markers, so the next call fades them in if the weapon is right
  // and does nothing if it is not.
  stepShown_ = false;
  showMarkersWhenArmed();
}

void HintController::nextStep() {
  if (HintStep* step = currentStep()) step->hide();
  stepShown_ = false;
  ++currentStepIndex;
  if (currentStepIndex < static_cast<int>(listSteps.size())) {
    showStep(currentStepIndex);
    return;
  }
  // Past the last step: the hint is over, its markers already fading out.
  currentStepIndex = static_cast<int>(listSteps.size()) - 1;
  isHintShowing = false;
}
