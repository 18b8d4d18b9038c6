#include "stage/Hero.h"

#include <string>
#include <utility>

#include "board/Constant.h"
#include "cast/heroes/HeroModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "progress/HeroHelper.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/events/EventRegister.h"
#include "shell/events/GameEvent.h"
#include "shell/sound/SoundManager.h"
#include "stage/GameInput.h"
#include "stage/GameManager.h"
#include "stage/MovingMarker.h"
#include "stage/StageFoe.h"
#include "stage/StageHints.h"
#include "stage/StageMap.h"
#include "stage/WeaponIcon.h"

namespace {

constexpr float kProbeHeight = 20.0f;     // above a plane, where the down ray starts
constexpr float kProbeLength = 30.0f;     // down to 9.9 below the hero's feet
constexpr float kEdgeProbeLift = 0.5f;    // above a plane (0.6 above the feet)
constexpr float kEdgeProbeLength = 5.0f;  // one cell ahead
constexpr float kPlaneLift = 0.1f;
constexpr float kIdleBeforeArrow = 5.0f;
constexpr float kArrowCheckPeriod = 3.0f;
// How far the arrow's centre sits above the star row's.
constexpr float kArrowOverStars = 1.7f;

void park(const engine::Handle<engine::GameObject>& piece) {
  if (engine::GameObject* go = piece.get()) Hero::hideObject(*go);
}

void spawnEffect(const engine::Handle<const engine::GameObject>& prefab, engine::Vec3 position) {
  if (!prefab) return;
  engine::World::current().instantiate(*prefab, position, engine::Quat::identity());
}

}  // namespace

Hero::Hero(const Hero& other) : StaredObject(other), EventListener<std::int32_t>(other) {
  positioningArrow = other.positioningArrow;
}

void Hero::remapReferences(const engine::ReferenceMap& map) { map.remap(positioningArrow); }

std::int32_t Hero::stars() const { return GameManager::instance ? GameManager::instance->heroStars() : 0; }

WeaponType Hero::currentWeapon() const {
  return GameManager::instance ? GameManager::instance->currentWeapon() : WeaponType::Sword;
}

std::function<void()> Hero::guarded(void (Hero::*fn)()) {
  return [self = self_, fn] {
    if (Hero* h = self.get()) (h->*fn)();
  };
}

std::function<void(bool)> Hero::guarded(void (Hero::*fn)(bool)) {
  return [self = self_, fn](bool value) {
    if (Hero* h = self.get()) (h->*fn)(value);
  };
}

// --- lifecycle ---

void Hero::awake() {
  instance = this;
  self_.reset(this);
}

void Hero::start() {
  setupHeroModel();
  applyWeapon();
  setStars(stars());
  movingMarker.reset(MovingMarker::instance);
  clearMarker();
  startSequence(positioningArrowRoutine());
}

void Hero::onEnable() { listen(true); }

void Hero::onDisable() {
  StaredObject::onDisable();
  // A fall deactivates the hero; an outcome held back during a pause must still hear the resume.
  if (!ATTL_OnGamePaused) listen(false);
}

void Hero::onDestroy() {
  listen(false);
  StaredObject::onDestroy();
  if (instance == this) instance = nullptr;
}

void Hero::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (on)
    EventRegister::StartEventListener<std::int32_t>(*this);
  else
    EventRegister::StopEventListener<std::int32_t>(*this);
}

void Hero::setupHeroModel() {
  if (heroModel) engine::destroy(heroModel->gameObject());
  heroModel.reset();
  // The helper falls back to the first hero for an id that is not in the table.
  const std::string path = HeroHelper::getCurrentHeroPrefabPath();
  const engine::GameObject* prefab = ResourceLoader::load<engine::GameObject>(path);
  if (!prefab) {
    engine::logLine("Hero: no model at " + path + "; the hero fights without animations");
    return;
  }
  engine::GameObject& model = world()->instantiate(*prefab, &transform());
  model.transform().setLocalPosition(engine::Vec3{});
  model.transform().setLocalRotation(engine::Quat::identity());
  heroModel.reset(model.getComponent<HeroModel>());
  if (!heroModel) engine::logLine("Hero: the model at " + path + " has no HeroModel");
}

void Hero::applyWeapon() {
  if (heroModel) heroModel->useWeapon(currentWeapon());
}

void Hero::applyStars() { setStars(stars()); }

// --- input and planning ---

void Hero::update() {
  StaredObject::update();
  readInput();
}

void Hero::readInput() {
  GameManager* manager = GameManager::instance;
  if (engine::Input::getMouseButton(0) && heroState == HeroState::Idle && manager && manager->isPlaying()) {
    lastActionTime = static_cast<float>(engine::Time::time());
    if (positioningArrow) positioningArrow->setActive(false);

    const engine::Vec2 axis = GameInput::inputAxis();
    // Each test that holds overwrites the one before, so x wins over y.
    tempDirection = MovingDirection::None;
    if (axis.y > 0.5f) tempDirection = MovingDirection::Up;
    if (axis.y < -0.5f) tempDirection = MovingDirection::Down;
    if (axis.x > 0.5f) tempDirection = MovingDirection::Right;
    if (axis.x < -0.5f) tempDirection = MovingDirection::Left;

    if (tempDirection != movingDirection) {
      if (tempDirection == MovingDirection::None)
        clearMarker();
      else
        buildMarker(tempDirection);
    }
  }

  if (engine::Input::getMouseButtonUp(0) && movingDirection != MovingDirection::None) {
    clearMarker();
    engine::GameObject* target = markerData.targetObject.get();
    if (target && target->compareTag(Constant::TAG_ENEMY)) {
      checkHintBeforeAction(getTypeOfHintActionBefore());
      startSequence(moveToAttack());
    } else {
      checkHintBeforeAction(static_cast<std::int32_t>(HintActionBefore::Type::Move));
      startSequence(moveToTargetPoint(0));
    }
  }
}

void Hero::checkHintBeforeAction(std::int32_t actionType) {
  if (StageHints* hint = StageHints::instance)
    hint->checkStepBeforeCompleted(static_cast<HintActionBefore::Type>(actionType), markerData.targetPoint);
}

std::int32_t Hero::getTypeOfHintActionBefore() const {
  return static_cast<std::int32_t>(currentWeapon() == WeaponType::Bow ? HintActionBefore::Type::AttackBow
                                                                      : HintActionBefore::Type::AttackSword);
}

void Hero::hideObject(engine::GameObject& object) { object.transform().setPosition(HIDING_POINT); }

void Hero::clearMarker() {
  if (movingMarker) hideObject(movingMarker->gameObject());
  movingDirection = MovingDirection::None;
  if (WeaponIcon* icon = WeaponIcon::instance) icon->hide();
}

void Hero::buildMarker(MovingDirection direction) {
  movingDirection = direction;
  if (!movingMarker) {
    engine::logLine("Hero: no path marker in the scene");
    return;
  }
  engine::Transform& marker = movingMarker->transform();
  marker.setPosition(transform().position());
  marker.setRotation(engine::Quat::euler(0, static_cast<float>(direction), 0));
  // The hero faces the swipe while the finger is still down.
  transform().setRotation(marker.rotation());
  markerData.clearData();
  buildPlanes();
}

engine::Vec3 Hero::atHeroHeight(engine::Vec3 p) const { return {p.x, transform().position().y, p.z}; }

int Hero::planeNumber(const engine::Transform& plane) const { return std::stoi(plane.gameObject().name()); }

engine::Vec3 Hero::planePosition(int number) const {
  engine::Transform* p = movingMarker ? movingMarker->plane(number) : nullptr;
  // Plane -1 does not exist; the contract keeps enemies and walls off the hero's own cell.
  return p ? p->position() : transform().position();
}

bool Hero::isWallFront(engine::Vec3 origin) const {
  const engine::Vec3 forward = movingMarker->transform().forward();
  auto hit = engine::raycast(origin + engine::Vec3{0, kEdgeProbeLift, 0}, forward, kEdgeProbeLength);
  return hit && hit->collider->gameObject().compareTag(Constant::TAG_WALL);
}

void Hero::buildPlanes() {
  if (!movingMarker) return;
  MovingMarker& marker = *movingMarker;
  const WeaponType weapon = currentWeapon();
  park(marker.falling);
  park(marker.warning);
  park(marker.killing);
  // Only a board that breaks the contract lets a scan run through all 16 cells; the hero then stays.
  markerData.targetPoint = transform().position();

  engine::Transform* firstHole = nullptr;
  bool stop = false;
  for (int i = 0; i < SCAN_CELLS; ++i) {
    engine::Transform* plane = marker.plane(i);
    if (!plane) continue;
    if (stop) {
      hideObject(plane->gameObject());
      continue;
    }
    plane->setLocalPosition({0, kPlaneLift, StageMap::CELL_SIZE * static_cast<float>(i)});
    const engine::Vec3 at = plane->position();
    auto hit = engine::raycast(at + engine::Vec3{0, kProbeHeight, 0}, engine::Vec3::down(), kProbeLength);
    if (hit) {
      engine::GameObject& cell = hit->collider->gameObject();
      StageFoe* enemy = cell.compareTag(Constant::TAG_ENEMY) ? cell.getComponent<StageFoe>() : nullptr;
      if (enemy && enemy->isAlive) {
        raycastOnEnemy(*plane, cell);
        stop = true;
      } else if (cell.compareTag(Constant::TAG_WALL)) {
        if (!firstHole) {
          raycastOnWall(*plane);
          stop = true;
        }
      } else if (cell.compareTag(Constant::TAG_WEAPON) || cell.compareTag(Constant::TAG_LEVER)) {
        if (!firstHole) {
          raycastOnObjectCanBeStandedOn(*plane, cell);
          stop = true;
        }
      } else if (!firstHole && isWallFront(at)) {
        raycastOnWallEdge(*plane);
        stop = true;
      }
    } else if (weapon == WeaponType::Sword) {
      markAsFallDown(*plane);
      stop = true;
    } else {
      // The bow-bearer looks past holes for an enemy to shoot; a wall edge ends the look.
      if (!firstHole) firstHole = plane;
      if (isWallFront(at)) break;
    }
  }

  if (weapon == WeaponType::Bow && firstHole) {
    engine::GameObject* target = markerData.targetObject.get();
    StageFoe* enemy = target ? target->getComponent<StageFoe>() : nullptr;
    if (!enemy || !enemy->isAlive) {
      const int n = planeNumber(*firstHole);
      markAsFallDown(*firstHole);
      for (int i = n; i < SCAN_CELLS; ++i)
        if (engine::Transform* p = marker.plane(i)) hideObject(p->gameObject());
    }
  }
}

void Hero::raycastOnEnemy(engine::Transform& plane, engine::GameObject& enemyObject) {
  const WeaponType weapon = currentWeapon();
  markerData.targetPoint = atHeroHeight(plane.position());
  markerData.targetObject.reset(&enemyObject);
  if (WeaponIcon* icon = WeaponIcon::instance) icon->switchToWeapon(weapon);
  if (weapon == WeaponType::Sword)
    markerData.meleeAttackPoint = atHeroHeight(planePosition(planeNumber(plane) - 1));
  const StageFoe* enemy = enemyObject.getComponent<StageFoe>();
  // At equal stars the hero wins.
  const bool loses = stars() < enemy->level;
  markerData.isDeadStep = loses;
  if (engine::GameObject* piece = (loses ? movingMarker->warning : movingMarker->killing).get())
    piece->transform().setPosition(plane.position());
  hideObject(plane.gameObject());
}

void Hero::raycastOnWall(engine::Transform& plane) {
  markerData.targetPoint = atHeroHeight(planePosition(planeNumber(plane) - 1));
  hideObject(plane.gameObject());
  if (WeaponIcon* icon = WeaponIcon::instance) icon->hide();
}

void Hero::raycastOnObjectCanBeStandedOn(engine::Transform& plane, engine::GameObject& object) {
  markerData.targetObject.reset(&object);
  if (engine::GameObject* killing = movingMarker->killing.get())
    killing->transform().setLocalPosition(plane.localPosition());
  markerData.targetPoint = atHeroHeight(plane.position());
  hideObject(plane.gameObject());
  if (WeaponIcon* icon = WeaponIcon::instance) icon->hide();
}

void Hero::raycastOnWallEdge(engine::Transform& plane) {
  markerData.targetPoint = atHeroHeight(plane.position());
  if (WeaponIcon* icon = WeaponIcon::instance) icon->hide();
}

void Hero::markAsFallDown(engine::Transform& plane) {
  markerData.targetPoint = atHeroHeight(plane.position());
  if (engine::GameObject* falling = movingMarker->falling.get())
    falling->transform().setPosition(plane.position());
  markerData.isDeadStep = true;
  hideObject(plane.gameObject());
  if (WeaponIcon* icon = WeaponIcon::instance) icon->hide();
}

// --- moves ---

engine::Sequence Hero::moveToTargetPoint(float startDelay) {
  if (startDelay > 0) co_await engine::waitSeconds(startDelay);
  heroState = HeroState::Moving;
  engine::SequenceHandle slide = startSequence(moveToPosition(markerData.targetPoint));
  co_await engine::waitSequence(slide);
  heroState = HeroState::Idle;
  doAfterSteps();
}

engine::Sequence Hero::moveToPosition(engine::Vec3 target) {
  if (SoundManager* sound = SoundManager::instance) sound->playHeroSlide();
  const engine::Vec3 start = transform().position();
  const float duration = (target - start).length() / MOVING_SPEED;
  float t = 0;
  while (t < duration) {
    t += engine::Time::deltaTime();
    transform().setPosition(start + (target - start) * engine::clamp01(t / duration));
    co_await engine::nextFrame();
  }
  transform().setPosition(target);
  co_await engine::nextFrame();
}

void Hero::fallDown() {
  if (SoundManager* sound = SoundManager::instance) sound->playWaterSplash();
  if (PrefabHolder* holder = PrefabHolder::instance.get())
    spawnEffect(holder->prefabFxFalldown, markerData.targetPoint);
  gameObject().setActive(false);
  checkOnLevelFail();
}

engine::Sequence Hero::positioningArrowRoutine() {
  const engine::WaitSeconds period{kArrowCheckPeriod};
  while (true) {
    if (engine::Time::time() > lastActionTime + kIdleBeforeArrow && heroState == HeroState::Idle &&
        positioningArrow) {
      // Over the hero's own star row, where it points at the hero and at nothing behind it: the
      // board's fixed height above the feet would put it over the row of the piece one cell back.
      positioningArrow->transform().setPosition(starPosition() + engine::Vec3(0, kArrowOverStars, 0));
      positioningArrow->setActive(true);
    }
    co_await period;
  }
}
