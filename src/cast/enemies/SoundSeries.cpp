#include "cast/enemies/SoundSeries.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

void SoundSeries::apply(SoundCall call, engine::AudioSource& source) {
  switch (call) {
    case SoundCall::Play:
      source.play();
      break;
    case SoundCall::RestartAndPlay:
      source.setTime(0);
      source.play();
      break;
    case SoundCall::Restart:
      source.setTime(0);
      break;
  }
}

void SoundSeries::play(const std::vector<SoundStep>& steps) {
  if (steps.empty()) return;
  engine::TweenSequence series = engine::tweens().sequence();
  for (const SoundStep& step : steps) {
    series.appendInterval(step.wait);
    series.appendCallback([call = step.call, source = step.source] {
      // A source switched off with its enemy (a fall) is not heard, as a disabled source never is.
      if (engine::AudioSource* s = source.get(); s && s->isActiveAndEnabled()) apply(call, *s);
    });
  }
}
