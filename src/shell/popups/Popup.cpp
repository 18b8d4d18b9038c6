/*
 * Runs a popup's opening and closing as two sequences, each tracked by its own handle. Open
 * cancels a running close, creates the backdrop if needed and schedules PreOpen; Close cancels a
 * pending open, starts the fade-out and, after the delay, removes the backdrop, reports Closed and
 * deactivates the object. The running state of closing_ is what isClosing reports and what blocks
 * a second Close. Enabling and disabling the object add it to and take it from the back-key
 * handler.
 */
#include "shell/popups/Popup.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupAnimator.h"
#include "shell/sound/SoundManager.h"

Popup::Popup(const Popup& other)
    : engine::Component(other),
      BackPressListener(),
      backgroundColor(other.backgroundColor),
      hasPrivateBackground(other.hasPrivateBackground),
      hideOnTouchOut(other.hideOnTouchOut) {}

// Repeated here so that the handler keeps no reference to a popup that is gone.
Popup::~Popup() { BackPressHandler::removeListener(*this); }

void Popup::onEnable() { BackPressHandler::addListener(*this); }

void Popup::onDisable() { BackPressHandler::removeListener(*this); }

PopupAnimator* Popup::animator() const { return gameObject().getComponent<PopupAnimator>(); }

void Popup::Open() {
  // A close cancelled during its delay has not yet taken its callbacks, so they stay set for the
  // next close.
  if (closing_.isRunning()) {
    // Opened again while closing: the close is called off and the backdrop comes back.
    stopSequence(closing_);
    if (engine::GameObject* bg = dimBackground.get())
      if (auto* image = bg->getComponent<engine::UiImage>()) {
        // The fade-out must stop first, or two tweens would drive the same fade in opposite
        // directions.
        engine::tweens().killTweensOf(image);
        engine::doFadeFactor(*image, backgroundColor.a, BACKGROUND_FADE_IN).setEase(engine::Ease::Linear);
      }
  }
  if (!hasPrivateBackground && !dimBackground) createBackground();
  // Comes after createBackground, which puts the backdrop last among the canvas's children; a
  // popup beside it then moves in front.
  transform().setAsLastSibling();
  stopSequence(opening_);
  opening_ = startSequence(openSequence());
  if (PopupAnimator* anim = animator()) anim->play(PopupAnimator::OPEN);
  if (SoundManager* sound = SoundManager::instance) sound->playUIOpen();
}

engine::Sequence Popup::openSequence() {
  // The listener is read only after this wait, so one set right after Open returns still receives
  // PreOpen.
  co_await engine::nextFrame();
  if (popupListener) {
    auto listener = popupListener;  // a copy: the listener may replace itself
    listener(PopupAction::PreOpen);
  }
  onPopupAction(PopupAction::PreOpen);
}

void Popup::createBackground() {
  engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>(true);
  if (!canvas) return;
  engine::GameObject& bg = engine::UiFactory::createObject(canvas->transform(), "PopupBackground");
  engine::RectTransform& rect = engine::UiFactory::rectOf(bg);
  bg.transform().setLocalScale({1, 1, 1});
  // Stretched rather than sized once, so that it keeps covering the canvas when the window resizes.
  rect.stretchToParent();
  bg.transform().setAsLastSibling();
  auto& image = bg.addComponent<engine::UiImage>();
  image.color = backgroundColor;
  image.fade = 0;
  engine::doFadeFactor(image, backgroundColor.a, BACKGROUND_FADE_IN).setEase(engine::Ease::Linear);
  if (hideOnTouchOut) {
    auto& touch = bg.addComponent<engine::PointerEvents>();
    engine::Handle<Popup> self(this);
    auto used = std::make_shared<bool>(false);
    touch.onPress = [self, used](const engine::PointerEvent&) {
      if (*used) return;
      *used = true;
      if (Popup* popup = self.get()) popup->Close();
    };
  }
  dimBackground.reset(&bg);
}

void Popup::Close() {
  if (closing_.isRunning()) return;
  float delay = 0;
  if (PopupAnimator* anim = animator()) {
    anim->play(PopupAnimator::CLOSE);
    if (!hasPrivateBackground)
      if (engine::GameObject* bg = dimBackground.get())
        if (auto* image = bg->getComponent<engine::UiImage>()) {
          engine::tweens().killTweensOf(image);
          engine::doFadeFactor(*image, 0, BACKGROUND_FADE_OUT).setEase(engine::Ease::Linear);
        }
    delay = ANIMATED_CLOSE_DELAY;
  }
  // Stops a PreOpen still waiting for its frame, so that it cannot arrive after PreClose.
  stopSequence(opening_);
  closing_ = startSequence(closeSequence(delay));
  if (SoundManager* sound = SoundManager::instance) sound->playUIClose();
}

void Popup::Close(std::function<void()> onClosed) {
  // Stored before the call because Close returns early when a close is running; a close still in
  // its delay then picks up this callback.
  onClosedCallback = std::move(onClosed);
  Close();
}

engine::Sequence Popup::closeSequence(float delay) {
  if (popupListener) {
    auto listener = popupListener;
    listener(PopupAction::PreClose);
  }
  onPopupAction(PopupAction::PreClose);
  // With an animator the 0.5 s delay outlasts both the 0.25 s window animation and the 0.2 s
  // backdrop fade, so neither is cut short.
  co_await engine::waitSeconds(delay);
  if (engine::GameObject* bg = dimBackground.get()) engine::destroy(*bg);
  // An empty handle is what makes the next Open create a new backdrop.
  dimBackground.reset();
  // Each one-shot callback is taken out before it runs, so that one it sets anew is kept.
  if (auto listener = std::exchange(popupListener, nullptr)) listener(PopupAction::Closed);
  if (auto closed = std::exchange(onClosedCallback, nullptr)) closed();
  onPopupAction(PopupAction::Closed);
  // Comes last so that the Closed callbacks run before the object is switched off, which also
  // takes the popup off the back-key handler through onDisable.
  disablePopup();
}

void Popup::SetPopupListener(std::function<void(PopupAction)> listener) {
  popupListener = std::move(listener);
}

void Popup::disablePopup() { gameObject().setActive(false); }

bool Popup::onBackPress() {
  Close();
  return BackPressHandler::BACK_PRESS_ENABLED;
}
