/*
 * Makes the records, key lists and components that enemy looks have in common. The header's
 * finish() drives much of it: it adds the animator and the model, lets configure() fill in actions
 * and sounds, then adds the voices and the shadow. strikes(), shake() and times() only compute
 * values from their arguments and touch no object, so a look can call them while it builds its
 * clips.
 */
#include "models/EnemyLookKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/BlobShadow.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundVolumeDispatcher.h"

engine::AudioSource& EnemyLookKit::voice(engine::GameObject& root, std::string name, std::string_view clip) {
  engine::GameObject& go = root.createChild(std::move(name));
  auto& source = go.addComponent<engine::AudioSource>();
  source.setClip(GameSounds::clip(clip));
  source.setBus(engine::AudioBus::Effects);
  go.addComponent<SoundVolumeDispatcher>().audioSource.reset(&source);
  return source;
}

AnimationInfo EnemyLookKit::action(const char* state, float callbackDelay) {
  AnimationInfo info;
  info.name = state;
  info.speed = 1;
  info.callbackDelay = callbackDelay;
  return info;
}

ActionSound EnemyLookKit::sound(std::string_view clip, float delay) {
  ActionSound s;
  s.clip = GameSounds::clip(clip);
  s.delay = delay;
  return s;
}

void EnemyLookKit::shadow(engine::GameObject& root, float radius) {
  auto& disc = root.addComponent<engine::BlobShadow>();
  disc.radius = radius;
  disc.opacity = 0.4f;
  disc.fadeHeight = 6;
}

Keys EnemyLookKit::strikes(const std::vector<float>& hits, engine::Vec3 rest, engine::Vec3 wound,
                           engine::Vec3 strike, float lead, float end) {
  Keys keys;
  float last = 0;
  for (const float hit : hits) {
    // With a lead of 0.3, a first hit at 0.7 winds up at 0.4 after a rest key at 0; a first hit at
    // 0.15 is clamped to 0, so the wound pose itself opens the track. Later wind-ups wait at least
    // 0.04 s after the previous strike. Key times keep rising only if hits lie more than 0.04 s
    // apart and `end` comes after the last.
    const float windUp = std::max(keys.empty() ? 0.0f : last + 0.04f, hit - lead);
    if (keys.empty() && windUp > 0) keys.push_back({0, rest, engine::Ease::OutQuad});
    keys.push_back({windUp, wound, engine::Ease::InQuad});
    keys.push_back({hit, strike, engine::Ease::OutQuad});
    last = hit;
  }
  keys.push_back({end, rest});
  return keys;
}

Keys EnemyLookKit::shake(engine::Vec3 rest, engine::Vec3 swing, int count, float seconds, float start) {
  Keys keys{{start, rest, engine::Ease::InOutSine}};
  const float step = seconds / static_cast<float>(count + 1);
  for (int i = 1; i <= count; ++i) {
    // Strongest in the middle of the shake, so it starts and settles smoothly.
    const float t = static_cast<float>(i) / static_cast<float>(count + 1);
    // For a count of 7 the first swing has t = 0.125 and strength 0.55, the fourth t = 0.5 and
    // full strength.
    const float strength = 1.0f - std::abs(2 * t - 1) * 0.6f;
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    keys.push_back(
        {start + step * static_cast<float>(i), rest + swing * (side * strength), engine::Ease::InOutSine});
  }
  keys.push_back({start + seconds, rest});
  return keys;
}

std::vector<float> EnemyLookKit::times(float first, const std::vector<float>& gaps) {
  std::vector<float> out{first};
  // Gaps add up: 0.7 with {0.52, 0.52} gives 0.7, 1.22 and 1.74.
  for (const float gap : gaps) out.push_back(out.back() + gap);
  return out;
}

void EnemyLookKit::configure(EnemyModel& model, engine::Animator& animator, const Finish& finish) {
  model.animator.reset(&animator);
  model.animIdle = action(IDLE, 0);
  model.animDie = action(DIE, finish.dieCallback);
  model.animHitBack = action(HIT_BACK, finish.hitBackCallback);
  model.animPanic = action(PANIC, finish.panicCallback);
  model.animAttack = action(ATTACK, finish.attackCallback);
  model.panicSound = sound(finish.panicClip);
  model.deadSound = sound(finish.deadClip);
}
