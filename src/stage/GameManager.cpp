#include "stage/GameManager.h"
#include "stage/StageSetup.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRead.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/events/EventManager.h"
#include "shell/events/GameEvent.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/scenes/SceneHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/util/TransformX.h"
#include "stage/Hero.h"
#include "stage/StageCoinFlight.h"
#include "stage/StageHints.h"
#include "stage/StageHud.h"
#include "stage/StageMap.h"

namespace {

constexpr std::int32_t kTutorialStage = 101;
constexpr float kTutorialDelay = 1.0f;
constexpr float kFadeDuration = 0.5f;
constexpr float kBackgroundTween = 0.5f;
constexpr float kPanDelay = 0.5f;
constexpr float kPanDuration = 0.5f;
constexpr float kPanOffset = 100.0f;
constexpr float kProgressBarDelay = 0.5f;
constexpr float kProgressBarCallback = 1.0f;  // when the bar calls back after a fill request
constexpr float kToastDelay = 0.5f;

void raise(std::int32_t code) { EventManager::TriggerEvent<std::int32_t>(code); }

}  // namespace

void GameManager::StageGameData::save(std::int32_t heroStars_, WeaponType currentWeapon_,
                                      const std::vector<WeaponType>& listWeapons_) {
  heroStars = heroStars_;
  currentWeapon = currentWeapon_;
  listWeapons = listWeapons_;
}

// --- set-up ---

void GameManager::awake() {
  instance = this;
  if (cameraContainer) Corvel::TransformX::setPositionX(*cameraContainer, 0);

  if (testLevel) {
    chapterStageIndex_ = levelToTest;
    heroStars_ = heroStarsToTest;
  } else {
    chapterStageIndex_ = GameProgress::getIndexOfSelectedChapter();
  }
  if (StageHud* ui = StageHud::instance) ui->init(chapterStageIndex_);
  chapterInfo_ = &GameProgress::getChapterInfo(chapterStageIndex_ / 100);

  listWeapons_ = testLevel ? weaponsToTest : chapterInfo_->startWeapons;
  if (listWeapons_.empty()) {
    // The chapter table always starts with the sword; a test configuration might not.
    engine::logLine("GameManager: no start weapon; the run starts with the sword");
    listWeapons_.push_back(WeaponType::Sword);
  }
  currentWeapon_ = listWeapons_.front();

  if (setupStageMap()) {
    setupTimer();
    startGame();
  } else {
    refuseBoard();
  }
  testLevel = false;
  checkSwipeTutorial();
}

void GameManager::start() {
  if (SoundManager* sound = SoundManager::instance) {
    sound->playMusic(bgMusicClip, true);
    sound->fadeInMusic(0.5f, nullptr);
  }
}

void GameManager::onDestroy() {
  if (engine::GameObject* overlay = swipeTutorial_.get()) engine::destroy(*overlay);
  swipeTutorial_.reset();
  if (instance == this) instance = nullptr;
}

bool GameManager::setupStageMap() {
  if (StageMap* old = stageMap_.get()) engine::destroy(old->gameObject());
  stageMap_.reset();
  numEnemies_ = 0;
  lastStageGameData_.save(heroStars_, currentWeapon_, listWeapons_);

  StageHud* ui = StageHud::instance;
  const StageMap* level = ResourceLoader::getPathLevelMap(chapterStageIndex_);
  if (!level) {
    // A missing or refused board file: show why instead of a broken board.
    const std::string path = ResourceLoader::pathLevelMap(chapterStageIndex_);
    std::string why = world()->resources().lastError(path);
    if (why.empty()) why = "no board";
    // A refused file names itself; a missing one is named here.
    if (why.find(path) == std::string::npos) why = path + ": " + why;
    engine::logLine("GameManager: " + why);
    if (ui) ui->setMessage(why);
    return false;
  }
  engine::GameObject& board = world()->instantiate(level->gameObject());
  stageMap_.reset(board.getComponent<StageMap>());

  engine::Camera* camera =
      cameraContainer ? cameraContainer->gameObject().getComponentInChildren<engine::Camera>() : nullptr;
  if (camera) {
    // The board arrives out of sight (the pan brings it in), so the framing can change at once.
    StageSetup::frameBoard(*camera, stageMap_->size);
    engine::tweens().killTweensOf(camera);
    engine::tweens()
        .tweenColor([camera] { return camera->backgroundColor; },
                    [camera](engine::Color c) { camera->backgroundColor = c; }, stageMap_->backgroundColor,
                    kBackgroundTween, camera)
        .setLink(camera->gameObject());
  }
  if (ui) {
    ui->setMessage(stageMap_->message);
    ui->setTextChapterStageIndex(chapterStageIndex_);
  }
  return true;
}

// --- countdown and play ---

void GameManager::setupTimer() {
  const std::int32_t bonus = static_cast<std::int32_t>(HeroHelper::getTalentBonus(TalentId::Duration));
  const std::int32_t duration = (stageMap_ ? stageMap_->duration : 0) + bonus;
  stopCountdown();
  countdown_ = startSequence(countdownDuration(duration));
}

engine::Sequence GameManager::countdownDuration(std::int32_t duration) {
  const engine::WaitSeconds oneSecond{1.0f};
  timeLeft_ = duration;
  while (true) {
    if (timeLeft_ <= 0) {
      if (StageHud* ui = StageHud::instance) ui->setTimeLeft(0);
      countdown_ = engine::SequenceHandle{};
      onLevelFail(0.5f);
      co_return;
    }
    if (StageHud* ui = StageHud::instance) ui->setTimeLeft(timeLeft_);
    co_await oneSecond;
    --timeLeft_;
  }
}

void GameManager::stopCountdown() {
  stopSequence(countdown_);
  countdown_ = engine::SequenceHandle{};
}

void GameManager::startGame() {
  stopSequence(startGame_);
  startGame_ = startSequence(startGameSequence());
}

engine::Sequence GameManager::startGameSequence() {
  co_await engine::nextFrame();
  // A stage that failed at once (no time at all) does not start play.
  if (outcomeDecided_) co_return;
  gameState_ = GameState::Playing;
  raise(GameEvent::LEVEL_START);
}

// --- outcome ---

void GameManager::refuseBoard() {
  // Nothing can be played without a board: the stage ends here, and the failure popup offers the
  // ways on (restart the chapter, go home) instead of leaving a run with no working button.
  outcomeDecided_ = true;
  stopCountdown();
  stopSequence(startGame_);
  gameState_ = GameState::Failed;
  if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showPopupFailure();
}

void GameManager::onLevelFail(float delayToShowPopup) {
  if (outcomeDecided_) {
    engine::logLine("GameManager: stage " + std::to_string(chapterStageIndex_) +
                    " already has its outcome; a later failure is ignored");
    return;
  }
  outcomeDecided_ = true;
  stopCountdown();
  gameState_ = GameState::Failed;
  raise(GameEvent::LEVEL_FAIL);
  failurePopup_ = engine::invokeAfter(
      delayToShowPopup,
      [] {
        if (SoundManager* sound = SoundManager::instance) sound->playLevelLose();
        if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showPopupFailure();
      },
      this);
}

void GameManager::onLevelComplete(float delayToNextAction) {
  if (outcomeDecided_) {
    engine::logLine("GameManager: stage " + std::to_string(chapterStageIndex_) +
                    " already has its outcome; a later completion is ignored");
    return;
  }
  outcomeDecided_ = true;
  hideSwipeTutorial();
  stopCountdown();
  gameState_ = GameState::Completed;
  completion_ = startSequence(completionSequence(delayToNextAction));
  raise(GameEvent::LEVEL_COMPLETE);
}

engine::Vec3 GameManager::coinFlightStart() const {
  const engine::Vec3 heroPos = Hero::instance ? Hero::instance->transform().position() : engine::Vec3{};
  engine::Camera* main = engine::Camera::main();
  StageHud* ui = StageHud::instance;
  if (!main || !ui || !ui->hudCamera()) return heroPos;
  const engine::Vec3 onScreen = main->worldToScreenPoint(heroPos);
  const engine::Vec3 inUi = ui->hudCamera()->screenToWorldPoint(onScreen);
  return {inUi.x, inUi.y, ui->hudPosition().z};
}

engine::Sequence GameManager::completionSequence(float delay) {
  co_await engine::waitSeconds(delay);
  const engine::Vec3 worldPos = coinFlightStart();
  const std::int32_t base = GoldHelper::calculateRewards(chapterStageIndex_);
  const float factor = 1.0f + HeroHelper::getTalentBonus(TalentId::Gold) / 100.0f;
  stageGoldReward_ = static_cast<std::int32_t>(factor * static_cast<float>(base));
  chapterGoldReward_ += stageGoldReward_;
  GoldHelper::update(stageGoldReward_);
  if (StageCoinFlight::show) StageCoinFlight::show(worldPos, stageGoldReward_);

  co_await engine::waitSeconds(kToastDelay);
  if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showGoldToast(stageGoldReward_);
  if (SoundManager* sound = SoundManager::instance) sound->playLevelWin();

  // Recorded first, so that the progress is kept on the chapter's last stage too.
  const std::int32_t next = GameProgress::nextStage(chapterStageIndex_);
  if (GameProgress::isLastStageInChapter(chapterStageIndex_)) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showPopupVictory();
    co_return;
  }
  chapterStageIndex_ = next;
  fillChapterProgressBar([this] { goToNextStage(); });
}

void GameManager::fillChapterProgressBar(std::function<void()> onComplete) {
  engine::invokeAfter(
      kProgressBarDelay,
      [this, onComplete = std::move(onComplete)] {
        if (StageHud* ui = StageHud::instance) {
          ui->fillProgressBar(chapterStageIndex_, onComplete);
        } else {
          // Without a heads-up display the chapter still goes on, when the bar would have called back.
          engine::invokeAfter(kProgressBarCallback, onComplete, this);
        }
      },
      this);
}

void GameManager::goToNextStage() {
  auto arrive = [this] {
    // The next board begins a new stage, with its own outcome.
    outcomeDecided_ = false;
    if (!setupStageMap()) {
      // The message is on the display; the camera comes back from its pan so the run is not left
      // looking at nothing.
      if (engine::Transform* container = cameraContainer.get())
        Corvel::TransformX::setPositionX(*container, 0);
      refuseBoard();
      return;
    }
    auto play = [this] {
      setupTimer();
      startGame();
    };
    if (engine::Transform* container = cameraContainer.get()) {
      Corvel::TransformX::setPositionX(*container, -kPanOffset);
      engine::tweens().doMoveX(*container, 0, kPanDuration).setLink(gameObject()).onComplete(play);
    } else {
      engine::invokeAfter(kPanDuration, play, this);
    }
  };
  if (engine::Transform* container = cameraContainer.get()) {
    engine::tweens()
        .doMoveX(*container, kPanOffset, kPanDuration)
        .setDelay(kPanDelay)
        .setLink(gameObject())
        .onComplete(arrive);
  } else {
    engine::invokeAfter(kPanDelay + kPanDuration, arrive, this);
  }
}

// --- pause and restarts ---

void GameManager::pauseGame() {
  if (!isPlaying()) return;
  stopCountdown();
  gameState_ = GameState::Paused;
  raise(GameEvent::LEVEL_PAUSE);
}

void GameManager::resumeGame() {
  if (!isPaused()) return;
  gameState_ = GameState::Playing;
  stopCountdown();
  countdown_ = startSequence(countdownDuration(timeLeft_));
  raise(GameEvent::LEVEL_RESUME);
}

void GameManager::restoreStageGameData() {
  heroStars_ = lastStageGameData_.heroStars;
  currentWeapon_ = lastStageGameData_.currentWeapon;
  listWeapons_ = lastStageGameData_.listWeapons;
}

void GameManager::restartStage() {
  stopCountdown();
  failurePopup_.cancel();
  stopSequence(completion_);
  outcomeDecided_ = false;
  restoreStageGameData();
  if (setupStageMap()) {
    setupTimer();
    startGame();
  } else {
    refuseBoard();
  }
}

void GameManager::restartChapter() {
  stopCountdown();
  SceneHelper::performSceneTransition("Game", 0.5f, 1.0f, 0.3f, nullptr);
}

void GameManager::resetStage() {
  StageHints* hint = StageHints::instance;
  const bool hintWasShowing = hint && hint->isShowing();
  restoreStageGameData();
  setupStageMap();
  if (hintWasShowing) {
    if (StageHints* fresh = StageHints::instance; fresh && fresh != hint) fresh->startHint();
  }
  if (StageHud* ui = StageHud::instance) ui->updateWeaponIcon();
}

void GameManager::showHint() {
  resetStage();
  if (StageHints* hint = StageHints::instance) hint->startHint();
}

// --- weapons, stars, enemies ---

void GameManager::switchWeapon() {
  if (listWeapons_.empty()) return;
  const auto it = std::find(listWeapons_.begin(), listWeapons_.end(), currentWeapon_);
  const std::size_t i =
      it == listWeapons_.end() ? 0 : static_cast<std::size_t>(it - listWeapons_.begin()) + 1;
  currentWeapon_ = listWeapons_[i < listWeapons_.size() ? i : 0];
  raise(GameEvent::WEAPON_SWITCHED);
}

void GameManager::addAndSelectWeapon(WeaponType weaponType) {
  if (std::find(listWeapons_.begin(), listWeapons_.end(), weaponType) == listWeapons_.end())
    listWeapons_.push_back(weaponType);
  if (weaponType != currentWeapon_) {
    currentWeapon_ = weaponType;
    raise(GameEvent::WEAPON_SWITCHED);
  }
}

void GameManager::updateHeroStars(std::int32_t amount) { heroStars_ += amount; }

void GameManager::updateNumEnemies(std::int32_t amount) { numEnemies_ += amount; }

// --- swipe tutorial ---

void GameManager::checkSwipeTutorial() {
  if (chapterStageIndex_ != kTutorialStage) return;
  // Only the game writes this mark (1); a value of another kind reads as not shown yet, any other
  // number as shown.
  const int shown = engine::readStoredInt(
      KEY_SWIPE_TUTORIAL, {0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "0 or 1",
                           [](int mark) { return mark == 0 ? 0 : 1; }});
  if (shown != 0) return;
  // Tied to the controller: leaving the scene within the second leaves the key unset, and the
  // tutorial is shown on the next visit instead of landing in a scene that no longer exists.
  engine::invokeAfter(
      kTutorialDelay,
      [this] {
        engine::Prefs::SetInt(KEY_SWIPE_TUTORIAL, 1);
        engine::Prefs::Save();
        const engine::GameObject* prefab = ResourceLoader::getPrefabSwipeTutorial();
        if (!prefab) return;
        engine::Transform* parent = nullptr;
        if (CanvasGlobal* canvas = CanvasGlobal::instance) parent = canvas->globalCanvas.get();
        swipeTutorial_.reset(&world()->instantiate(*prefab, parent));
      },
      this);
}

void GameManager::hideSwipeTutorial() {
  engine::GameObject* overlay = swipeTutorial_.get();
  swipeTutorial_.reset();
  if (!overlay) return;
  engine::CanvasGroup* group = overlay->getComponent<engine::CanvasGroup>();
  if (!group) group = &overlay->addComponent<engine::CanvasGroup>();
  engine::Handle<engine::GameObject> target(overlay);
  engine::tweens()
      .tweenFloat([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
                  kFadeDuration, group)
      .setLink(*overlay)
      .onComplete([target] {
        if (engine::GameObject* go = target.get()) engine::destroy(*go);
      });
}
