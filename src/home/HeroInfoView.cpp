/*
 * Shows one hero at a time and carries out what its buttons offer. setHeroInfo() stores a copy of
 * the hero, lets refresh() set texts and buttons, and then replaces the model under the holder;
 * refresh() alone can be called again when progress changes. Selecting and buying write to the
 * progress helpers first, then update the buttons and the hero grid, and end in playAttack(). The
 * one pending return to idle is kept in idling_, and whatever gives the model a new pose stops it
 * first.
 */
#include "home/HeroInfoView.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "home/ILvPageHero.h"
#include "home/MainUIPanel.h"
#include "home/PageViewHero.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/util/RUtils.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"

namespace {

// Walks the whole subtree, so that no part of a model is left outside the layer kept for the
// preview camera.
void putOnLayer(engine::Transform& t, int layer) {
  t.gameObject().setLayer(layer);
  for (int i = 0; i < t.childCount(); ++i) putOnLayer(*t.child(i), layer);
}

void bindButton(const engine::Handle<ButtonText>& text, HeroInfoView& view, void (HeroInfoView::*handler)()) {
  if (ButtonText* t = text.get()) StageUiKit::bind(t->button, view, handler);
}

}  // namespace

// The hero, the model, the pending sequence and the shot target are left out, so a copy never
// drives or destroys the model of the view it was copied from.
HeroInfoView::HeroInfoView(const HeroInfoView& other)
    : engine::Component(other),
      buttonSelectNode(other.buttonSelectNode),
      buttonUnlockDiamond(other.buttonUnlockDiamond),
      buttonCollectCard(other.buttonCollectCard),
      textHeroName(other.textHeroName),
      itemTalentGold(other.itemTalentGold),
      itemTalentDuration(other.itemTalentDuration),
      heroPreviewHolder(other.heroPreviewHolder),
      heroActionButtons(other.heroActionButtons) {}

void HeroInfoView::awake() {
  if (ButtonTextNode* select = buttonSelectNode.get())
    bindButton(select->buttonPositive, *this, &HeroInfoView::onClickButtonSelect);
  bindButton(buttonUnlockDiamond, *this, &HeroInfoView::onClickButtonUnlockWithDiamond);
  bindButton(buttonCollectCard, *this, &HeroInfoView::onClickButtonGetCards);
  // The first action button holds the sword, the second the bow.
  void (HeroInfoView::*weapons[])() = {&HeroInfoView::onClickButtonSword, &HeroInfoView::onClickButtonBow};
  // The limit of 2 is the length of weapons. Further buttons would still follow the lock state in
  // refresh(), but get no handler here.
  for (std::size_t i = 0; i < heroActionButtons.size() && i < 2; ++i)
    if (ButtonTextNode* node = heroActionButtons[i].get())
      bindButton(node->buttonPositive, *this, weapons[i]);
}

void HeroInfoView::setHeroInfo(const HeroInfo& hero) {
  heroInfo = hero;
  refresh();
  // The pending idle looks up currentHeroModel only when it wakes, so left running it would reach
  // the new hero's model and cut into its pose.
  stopSequence(idling_);
  if (HeroModel* old = currentHeroModel.get()) engine::destroy(old->gameObject());
  currentHeroModel.reset();
  if (engine::Transform* holder = heroPreviewHolder.get()) {
    if (const engine::GameObject* prefab = ResourceLoader::getPrefabHeroModel(hero.id)) {
      engine::GameObject& model = world()->instantiate(*prefab, holder);
      putOnLayer(model.transform(), PREVIEW_LAYER);
      currentHeroModel.reset(model.getComponent<HeroModel>());
      // A model without its component could never be replaced by the next hero's: it goes at once.
      if (!currentHeroModel) {
        engine::logLine("HeroInfoView: the model at " + ResourceLoader::pathHeroModel(hero.id) +
                        " has no HeroModel");
        engine::destroy(model);
      }
    }
  }
  if (HeroModel* model = currentHeroModel.get()) model->useWeapon(WeaponType::Sword);
  resetPreviewRotation();
}

void HeroInfoView::refresh() {
  if (!heroInfo) return;
  const HeroInfo& hero = *heroInfo;
  if (engine::Label* name = textHeroName.get()) name->text = hero.name;
  // Both lines are hidden first and shown again per talent, so a hero without one of them does not
  // keep the line of the hero shown before.
  if (ItemText* gold = itemTalentGold.get()) gold->setActive(false);
  if (ItemText* duration = itemTalentDuration.get()) duration->setActive(false);
  for (const HeroTalent& talent : hero.talents) {
    // Any talent other than Gold goes to the duration line. If two talents share a line, the later
    // one in the list is what stays visible.
    ItemText* line = talent.talentId == TalentId::Gold ? itemTalentGold.get() : itemTalentDuration.get();
    if (!line) continue;
    line->setActive(true);
    line->setText(Corvel::RUtils::FormatString(
        talent.talentId == TalentId::Gold ? "Gold +{0}%" : "Duration +{0}s", talent.value));
  }
  centreTalentLines();
  const bool unlocked = HeroHelper::isHeroUnlocked(hero);
  for (const auto& node : heroActionButtons)
    if (ButtonTextNode* n = node.get()) n->setPositive(unlocked);
  ButtonText* diamond = buttonUnlockDiamond.get();
  ButtonText* cards = buttonCollectCard.get();
  // An unlocked hero needs only the select node: positive to choose it, negative when it is
  // already in use. Both ways of getting the hero are hidden.
  if (unlocked) {
    if (ButtonTextNode* select = buttonSelectNode.get())
      select->setPositive(!HeroHelper::isSelected(hero.id));
    if (diamond) diamond->setActive(false);
    if (cards) cards->setActive(false);
    return;
  }
  // A locked hero cannot be selected, so that node is hidden and the pricing style decides which
  // of the other two buttons appears.
  if (ButtonTextNode* select = buttonSelectNode.get()) select->setInactive();
  if (hero.pricingStyle == HeroPricingStyle::Diamond) {
    if (diamond) {
      diamond->setActive(true);
      // The price is grouped by thousands: 12500 reads "12,500".
      diamond->setText(Corvel::RUtils::FormatString("{0:#,##0}", hero.priceValue));
    }
    if (cards) cards->setActive(false);
  } else if (hero.pricingStyle == HeroPricingStyle::Card) {
    if (cards) {
      cards->setActive(true);
      cards->setText(
          Corvel::RUtils::FormatString("{0}/{1}", HeroHelper::getCollectedCards(hero.id), hero.priceValue));
    }
    if (diamond) diamond->setActive(false);
  }
}

// Depends on which lines are active, so refresh() calls it after showing and hiding them. With
// both active they stand at x -190 and 190; otherwise x is 0. The height from the layout is kept.
void HeroInfoView::centreTalentLines() {
  ItemText* gold = itemTalentGold.get();
  ItemText* duration = itemTalentDuration.get();
  const bool both = gold && duration && gold->activeSelf() && duration->activeSelf();
  // Two lines stand side by side; one alone stands in the middle.
  auto place = [](ItemText* line, float x) {
    auto* rect = line ? dynamic_cast<engine::RectTransform*>(&line->transform()) : nullptr;
    if (rect) rect->setAnchoredPosition({x, rect->anchoredPosition().y});
  };
  place(gold, both ? -TALENT_SPREAD : 0);
  place(duration, both ? TALENT_SPREAD : 0);
}

void HeroInfoView::resetPreviewRotation() {
  // The holder is reset and not the model, because dragging turns the holder, which outlives each
  // model placed under it.
  if (engine::Transform* holder = heroPreviewHolder.get()) holder->setLocalRotation(engine::Quat::identity());
}

void HeroInfoView::useWeapon(WeaponType weapon) {
  // Without this, the return to idle left over from an attack could interrupt the pose of the
  // weapon just chosen.
  stopSequence(idling_);
  if (HeroModel* model = currentHeroModel.get()) model->useWeapon(weapon);
}

void HeroInfoView::onClickButtonSword() { useWeapon(WeaponType::Sword); }

void HeroInfoView::onClickButtonBow() { useWeapon(WeaponType::Bow); }

void HeroInfoView::onClickButtonSelect() {
  // Checked again here because the handler is public and can be called without the button being
  // shown.
  if (!heroInfo || !HeroHelper::isHeroUnlocked(*heroInfo)) return;
  if (ButtonTextNode* select = buttonSelectNode.get()) select->setPositive(false);
  // Stored before the grid is refreshed, so that the grid finds the new choice.
  HeroHelper::setSelected(heroInfo->id);
  // The mark of the hero in use moves to this hero's item.
  if (PageViewHero* page = PageViewHero::instance) page->refreshGrid();
  playAttack();
}

void HeroInfoView::onClickButtonGetCards() {
  if (MainUIPanel* panel = MainUIPanel::instance) panel->showShopChest();
}

void HeroInfoView::onClickButtonUnlockWithDiamond() {
  if (!heroInfo || heroInfo->pricingStyle != HeroPricingStyle::Diamond) return;
  // Bought already: nothing more to pay.
  if (HeroHelper::isHeroUnlocked(*heroInfo)) return;
  // A balance equal to the price is enough: 500 diamonds buy a hero priced 500 and leave 0.
  if (DiamondHelper::diamonds() < heroInfo->priceValue) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showToast("Not enough diamonds", 1.5f);
    return;
  }
  // The negative amount takes the price off the balance; the counters are refreshed afterwards so
  // that they show what is left.
  DiamondHelper::update(-heroInfo->priceValue);
  if (UIDiamondDirector* counter = UIDiamondDirector::instance()) counter->refreshAll();
  HeroHelper::setUnlocked(heroInfo->id);
  HeroHelper::setSelected(heroInfo->id);
  // From here the buttons are set by hand to the state of an unlocked hero in use. The card button
  // needs no change, since refresh() already hid it for a diamond-priced hero.
  if (ButtonTextNode* select = buttonSelectNode.get()) select->setPositive(false);
  if (ButtonText* diamond = buttonUnlockDiamond.get()) diamond->setActive(false);
  // The weapon buttons are the bought hero's to use at once.
  for (const auto& node : heroActionButtons)
    if (ButtonTextNode* n = node.get()) n->setPositive(true);
  ILvPageHero::updateUICurrentItem();
  if (PageViewHero* page = PageViewHero::instance) page->refreshGrid();
  playAttack();
}

// Follows the same cases as the buttons in refresh(), so a single trigger does what the visible
// button would. For an unlocked hero that is already in use it does nothing.
void HeroInfoView::onPrimaryAction() {
  if (!heroInfo) return;
  if (HeroHelper::isHeroUnlocked(*heroInfo)) {
    if (!HeroHelper::isSelected(heroInfo->id)) onClickButtonSelect();
  } else if (heroInfo->pricingStyle == HeroPricingStyle::Diamond) {
    onClickButtonUnlockWithDiamond();
  } else if (heroInfo->pricingStyle == HeroPricingStyle::Card) {
    onClickButtonGetCards();
  }
}

void HeroInfoView::playAttack() {
  HeroModel* model = currentHeroModel.get();
  if (!model) return;
  // An earlier attack may still have its return to idle pending, which would end this one too
  // soon.
  stopSequence(idling_);
  if (model->shownWeapon() == WeaponType::Bow) {
    // The arrow needs something to fly at: a mark a little in front of the model.
    if (!shotTarget_) {
      // The mark is made once and reused for later shots. It goes under the holder's parent, not
      // the holder, so it neither turns with the dragged holder nor goes away with a replaced
      // model.
      engine::Transform* holder = heroPreviewHolder.get();
      engine::GameObject& target =
          world()->createObject("previewShotTarget", holder ? holder->parent() : nullptr);
      shotTarget_.reset(&target);
    }
    const engine::Vec3 forward = model->transform().forward();
    // Placed anew for each shot, as the model may have been turned: a model at the origin facing
    // (0, 0, 1) gets its mark at (0, 0, 30).
    shotTarget_->transform().setPosition(model->transform().position() + forward * 30.0f);
    model->shootArrowToEnemy(*shotTarget_, forward, nullptr, nullptr);
  } else {
    model->playAnimationAttackSword(nullptr);
  }
  // The handle is kept so that a new weapon, attack or hero can cancel the wait.
  idling_ = startSequence(idleAfter(ATTACK_HOLD));
}

engine::Sequence HeroInfoView::idleAfter(float delay) {
  co_await engine::waitSeconds(delay);
  // Looked up after the wait and not before, because the model may have been destroyed meanwhile;
  // in that case nothing is played.
  if (HeroModel* model = currentHeroModel.get()) model->playAnimationIdle();
}

// Covers the same handles that the copy constructor takes over. The model and the shot target are
// absent because a copy starts without them.
void HeroInfoView::remapReferences(const engine::ReferenceMap& map) {
  map.remap(buttonSelectNode);
  map.remap(buttonUnlockDiamond);
  map.remap(buttonCollectCard);
  map.remap(textHeroName);
  map.remap(itemTalentGold);
  map.remap(itemTalentDuration);
  map.remap(heroPreviewHolder);
  for (auto& node : heroActionButtons) map.remap(node);
}
