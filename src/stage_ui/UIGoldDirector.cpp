#include "stage_ui/UIGoldDirector.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/util/NumberFormat.h"

UIGoldDirector::UIGoldDirector(const UIGoldDirector& other)
    : Corvel::InstanceStack<UIGoldDirector>(other),
      fxRadius(other.fxRadius),
      iconGold(other.iconGold),
      textValue(other.textValue) {}

void UIGoldDirector::awake() {
  if (!textValue) textValue.reset(gameObject().getComponent<engine::Label>());
}

void UIGoldDirector::onEnable() {
  Corvel::InstanceStack<UIGoldDirector>::onEnable();
  refresh();
}

void UIGoldDirector::remapReferences(const engine::ReferenceMap& map) {
  map.remap(iconGold);
  map.remap(textValue);
}

void UIGoldDirector::showValue(std::int64_t value) {
  engine::Label* label = textValue.get();
  if (!label) return;
  std::string why;
  label->setText(Corvel::NumberFormat::formatInteger(value, Corvel::NumberFormat::AMOUNT, why)
                     .value_or(std::to_string(value)));
}

void UIGoldDirector::refresh() { showValue(GoldHelper::gold()); }

void UIGoldDirector::showCollectingFx(engine::Vec3 worldPos, std::int32_t amount,
                                      std::function<void()> onComplete) {
  (void)worldPos;  // where the coins would spring out; the count alone needs no position
  if (SoundManager* sound = SoundManager::instance) sound->playClip(sound->resourceCollectFlying);
  const std::int32_t to = GoldHelper::gold();
  auto value = std::make_shared<float>(static_cast<float>(to - amount));
  showValue(to - amount);
  engine::Handle<UIGoldDirector> self(this);
  engine::tweenFloat([value] { return *value; },
                     [value, self](float v) {
                       *value = v;
                       if (UIGoldDirector* director = self.get())
                         director->showValue(static_cast<std::int64_t>(std::trunc(v)));
                     },
                     static_cast<float>(to), NUM_ICONS * ICON_INTERVAL)
      .setDelay(COLLECT_FX_DURATION)
      .setLink(gameObject())
      .onComplete([self, onComplete = std::move(onComplete)] {
        if (UIGoldDirector* director = self.get()) director->refreshAll();
        if (onComplete) onComplete();
      });
}
