#pragma once
// The controller of the game scene. It decides which stage board is on screen, keeps the state of
// the chapter run (the hero's stars and weapons, the live enemies, the gold earned), runs the stage
// countdown and carries out the fixed sequences that end a stage: failure, completion, the pan to
// the next stage of the chapter, and the restarts.
//
// A stage has one outcome: once it has failed or been completed, a later onLevelFail or
// onLevelComplete for it is ignored (an arrow that kills the last enemy after the countdown ran out
// must not pay the stage). A revive or the move to the next stage begins a new stage and clears it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "progress/WeaponType.h"
#include "stage/GameState.h"

class StageMap;
struct ChapterInfo;

/// The stage controller; one per game scene.
class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)
 public:
  /// What the hero held when the current board was loaded.
  struct StageGameData {
    /// The hero's stars.
    std::int32_t heroStars = 0;
    /// The selected weapon.
    WeaponType currentWeapon = WeaponType::Sword;
    /// The weapons held, in the order gained.
    std::vector<WeaponType> listWeapons;

    /// Stores the two values and a copy of the list.
    void save(std::int32_t heroStars_, WeaponType currentWeapon_,
              const std::vector<WeaponType>& listWeapons_);
  };

  /// The key of the preference store that records that the swipe tutorial has been shown.
  static constexpr const char* KEY_SWIPE_TUTORIAL = "swipe_tutorial";

  /// The controller of the running game scene; set when it is created.
  static inline GameManager* instance = nullptr;

  // --- configuration of the scene (set before the object is activated) ---
  /// Start on `levelToTest` with `heroStarsToTest` and `weaponsToTest` instead of the progress.
  bool testLevel = false;
  /// Stage index of a test run.
  std::int32_t levelToTest = 101;
  /// Starting stars of a test run.
  std::int32_t heroStarsToTest = 0;
  /// Starting weapons of a test run.
  std::vector<WeaponType> weaponsToTest{WeaponType::Sword};
  /// Parent of the scene camera; its x is animated to pan between stages.
  engine::Handle<engine::Transform> cameraContainer;
  /// The game scene's music.
  engine::ClipRef bgMusicClip;

  // --- read-only state ---
  /// Live enemies on the board.
  std::int32_t numEnemies() const { return numEnemies_; }
  /// The hero's stars.
  std::int32_t heroStars() const { return heroStars_; }
  /// The current stage index (chapter * 100 + stage).
  std::int32_t chapterStageIndex() const { return chapterStageIndex_; }
  /// Gold earned by the stages completed in this run.
  std::int32_t chapterGoldReward() const { return chapterGoldReward_; }
  /// Gold of the last completed stage.
  std::int32_t stageGoldReward() const { return stageGoldReward_; }
  /// The selected weapon.
  WeaponType currentWeapon() const { return currentWeapon_; }
  /// The weapons the hero holds, in the order gained, each at most once.
  const std::vector<WeaponType>& listWeapons() const { return listWeapons_; }
  /// The current state.
  GameState gameState() const { return gameState_; }
  /// Seconds left on the countdown.
  std::int32_t timeLeft() const { return timeLeft_; }
  /// True while the countdown runs.
  bool isCountdownRunning() const { return countdown_.isRunning(); }
  /// True once the current stage has failed or been completed.
  bool hasOutcome() const { return outcomeDecided_; }
  /// The board now on screen, or none.
  StageMap* stageMap() const { return stageMap_.get(); }
  /// What the hero held when the current board was loaded.
  const StageGameData& lastStageGameData() const { return lastStageGameData_; }
  /// The swipe tutorial overlay while it is shown, or none.
  engine::GameObject* swipeTutorial() const { return swipeTutorial_.get(); }

  // --- queries ---
  /// The state is Playing.
  bool isPlaying() const { return gameState_ == GameState::Playing; }
  /// The state is Paused.
  bool isPaused() const { return gameState_ == GameState::Paused; }
  /// No live enemy is left.
  bool isDefeatedAllEnemies() const { return numEnemies_ <= 0; }

  // --- operations ---
  /// Fails the stage: stops the countdown, raises LEVEL_FAIL and opens the failure popup after the
  /// delay. Ignored when the stage already has an outcome.
  void onLevelFail(float delayToShowPopup);
  /// Completes the stage: stops the countdown, raises LEVEL_COMPLETE and after the delay pays the
  /// gold and moves on. Ignored when the stage already has an outcome.
  void onLevelComplete(float delayToNextAction);
  /// Stops the countdown and the hero's input; only while playing.
  void pauseGame();
  /// Resumes play and the countdown from the seconds left; only while paused.
  void resumeGame();
  /// Replays the current stage from its start with a full countdown (the revive).
  void restartStage();
  /// Reloads the game scene: a new run at stage 1 of the selected chapter.
  void restartChapter();
  /// Reloads the board with the stage-start stars and weapons; the countdown runs on.
  void resetStage();
  /// Resets the board, then starts the hint on it.
  void showHint();
  /// Selects the next held weapon (wrapping) and raises WEAPON_SWITCHED.
  void switchWeapon();
  /// Adds a weapon if it is not held yet and selects it, raising WEAPON_SWITCHED when that changes.
  void addAndSelectWeapon(WeaponType weaponType);
  /// Adds to the hero's stars.
  void updateHeroStars(std::int32_t amount);
  /// Adds to the live-enemy count (+1 when an enemy starts, -1 when it dies).
  void updateNumEnemies(std::int32_t amount);

 protected:
  /// Sets the run up: stage, stars, weapons, the board, the countdown and play.
  void awake() override;
  /// Starts the scene music.
  void start() override;
  /// Removes the swipe tutorial if it is still shown and lets go of `instance`.
  void onDestroy() override;

 private:
  bool setupStageMap();
  /// Ends a stage whose board could not be loaded: Failed, and the failure popup.
  void refuseBoard();
  void setupTimer();
  engine::Sequence countdownDuration(std::int32_t duration);
  void stopCountdown();
  void startGame();
  engine::Sequence startGameSequence();
  void checkSwipeTutorial();
  void hideSwipeTutorial();
  engine::Sequence completionSequence(float delay);
  engine::Vec3 coinFlightStart() const;
  void fillChapterProgressBar(std::function<void()> onComplete);
  void goToNextStage();
  void restoreStageGameData();

  std::int32_t numEnemies_ = 0;
  std::int32_t heroStars_ = 0;
  std::int32_t chapterStageIndex_ = 0;
  std::int32_t chapterGoldReward_ = 0;
  WeaponType currentWeapon_ = WeaponType::Sword;
  std::vector<WeaponType> listWeapons_;
  GameState gameState_ = GameState::Waiting;
  std::int32_t stageGoldReward_ = 0;
  const ChapterInfo* chapterInfo_ = nullptr;
  engine::Handle<StageMap> stageMap_;
  engine::SequenceHandle countdown_;
  std::int32_t timeLeft_ = 0;
  StageGameData lastStageGameData_;
  engine::Handle<engine::GameObject> swipeTutorial_;
  bool outcomeDecided_ = false;
  engine::SequenceHandle startGame_;
  engine::SequenceHandle completion_;
  engine::DelayedCall failurePopup_;
};
