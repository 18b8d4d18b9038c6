/*
 * Plays a reward of gold on a counter as two independent animations: a tween that counts the label
 * up to the balance, and a burst of coins that fly to the icon. Both start in the same call and
 * are matched only by their durations, so changing one constant shifts the coins against the
 * count. Callbacks hold handles and test them before use, because objects may be gone by then.
 */
#include "stage_ui/UIGoldDirectorLegacy.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/util/NumberFormat.h"

namespace {
constexpr float kBumpScale = 1.1f;
constexpr float kBumpDuration = 0.2f;
}  // namespace

void UIGoldDirectorLegacy::awake() {
  // With neither label assigned, the counter takes the label on its own object.
  if (!textGoldNonUI && !textGoldUI) textGoldUI.reset(gameObject().getComponent<engine::Label>());
  // A world label leaves textGold unassigned here, and showValue looks for the world label first.
  if (!textGoldNonUI) textGold = textGoldUI;
}

void UIGoldDirectorLegacy::onEnable() {
  Corvel::InstanceStack<UIGoldDirectorLegacy>::onEnable();
  refresh();
}

void UIGoldDirectorLegacy::remapReferences(const engine::ReferenceMap& map) {
  map.remap(iconGold);
  map.remap(prefabIconGold);
  map.remap(textGoldNonUI);
  map.remap(textGoldUI);
  map.remap(textGold);
}

void UIGoldDirectorLegacy::showValue(std::int64_t value) {
  const std::string text = Corvel::NumberFormat::format(value, Corvel::NumberFormat::AMOUNT);
  if (engine::WorldText* world = textGoldNonUI.get())
    world->text = text;
  else if (engine::Label* label = textGold.get())
    label->setText(text);
}

void UIGoldDirectorLegacy::refresh() { showValue(GoldHelper::gold()); }

void UIGoldDirectorLegacy::doFlyingGolds(engine::Vec3 worldPos, std::int32_t amount,
                                         std::function<void()> onComplete) {
  engine::Transform* target = iconGold.get();
  // Read once, before a coin of this effect lands, so its overlapping bumps return to one scale
  // instead of growing.
  const engine::Vec3 startScale = target ? target->localScale() : engine::Vec3{1, 1, 1};
  const std::int32_t to = GoldHelper::gold();
  // The gold is already in the wallet, so the count starts below the balance: with 120 gold and an
  // amount of 20 it runs from 100 to 120. The value is shared because both tween lambdas use it
  // after this method returns.
  auto value = std::make_shared<float>(static_cast<float>(to - amount));
  engine::Handle<UIGoldDirectorLegacy> self(this);
  engine::tweens()
      .tweenFloat([value] { return *value; },
                  [value, self](float v) {
                    *value = v;
                    if (UIGoldDirectorLegacy* d = self.get())
                      d->showValue(static_cast<std::int64_t>(std::trunc(v)));
                  },
                  static_cast<float>(to), NUM_COINS * COIN_INTERVAL)
      .setEase(engine::Ease::Linear)
      .setDelay(COUNT_DELAY)
      .setLink(gameObject())
      .onComplete([self, onComplete = std::move(onComplete)] {
        if (UIGoldDirectorLegacy* d = self.get()) d->refreshAll();
        if (onComplete) onComplete();
      });
  const engine::Transform* prefab = prefabIconGold.get();
  // Without a coin template or a target only the label counts; onComplete belongs to that tween,
  // so it does not depend on the coins.
  if (!prefab || !target) return;
  engine::Handle<engine::Transform> icon(target);
  // The first coin lands after 0.25 + 0.45 = 0.7 s, just as the count begins. The last, k = 14,
  // waits 0.56 s more and lands at 1.26 s, shortly before the count ends at 1.3 s.
  for (int k = 0; k < NUM_COINS; ++k) {
    engine::GameObject& coin = world()->instantiate(prefab->gameObject(), &transform());
    coin.transform().setPosition(worldPos);
    const engine::Vec3 burst = worldPos + engine::Vec3{engine::Random::Range(-1.0f, 1.0f) * fxRadius,
                                                       engine::Random::Range(-1.0f, 1.0f) * fxRadius, 0};
    engine::Handle<engine::GameObject> flying(&coin);
    auto seq = engine::tweens().sequence();
    seq.append(
           engine::tweens().doMove(coin.transform(), burst, BURST_DURATION).setEase(engine::Ease::OutSine))
        .append(engine::tweens()
                    .doMove(coin.transform(), target->position(), FLIGHT_DURATION)
                    .setEase(engine::Ease::InSine)
                    .setDelay(static_cast<float>(k) * COIN_INTERVAL))
        .appendCallback([flying, icon, startScale] {
          if (engine::GameObject* landed = flying.get()) engine::destroy(*landed);
          if (engine::Transform* bumped = icon.get()) {
            // Coins land 0.04 s apart but a bump lasts 0.2 s, so the previous one is still
            // shrinking and would fight over the scale. This stops the icon's other tweens too.
            engine::tweens().killTweensOf(bumped);
            bumped->setLocalScale(startScale * kBumpScale);
            engine::tweens().doScale(*bumped, startScale, kBumpDuration).setLink(bumped->gameObject());
          }
        })
        .setLink(coin);
  }
}
