/*
 * Runs each message as one coroutine: show() stops the previous run and resets the alpha before
 * starting the next, so two fades never compete for the same group.
 */
#include "shell/popups/Toast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Toast::setAlpha(float alpha) {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

void Toast::show(const std::string& message, float lifeTime) {
  stopSequence(running_);
  transform().setAsLastSibling();
  setAlpha(0);
  if (engine::Label* label = textMessage.get()) label->setText(message);
  gameObject().setActive(true);
  running_ = startSequence(run(lifeTime));
}

engine::Sequence Toast::run(float lifeTime) {
  float timer = 0;
  while (timer < FADE_IN) {
    co_await engine::nextFrame();
    timer += engine::Time::deltaTime();
    // The factor 2 is 1 / FADE_IN written out, so the two must change together: 0.25 s gives alpha
    // 0.5.
    setAlpha(std::min(1.0f, timer * 2));
  }
  setAlpha(1);
  co_await engine::waitSeconds(lifeTime);
  timer = FADE_OUT;
  while (timer > 0) {
    co_await engine::nextFrame();
    timer -= engine::Time::deltaTime();
    setAlpha(std::max(0.0f, timer / FADE_OUT));
  }
  setAlpha(0);
  // Comes last because deactivating the object also ends its sequences.
  gameObject().setActive(false);
}

void Toast::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textMessage);
  map.remap(canvasGroup);
}
