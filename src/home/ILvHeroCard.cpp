/*
 * Fills one card of a chest's result and plays its flight from the chest to its slot. setData
 * writes the texts and puts the card in its hidden starting state, so it has to run before
 * flyUpFromChest. The flight is a timed sequence: out of the chest, a pause in the air, down to
 * the slot, then the reward count and the owned count fade in, and the end of that last fade sets
 * arrived_. The callbacks hold handles and check them, so a card that has gone is skipped.
 */
#include "home/ILvHeroCard.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "progress/HeroHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/util/RUtils.h"

void ILvHeroCard::setData(const HeroCardReward& reward) {
  arrived_ = false;
  const bool unlocked = HeroHelper::isHeroUnlocked(reward.heroInfo);
  if (engine::GameObject* bg = bgUnlocked.get()) bg->setActive(unlocked);
  if (engine::Label* l = textOwnedCards.get())
    l->text = unlocked
                  ? std::string(UNLOCKED)
                  : Corvel::RUtils::FormatString("{0}/{1}", HeroHelper::getCollectedCards(reward.heroInfo.id),
                                                 reward.heroInfo.priceValue);
  if (engine::Label* l = textRewardCards.get()) {
    l->text = Corvel::RUtils::FormatString("x{0}", reward.numCards);
    // Only the alpha is cleared; the flight later fades it from this value up to 1.
    l->color.a = 0;
  }
  if (engine::Transform* holder = previewHolder.get())
    if (const engine::GameObject* prefab = ResourceLoader::getPrefabHeroCardPreview(reward.heroInfo.id))
      world()->instantiate(*prefab, holder);
  // Only the flying part is switched off, not the card's own object, so the sequence can be linked
  // to the card.
  if (engine::Transform* c = container.get()) c->gameObject().setActive(false);
  if (engine::CanvasGroup* g = groupOwnedCard.get()) g->alpha = 0;
}

void ILvHeroCard::flyUpFromChest(engine::Vec3 fromPos, int index) {
  engine::Transform* c = container.get();
  // Without a container nothing flies and hasArrived() stays false.
  if (!c) return;
  c->gameObject().setActive(true);
  c->setPosition({fromPos.x, fromPos.y, 0});
  // Read back after the world position is set, so the offset below is in the slot's local units.
  const engine::Vec3 start = c->localPosition();
  // Index 0 moves by (-90, 520), index 1 by (-30, 534) and index 2 by (30, 548).
  const float i = static_cast<float>(index);
  engine::TweenManager& tw = engine::tweens();
  // Out of the chest: up and a little to the right, turning once, growing from half size.
  tw.doLocalMove(*c, start + engine::Vec3{60 * i - 90, 520 + 14 * i, 0}, FLY_OUT);
  tw.doLocalRotate(*c, {0, 360, 0}, FLY_OUT, engine::RotateMode::LocalAxisAdd);
  c->setLocalScale({0.5f, 0.5f, 0.5f});
  tw.doScale(*c, 1.4f, FLY_OUT);

  engine::Handle<ILvHeroCard> self(this);
  engine::TweenSequence seq = tw.sequence();
  // The sequence runs beside the outward flight, so these 1.5 seconds include its 0.4 and leave
  // about 1.1 of hanging.
  seq.appendInterval(HANG);
  seq.appendCallback([self] {
    ILvHeroCard* card = self.get();
    engine::Transform* box = card ? card->container.get() : nullptr;
    if (!box) return;
    engine::tweens().doScale(*box, 1.0f, TO_SLOT);
    // Local zero is the slot itself, as the container is a child placed within it.
    engine::tweens().doLocalMove(*box, {0, 0, 0}, TO_SLOT);
  });
  // Covers the 0.5 seconds to the slot and a rest of 0.3, so the reward count appears about 2.3
  // seconds after the start.
  seq.appendInterval(0.8f);
  seq.appendCallback([self] {
    ILvHeroCard* card = self.get();
    engine::Label* text = card ? card->textRewardCards.get() : nullptr;
    if (!text) return;
    // The fade outlives this callback, so it keeps its own handle; with the label gone the getter
    // reports 1, the end value.
    engine::Handle<engine::Label> label(text);
    text->transform().setLocalScale({2, 2, 1});
    engine::tweens().doScale(text->transform(), 1.0f, 0.3f).setEase(engine::Ease::InSine);
    engine::tweens()
        .doFade([label] { return label ? label->color.a : 1.0f; },
                [label](float a) {
                  if (engine::Label* l = label.get()) l->color.a = a;
                },
                1.0f, 0.3f)
        .setLink(text->gameObject());
  });
  seq.appendInterval(0.5f);
  seq.appendCallback([self] {
    ILvHeroCard* card = self.get();
    engine::CanvasGroup* group = card ? card->groupOwnedCard.get() : nullptr;
    if (!group) return;
    engine::Handle<engine::CanvasGroup> g(group);
    engine::tweens()
        .doFade([g] { return g ? g->alpha : 1.0f; },
                [g](float a) {
                  if (engine::CanvasGroup* cg = g.get()) cg->alpha = a;
                },
                1.0f, 0.5f)
        .onComplete([self] {
          // Reached about 3.3 seconds after the start. Without groupOwnedCard the callback returns
          // earlier and the flag stays false.
          if (ILvHeroCard* done = self.get()) done->arrived_ = true;
        })
        .setLink(group->gameObject());
  });
  seq.setLink(gameObject());
}

void ILvHeroCard::remapReferences(const engine::ReferenceMap& map) {
  map.remap(bgUnlocked);
  map.remap(textOwnedCards);
  map.remap(textRewardCards);
  map.remap(previewHolder);
  map.remap(groupOwnedCard);
  map.remap(container);
}
