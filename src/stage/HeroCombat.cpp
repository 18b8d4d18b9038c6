// The hero's fights, the actions at the end of a move, and the stage outcome checks.
#include <utility>

#include "board/Constant.h"
#include "cast/heroes/HeroModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/events/GameEvent.h"
#include "shell/sound/SoundManager.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/StageFoe.h"
#include "stage/StageHints.h"
#include "stage/Weapon.h"
#include "stage/levers/LeverSwitcher.h"

namespace {

void checkHintAfter() {
  if (StageHints* hint = StageHints::instance) hint->checkStepAfterCompleted();
}

/// True while both still stand on the board being played: a blow or an arrow of a board that is
/// being replaced changes nothing on the next one.
bool onLiveBoard(const Hero& hero, const StageFoe& enemy) {
  return !hero.gameObject().isDestroyRequested() && !enemy.gameObject().isDestroyRequested();
}

}  // namespace

engine::Sequence Hero::moveToAttack() {
  heroState = HeroState::Moving;
  co_await engine::nextFrame();
  engine::GameObject* target = markerData.targetObject.get();
  engine::Handle<StageFoe> enemy(target ? target->getComponent<StageFoe>() : nullptr);
  if (!enemy) {
    // The enemy left the board between the release and the attack.
    heroState = HeroState::Idle;
    co_return;
  }
  if (currentWeapon() == WeaponType::Sword) {
    engine::SequenceHandle slide = startSequence(moveToPosition(markerData.meleeAttackPoint));
    co_await engine::waitSequence(slide);
    if (!enemy) {
      heroState = HeroState::Idle;
      co_return;
    }
    attackSword(*enemy);
  } else {
    attackBow(*enemy);
  }
}

void Hero::attackSword(StageFoe& enemy) {
  enemy.lookAtHero(transform(), nullptr);
  auto onHit = [self = self_, target = engine::Handle<StageFoe>(&enemy)] {
    Hero* hero = self.get();
    StageFoe* foe = target.get();
    if (!hero || !foe || !onLiveBoard(*hero, *foe)) return;
    if (hero->stars() < foe->level) {
      foe->hitBack(hero->guarded(&Hero::onEnemyHitBack));
    } else {
      foe->die();
      hero->onKillEnemySword();
    }
  };
  if (heroModel) {
    heroModel->playAnimationAttackSword(std::move(onHit));
  } else {
    // A hero without a model still fights: its blow lands at once.
    onHit();
  }
}

void Hero::onKillEnemySword() {
  startSequence(moveToTargetPoint(0.5f));
  // The victory check does not wait for the slide into the enemy's cell.
  checkForVictory();
}

void Hero::attackBow(StageFoe& enemy) {
  engine::Handle<StageFoe> target(&enemy);
  auto onArrowHitEnemy = [self = self_, target] {
    Hero* hero = self.get();
    StageFoe* foe = target.get();
    if (!hero || !foe || !onLiveBoard(*hero, *foe)) return;
    if (hero->stars() < foe->level) {
      foe->panic([self, target] {
        Hero* h = self.get();
        StageFoe* e = target.get();
        if (!h || !e || !onLiveBoard(*h, *e)) return;
        e->moveTowardHeroToHitBack(h->transform(), h->guarded(&Hero::onKillEnemyBow),
                                   h->guarded(&Hero::onEnemyHitBack));
      });
    } else {
      foe->die();
      hero->onKillEnemyBow();
    }
  };
  auto onArrowHitWall = [self = self_] {
    if (Hero* hero = self.get(); hero && !hero->gameObject().isDestroyRequested())
      hero->onEnemyHitBack(false);
  };
  if (heroModel) {
    heroModel->shootArrowToEnemy(enemy.gameObject(), transform().forward(), std::move(onArrowHitEnemy),
                                 std::move(onArrowHitWall));
  } else {
    // Without a model there is no arrow; the shot counts as a hit, like an arrow whose flight ran out.
    onArrowHitEnemy();
  }
}

void Hero::onKillEnemyBow() {
  checkHintAfter();
  heroState = HeroState::Idle;
  checkForVictory();
}

void Hero::onEnemyHitBack(bool isHitBackSuccess) {
  if (isHitBackSuccess) {
    if (heroModel) heroModel->playAnimationDie(nullptr);
    checkOnLevelFail();
  } else {
    heroState = HeroState::Idle;
  }
}

void Hero::doAfterSteps() {
  lastActionTime = static_cast<float>(engine::Time::time());
  GameManager* manager = GameManager::instance;
  SoundManager* sound = SoundManager::instance;
  if (engine::GameObject* target = markerData.targetObject.get()) {
    if (target->compareTag(Constant::TAG_WEAPON)) {
      if (Weapon* weapon = target->getComponent<Weapon>(); weapon && manager) {
        const engine::Vec3 at = target->transform().position();
        manager->updateHeroStars(weapon->stars);
        manager->addAndSelectWeapon(weapon->weaponType);
        engine::destroy(*target);
        if (sound) sound->playWeaponPickup();
        applyStars();
        showCollectStarFx();
        PrefabHolder* holder = PrefabHolder::instance.get();
        if (holder && holder->prefabFxOnCollectStar)
          world()->instantiate(*holder->prefabFxOnCollectStar, at, engine::Quat::identity());
      }
    } else if (target->compareTag(Constant::TAG_LEVER)) {
      if (sound) sound->playLeverSwitch();
      if (LeverSwitcher* lever = target->getComponent<LeverSwitcher>()) lever->doLever();
      // A trapdoor may have dropped the last enemy.
      checkForVictory();
    }
  } else if (markerData.isDeadStep) {
    fallDown();
  }
  checkHintAfter();
}

// --- outcome ---

void Hero::checkForVictory() {
  // The count belongs to the board being played; a hero whose board is going has no say in it.
  if (gameObject().isDestroyRequested()) return;
  GameManager* manager = GameManager::instance;
  if (manager && manager->isDefeatedAllEnemies()) checkOnLevelComplete();
}

void Hero::checkOnLevelComplete() {
  GameManager* manager = GameManager::instance;
  if (!manager) return;
  if (!manager->isPaused()) {
    manager->onLevelComplete(2.0f);
  } else {
    holdOutcome([] {
      if (GameManager* m = GameManager::instance) m->onLevelComplete(0.5f);
    });
  }
}

void Hero::checkOnLevelFail() {
  if (gameObject().isDestroyRequested()) return;
  GameManager* manager = GameManager::instance;
  if (!manager) return;
  if (!manager->isPaused()) {
    manager->onLevelFail(2.0f);
  } else {
    holdOutcome([] {
      if (GameManager* m = GameManager::instance) m->onLevelFail(0.5f);
    });
  }
}

void Hero::holdOutcome(std::function<void()> outcome) {
  // One outcome at a time: a later one replaces an earlier one.
  ATTL_OnGamePaused = std::move(outcome);
  listen(true);
}

void Hero::checkATTLOnResume() {
  // A delayed call rather than one of the hero's sequences: a hero deactivated by its fall cannot run
  // sequences, and its held outcome must still arrive one frame after the resume.
  engine::invokeAfter(
      0.0f,
      [self = self_] {
        Hero* hero = self.get();
        if (!hero || !hero->ATTL_OnGamePaused) return;
        // Paused again within the frame: the outcome waits for the next resume.
        if (GameManager* m = GameManager::instance; m && m->isPaused()) return;
        std::function<void()> outcome = std::move(hero->ATTL_OnGamePaused);
        hero->ATTL_OnGamePaused = nullptr;
        if (!hero->isActiveAndEnabled()) hero->listen(false);
        outcome();
      },
      this);
}

void Hero::OnEvent(std::int32_t event) {
  switch (event) {
    case GameEvent::WEAPON_SWITCHED:
      applyWeapon();
      break;
    case GameEvent::LEVEL_RESUME:
      checkATTLOnResume();
      break;
    case GameEvent::LEVEL_FAIL:
      heroState = HeroState::Defeated;
      // A plan still on screen must not be carried out by the release that follows the failure.
      if (movingDirection != MovingDirection::None) clearMarker();
      break;
    default:
      break;
  }
}
