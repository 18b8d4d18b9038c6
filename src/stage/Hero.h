#pragma once
// The player's piece on the board. While the finger is held after a swipe the hero turns to the
// swipe and the path marker shows its plan (a scan of up to 16 cells by ray casts); on release it
// slides to the planned cell and acts on what is there, or starts an attack. It reports the stage's
// outcome to the stage controller, holding it back while the game is paused.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "progress/WeaponType.h"
#include "shell/events/EventListener.h"
#include "stage/HeroState.h"
#include "stage/MovingDirection.h"
#include "stage/MovingMarkerData.h"
#include "stage/StaredObject.h"

class HeroModel;
class MovingMarker;
class StageFoe;

/// The hero; one per board.
class Hero : public StaredObject, public EventListener<std::int32_t> {
  ENGINE_COMPONENT(Hero)
 public:
  Hero() = default;
  /// Copies the configuration (offset, arrow); the copy starts idle with no plan.
  Hero(const Hero& other);

  /// Slide speed in world units per second (16 cells per second).
  static constexpr float MOVING_SPEED = 80.0f;
  /// Where marker pieces not in use are parked, far above the board.
  static constexpr engine::Vec3 HIDING_POINT{0, 999, 0};
  /// Number of cells a plan probes: the hero's own and 15 ahead.
  static constexpr int SCAN_CELLS = 16;

  /// The hero of the board on screen; set when it is created.
  static inline Hero* instance = nullptr;

  /// The visual model, created at start from the selected hero.
  engine::Handle<HeroModel> heroModel;
  /// The arrow shown over the hero after a spell of inactivity.
  engine::Handle<engine::GameObject> positioningArrow;
  /// The path marker, taken from MovingMarker::instance at start.
  engine::Handle<MovingMarker> movingMarker;
  /// What the hero is doing.
  HeroState heroState = HeroState::Idle;
  /// Game time of the last accepted touch or completed step.
  float lastActionTime = 0;
  /// The current plan; one record reused for every plan.
  MovingMarkerData markerData;
  /// Direction of the marker now shown; None when none is shown.
  MovingDirection movingDirection = MovingDirection::None;
  /// Scratch value of the per-frame step.
  MovingDirection tempDirection = MovingDirection::None;
  /// A stage outcome held back while the game is paused, or none.
  std::function<void()> ATTL_OnGamePaused;

  /// The hero's stars (the stage controller's).
  std::int32_t stars() const;
  /// The selected weapon (the stage controller's).
  WeaponType currentWeapon() const;

  /// Shows the selected weapon on the model.
  void applyWeapon();
  /// Shows the hero's stars on its row.
  void applyStars();
  /// Parks the marker, forgets the direction and hides the weapon icon.
  void clearMarker();
  /// Places the marker on the hero facing `direction`, turns the hero and plans the move.
  void buildMarker(MovingDirection direction);
  /// The path scan: fills `markerData` and places the marker's planes and pieces.
  void buildPlanes();
  /// Slides to the planned target after `startDelay` seconds, then acts on what is there.
  engine::Sequence moveToTargetPoint(float startDelay);
  /// Slides in a straight line to `target` at MOVING_SPEED, ending exactly on it.
  engine::Sequence moveToPosition(engine::Vec3 target);
  /// Attacks the enemy the plan ends on.
  engine::Sequence moveToAttack();
  /// The actions at the end of a move: pick up, pull a lever, or fall.
  void doAfterSteps();
  /// Drops the hero off the board and reports the failure.
  void fallDown();
  /// Reports a victory when no live enemy is left.
  void checkForVictory();
  /// Completes the stage now, or holds the completion back while paused.
  void checkOnLevelComplete();
  /// Fails the stage now, or holds the failure back while paused.
  void checkOnLevelFail();
  /// Moves an object to HIDING_POINT.
  static void hideObject(engine::GameObject& object);

  /// Handles WEAPON_SWITCHED, LEVEL_RESUME and LEVEL_FAIL.
  void OnEvent(std::int32_t event) override;

 protected:
  /// Becomes `instance`.
  void awake() override;
  /// Creates the model, shows the weapon and stars, takes the marker and starts the arrow routine.
  void start() override;
  /// The star row, then input and planning.
  void update() override;
  /// Starts listening to the stage events.
  void onEnable() override;
  /// Hides the star row and stops listening, unless an outcome is held back for the resume.
  void onDisable() override;
  /// Stops listening and lets go of `instance`.
  void onDestroy() override;
  /// Points the positioning arrow at its copy when the board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void setupHeroModel();
  void readInput();
  void checkHintBeforeAction(std::int32_t actionType);
  std::int32_t getTypeOfHintActionBefore() const;
  bool isWallFront(engine::Vec3 origin) const;
  void raycastOnEnemy(engine::Transform& plane, engine::GameObject& enemyObject);
  void raycastOnWall(engine::Transform& plane);
  void raycastOnObjectCanBeStandedOn(engine::Transform& plane, engine::GameObject& object);
  void raycastOnWallEdge(engine::Transform& plane);
  void markAsFallDown(engine::Transform& plane);
  engine::Vec3 atHeroHeight(engine::Vec3 p) const;
  int planeNumber(const engine::Transform& plane) const;
  engine::Vec3 planePosition(int number) const;

  void attackSword(StageFoe& enemy);
  void attackBow(StageFoe& enemy);
  void onKillEnemySword();
  void onKillEnemyBow();
  void onEnemyHitBack(bool isHitBackSuccess);
  void holdOutcome(std::function<void()> outcome);
  void checkATTLOnResume();
  engine::Sequence positioningArrowRoutine();
  void listen(bool on);

  /// A callback that runs `fn` only while this hero still exists.
  std::function<void()> guarded(void (Hero::*fn)());
  std::function<void(bool)> guarded(void (Hero::*fn)(bool));

  engine::Handle<Hero> self_;
  bool listening_ = false;
};
