#include "shell/sound/ActionSound.h"

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "shell/sound/SoundManager.h"

namespace {

// Takes the clip by value: the record that started the sound may be gone when the delay is over.
engine::Sequence playAfter(engine::ClipRef clip, float delay) {
  co_await engine::waitSeconds(delay);
  if (SoundManager* sound = SoundManager::instance) sound->playClip(clip);
}

}  // namespace

void ActionSound::play(engine::Component& context) const {
  // An empty clip would be skipped by the service anyway; no need to hold a sequence for it.
  if (!clip) return;
  context.startSequence(playAfter(clip, delay));
}
