#pragma once
// The shared design of the wallet counters (gold, diamonds, hints): a label that shows the wallet's
// value and, when currency is earned, plays the collect effect. A burst of icons springs out where
// the reward was won and flies to the counter's icon, and the label counts up from the old value to
// the new one as they land:
//   - the flying sound plays at once;
//   - icon i launches i x 0.08 s later (real time) at the reward's place, spun at random, jumps out
//     by fxRadius x (0.5 .. 1) and back over 1 s, turns upright and flies to the counter's icon over
//     1 s; on landing it bumps the icon (1.1 x, back over 0.2 s) and is gone 0.3 s later;
//   - the count starts after COLLECT_FX_DURATION (as the first icon lands) and lasts N x 0.08 s;
//     when it ends every counter of the kind is refreshed, then the caller's callback runs.
// The wallet must already hold the amount. Pending launches and the count die with the counter.
//
// T is the counter class itself, so each currency has its own registry (see InstanceStack).

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/sound/SoundManager.h"
#include "shell/util/NumberFormat.h"
#include "stage_ui/CFxIcon.h"
#include "stage_ui/InstanceStack.h"

namespace Corvel {

/// A wallet counter with the collect effect; derived counters name their wallet and icon.
template <class T>
class CollectDirector : public InstanceStack<T> {
 public:
  /// Seconds each icon flies, and the delay before the count begins.
  static constexpr float COLLECT_FX_DURATION = 1.0f;
  /// Seconds between two icon launches; the count lasts N of them.
  static constexpr float ICON_INTERVAL = 0.08f;
  /// Seconds of one half of an icon's jump (out, then back).
  static constexpr float JUMP_DURATION = 0.5f;
  /// Seconds a landed icon stays before it goes.
  static constexpr float LANDED_LIFETIME = 0.3f;
  /// How much the counter's icon grows on each landing.
  static constexpr float BUMP_SCALE = 1.1f;
  /// Seconds the icon takes to shrink back after a landing.
  static constexpr float BUMP_DURATION = 0.2f;

  /// Scale of the burst: how far an icon jumps before flying.
  float fxRadius = 1.0f;
  /// Template of each flying icon; the counter's default template when none is given.
  engine::Handle<const CFxIcon> prefabCFxIcon;
  /// The label when the counter lives in the world.
  engine::Handle<engine::WorldText> textValueNonUI;
  /// The label when the counter lives on a canvas; the object's own label when none is given.
  engine::Handle<engine::Label> textValueUI;
  /// The interface label in use (none when the world label is used).
  engine::Handle<engine::Label> textValue;

  /// The wallet's value this counter shows.
  virtual std::int32_t walletValue() const = 0;
  /// How many icons an effect for `amount` launches.
  virtual int iconCount(std::int32_t amount) const = 0;
  /// The counter's own icon: where icons land, and what bumps.
  virtual engine::Transform* counterIcon() const = 0;
  /// The path of the default flying-icon template.
  virtual std::string_view defaultIconPath() const = 0;

  /// Shows the wallet's value, formatted "#,##0".
  void refresh() override { showValue(walletValue()); }

  /// The collect effect for `amount` just credited to the wallet, from `worldPos` (its z is replaced
  /// by the counter's own); `onComplete` (when present) once the count has ended and every counter
  /// of the kind has been refreshed.
  void showCollectingFx(engine::Vec3 worldPos, std::int32_t amount, std::function<void()> onComplete) {
    if (SoundManager* sound = SoundManager::instance) sound->playClip(sound->resourceCollectFlying);
    worldPos.z = this->transform().position().z;
    const engine::Vec3 startScale = counterIcon() ? counterIcon()->localScale() : engine::Vec3{1, 1, 1};
    const int n = iconCount(amount);
    const std::int32_t to = walletValue();
    auto value = std::make_shared<float>(static_cast<float>(to - amount));
    // The label counts from the old balance even when it was refreshed after the credit.
    showValue(to - amount);
    engine::Handle<T> self(static_cast<T*>(this));
    engine::tweens()
        .tweenFloat([value] { return *value; },
                    [value, self](float v) {
                      *value = v;
                      if (T* director = self.get())
                        director->showValue(static_cast<std::int64_t>(std::trunc(v)));
                    },
                    static_cast<float>(to), static_cast<float>(n) * ICON_INTERVAL)
        .setEase(engine::Ease::Linear)
        .setDelay(COLLECT_FX_DURATION)
        .setLink(this->gameObject())
        .onComplete([self, onComplete = std::move(onComplete)] {
          if (T* director = self.get()) director->refreshAll();
          if (onComplete) onComplete();
        });
    for (int i = 0; i < n; ++i)
      engine::invokeAfterRealtime(
          static_cast<float>(i) * ICON_INTERVAL,
          [self, worldPos, startScale] {
            if (T* director = self.get()) director->launchIcon(worldPos, startScale);
          },
          this);
  }

 protected:
  /// Takes the default icon template and chooses the label in use.
  void awake() override {
    if (!prefabCFxIcon) prefabCFxIcon.reset(ResourceLoader::load<CFxIcon>(defaultIconPath()));
    if (!textValueNonUI && !textValueUI)
      textValueUI.reset(this->gameObject().template getComponent<engine::Label>());
    if (!textValueNonUI) textValue = textValueUI;
  }
  /// Registers, then shows the wallet's value (a change made while it was away shows at once).
  void onEnable() override {
    InstanceStack<T>::onEnable();
    refresh();
  }
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override {
    map.remap(prefabCFxIcon);
    map.remap(textValueNonUI);
    map.remap(textValueUI);
    map.remap(textValue);
  }

  /// Writes `value`, formatted "#,##0", to the label in use.
  void showValue(std::int64_t value) {
    const std::string text = NumberFormat::format(value, NumberFormat::AMOUNT);
    if (engine::WorldText* world = textValueNonUI.get())
      world->text = text;
    else if (engine::Label* label = textValue.get())
      label->setText(text);
  }

 private:
  void launchIcon(engine::Vec3 worldPos, engine::Vec3 startScale) {
    const CFxIcon* prefab = prefabCFxIcon.get();
    engine::Transform* target = counterIcon();
    if (!prefab || !target) return;
    engine::GameObject& go = this->world()->instantiate(prefab->gameObject(), &this->transform());
    go.transform().setPosition(worldPos);
    go.transform().setLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
    if (const CFxIcon* fx = go.getComponent<CFxIcon>()) {
      if (engine::Transform* jump = fx->jumpLayer.get())
        engine::tweens()
            .doLocalMoveY(*jump, fxRadius * engine::Random::Range(0.5f, 1.0f), JUMP_DURATION)
            .setEase(engine::Ease::OutQuad)
            .setLoops(2, engine::LoopType::Yoyo)
            .setLink(go);
      if (engine::Transform* picture = fx->iconLayer.get())
        engine::tweens().doRotate(*picture, {0, 0, 0}, COLLECT_FX_DURATION).setLink(go);
    }
    engine::Handle<engine::GameObject> flying(&go);
    engine::Handle<engine::Transform> icon(target);
    engine::tweens()
        .doMove(go.transform(), target->position(), COLLECT_FX_DURATION)
        .setEase(engine::Ease::InSine)
        .setLink(go)
        .onComplete([flying, icon, startScale] {
          if (engine::GameObject* landed = flying.get())
            engine::invokeAfter(
                LANDED_LIFETIME,
                [flying] {
                  if (engine::GameObject* done = flying.get()) engine::destroy(*done);
                },
                landed);
          if (engine::Transform* bumped = icon.get()) {
            engine::tweens().killTweensOf(bumped);
            bumped->setLocalScale(startScale * BUMP_SCALE);
            engine::tweens().doScale(*bumped, startScale, BUMP_DURATION).setLink(bumped->gameObject());
          }
        });
  }
};

}  // namespace Corvel
