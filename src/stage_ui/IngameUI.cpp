/*
 * Runs the heads-up display: it writes stage data to the labels and turns buttons and keys into
 * calls on GameManager. Setters and stage events push changes in, while update polls what has no
 * event here: focus, keyboard use, the message text, the wanted weapon and the screen size. Keys
 * go through the same click handlers as the buttons, so both obey the same isPlaying check. Most
 * widget handles may be empty, and the code then skips that widget.
 */
#include "stage_ui/IngameUI.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "hints/HintController.h"
#include "progress/GameProgress.h"
#include "progress/wallets/HintHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/events/EventRegister.h"
#include "shell/events/GameEvent.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/CanvasGlobal.h"
#include "stage/GameManager.h"
#include "stage_ui/ChapterIntro.h"
#include "stage_ui/HudLook.h"
#include "stage_ui/PopupBuyHint.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIHintDirector.h"

// The listener base starts fresh instead of being copied: a registration belongs to one object,
// and the copy makes its own in onEnable.
IngameUI::IngameUI(const IngameUI& other)
    : engine::Component(other),
      EventListener<std::int32_t>(),
      cameraUI(other.cameraUI),
      textChapter(other.textChapter),
      iconWeaponBow(other.iconWeaponBow),
      iconWeaponSword(other.iconWeaponSword),
      textTimeLeft(other.textTimeLeft),
      textMessage(other.textMessage),
      chapterProgressBar(other.chapterProgressBar),
      textNotiWeapon(other.textNotiWeapon),
      textNotiHint(other.textNotiHint),
      buttonPause(other.buttonPause),
      buttonHint(other.buttonHint),
      buttonWeapon(other.buttonWeapon),
      buttonReset(other.buttonReset),
      messagePlate(other.messagePlate),
      hintWeaponPointer(other.hintWeaponPointer),
      hintWantsSword(other.hintWantsSword),
      hintWantsBow(other.hintWantsBow),
      keyCaps(other.keyCaps) {}

void IngameUI::awake() {
  instance = this;
  StageHud::instance = this;
  StageUiKit::bind(buttonPause, *this, &IngameUI::onClickButtonPause);
  StageUiKit::bind(buttonHint, *this, &IngameUI::onClickButtonHint);
  StageUiKit::bind(buttonWeapon, *this, &IngameUI::onClickButtonWeapon);
  StageUiKit::bind(buttonReset, *this, &IngameUI::onClickButtonReset);
}

// Left until start because GameScene::build creates the interface before the stage, and without a
// GameManager updateWeaponIcon does nothing.
void IngameUI::start() { updateWeaponIcon(); }

void IngameUI::onEnable() {
  EventRegister::StartEventListener<std::int32_t>(*this);
  updateHintIcon();
}

void IngameUI::onDisable() { EventRegister::StopEventListener<std::int32_t>(*this); }

void IngameUI::onDestroy() {
  // Cleared only if it still points here, so a display that has taken over in the meantime keeps
  // its place.
  if (instance == this) instance = nullptr;
  if (StageHud::instance == this) StageHud::instance = nullptr;
}

void IngameUI::remapReferences(const engine::ReferenceMap& map) {
  map.remap(cameraUI);
  map.remap(textChapter);
  map.remap(iconWeaponBow);
  map.remap(iconWeaponSword);
  map.remap(textTimeLeft);
  map.remap(textMessage);
  map.remap(chapterProgressBar);
  map.remap(textNotiWeapon);
  map.remap(textNotiHint);
  map.remap(buttonPause);
  map.remap(buttonHint);
  map.remap(buttonWeapon);
  map.remap(buttonReset);
  map.remap(messagePlate);
  map.remap(hintWeaponPointer);
  map.remap(hintWantsSword);
  map.remap(hintWantsBow);
  map.remap(keyCaps);
}

void IngameUI::init(std::int32_t chapterStageIndex) {
  CanvasGlobal* canvas = CanvasGlobal::instance;
  if (const engine::GameObject* banner = ResourceLoader::getPrefabChapterIntro(); banner && canvas) {
    engine::GameObject& copy = world()->instantiate(*banner, canvas->globalCanvas.get());
    // The title is set on the fresh copy; index 305 gives "Chapter 3".
    if (ChapterIntro* intro = copy.getComponent<ChapterIntro>()) intro->setChapter(chapterStageIndex / 100);
  }
  if (ChapterProgressBar* bar = chapterProgressBar.get()) bar->init(chapterStageIndex);
}

void IngameUI::setTextChapterStageIndex(std::int32_t chapterStageIndex) {
  if (textChapter)
    textChapter->setText("Chapter " + GameProgress::stringifyChapterStageIndex(chapterStageIndex));
}

// Expects one call per second. At 10 the label turns to the warning colour and starts to beat; at
// 0 it keeps the colour but does not beat.
void IngameUI::setTimeLeft(std::int32_t seconds) {
  engine::Label* label = textTimeLeft.get();
  if (!label) return;
  label->setText(std::to_string(seconds));
  const bool low = seconds <= HudLook::LOW_TIME;
  label->color = low ? HudLook::TIME_LOW : HudLook::TIME_NORMAL;
  if (low && seconds > 0) {
    // Each of the last seconds beats once.
    engine::tweens().killTweensOf(&label->transform());
    label->transform().setLocalScale({1.25f, 1.25f, 1});
    engine::tweens().doScale(label->transform(), 1.0f, 0.3f).setLink(label->gameObject());
  }
}

void IngameUI::setMessage(const std::string& msg) {
  if (textMessage) textMessage->setText(msg);
}

void IngameUI::updateWeaponIcon() {
  const GameManager* manager = GameManager::instance;
  if (!manager) return;
  const WeaponType weapon = manager->currentWeapon();
  if (iconWeaponBow) iconWeaponBow->setActive(weapon == WeaponType::Bow);
  if (iconWeaponSword) iconWeaponSword->setActive(weapon == WeaponType::Sword);
  if (textNotiWeapon) textNotiWeapon->setText(std::to_string(manager->listWeapons().size()));
}

void IngameUI::updateHintIcon() {
  if (textNotiHint) textNotiHint->setText(std::to_string(HintHelper::hints()));
}

void IngameUI::fillProgressBar(std::int32_t chapterStageIndex, std::function<void()> onComplete) {
  if (ChapterProgressBar* bar = chapterProgressBar.get()) {
    bar->fill(chapterStageIndex, std::move(onComplete));
  } else if (onComplete) {
    // Without a bar the callback still has to come, or a caller waiting for it would not go on; it
    // is tied to this component.
    engine::invokeAfter(PROGRESS_FILL_DELAY, std::move(onComplete), this);
  }
}

void IngameUI::OnEvent(std::int32_t event) {
  if (event == GameEvent::LEVEL_START || event == GameEvent::WEAPON_SWITCHED) updateWeaponIcon();
  // The hint count is also refreshed on enable and after a hint is spent; a weapon switch does not
  // affect it.
  if (event == GameEvent::LEVEL_START) updateHintIcon();
}

// A true result also means that GameManager::instance is set, which is why the click handlers use
// it without a check of their own.
bool IngameUI::isPlaying() const { return GameManager::instance && GameManager::instance->isPlaying(); }

void IngameUI::onClickButtonPause() {
  if (!isPlaying()) return;
  if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showPopupPause();
  // Outside the canvas check, so the game pauses even when there is no canvas to show the popup.
  GameManager::instance->pauseGame();
}

void IngameUI::onClickButtonWeapon() {
  if (isPlaying()) GameManager::instance->switchWeapon();
}

void IngameUI::onClickButtonReset() {
  if (isPlaying()) GameManager::instance->resetStage();
}

void IngameUI::onClickButtonHint() {
  if (!isPlaying()) return;
  // With a hint in the wallet the click spends it directly; the purchase popup opens only when
  // there is none.
  if (HintHelper::hints() >= 1) {
    spendHintAndShow();
    return;
  }
  CanvasGlobal* canvas = CanvasGlobal::instance;
  PopupBuyHint* popup = canvas ? canvas->showPopupBuyHint() : nullptr;
  if (!popup) return;
  // The popup may outlive this display, so the listener holds a handle and looks it up when
  // called, not a bare pointer.
  engine::Handle<IngameUI> self(this);
  popup->SetPopupListener([self](PopupAction action) {
    // A bought hint starts at once; one bought while the stage ended in the meantime waits in the
    // wallet for the next stage instead of being spent on a board that is no longer played.
    if (action != PopupAction::Closed || HintHelper::hints() < 1) return;
    if (IngameUI* ui = self.get(); ui && ui->isPlaying()) ui->spendHintAndShow();
  });
}

// Callers must have checked that a stage is being played and that the wallet holds a hint; neither
// is checked again here. The wallet changes first, because both refreshes below read it.
void IngameUI::spendHintAndShow() {
  HintHelper::update(-1);
  if (UIHintDirector* director = UIHintDirector::instance()) director->refreshAll();
  updateHintIcon();
  GameManager::instance->showHint();
}

void IngameUI::onApplicationFocus(bool hasFocus) {
  // Losing focus acts like a press on pause; getting it back does not resume the game.
  if (!hasFocus) onClickButtonPause();
}

void IngameUI::update() {
  if (world()->input().focusLost()) onApplicationFocus(false);
  handleShortcuts();
  // The key caps on the buttons show only once a keyboard has been seen.
  const bool keyboard = world()->input().keyboardSeen();
  for (const auto& cap : keyCaps)
    if (engine::GameObject* go = cap.get(); go && go->activeSelf() != keyboard) go->setActive(keyboard);
  if (engine::GameObject* plate = messagePlate.get()) {
    // The plate follows the label's text, so setting an empty message is enough to hide it.
    const bool hasMessage = textMessage && !textMessage->text.empty();
    if (plate->activeSelf() != hasMessage) plate->setActive(hasMessage);
  }
  showHintWeaponPointer();
  fitCamera();
}

// Shows the bubble while the running hint needs a weapon to be selected. Visibility and the
// bobbing change only when the bubble appears or goes, but the weapon picture is set on each call,
// because the wanted weapon can change from bow to sword while the bubble stays up.
void IngameUI::showHintWeaponPointer() {
  engine::GameObject* pointer = hintWeaponPointer.get();
  if (!pointer) return;
  const HintController* hint = HintController::instance;
  const std::optional<WeaponType> wanted = hint ? hint->weaponToSelect() : std::nullopt;
  if (pointer->activeSelf() != wanted.has_value()) {
    pointer->setActive(wanted.has_value());
    // The bubble bobs toward the button for as long as it is shown.
    if (engine::Transform* bob = pointer->transform().find("bob"); bob && wanted) {
      // The bob loops without end, so an earlier one is stopped first. It may have stopped
      // halfway, hence the return to zero, from which the new loop measures its swing.
      engine::tweens().killTweensOf(bob);
      bob->setLocalPosition({0, 0, 0});
      engine::tweens()
          .doLocalMoveX(*bob, POINTER_BOB, 0.45f)
          .setEase(engine::Ease::InOutSine)
          .setLoops(-1, engine::LoopType::Yoyo)
          .setLink(bob->gameObject());
    }
  }
  if (!wanted) return;
  if (engine::GameObject* sword = hintWantsSword.get()) sword->setActive(*wanted == WeaponType::Sword);
  if (engine::GameObject* bow = hintWantsBow.get()) bow->setActive(*wanted == WeaponType::Bow);
}

void IngameUI::handleShortcuts() {
  // The keys stand for the buttons under the popups, so they wait while a popup is open.
  if (!BackPressHandler::listeners().empty()) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  // One chain, so at most one action runs per frame; with P and R pressed together only the pause
  // is handled.
  if (input.keyPressed(Key::P) || input.keyPressed(Key::Space))
    onClickButtonPause();
  else if (input.keyPressed(Key::R))
    onClickButtonReset();
  else if (input.keyPressed(Key::H))
    onClickButtonHint();
  else if (input.keyPressed(Key::Q) || input.keyPressed(Key::Tab))
    onClickButtonWeapon();
}

// Called each frame so that the view follows a change of screen size.
void IngameUI::fitCamera() {
  engine::Camera* camera = cameraUI.get();
  if (!camera) return;
  // A screen canvas lives in screen pixels: an orthographic view of exactly the screen maps a
  // screen point to the same point of the display.
  const engine::Vec2 screen = world()->screenSize();
  // The orthographic size is half the visible height. On a 1080 x 1920 screen it is 960 with the
  // centre at (540, 960), so the view runs from 0 to 1920 in y.
  camera->orthographicSize = screen.y * 0.5f;
  const engine::Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  // Written only when it differs, which spares the transform a change on each frame.
  if (!(camera->transform().position() == centre)) camera->transform().setPosition(centre);
}
