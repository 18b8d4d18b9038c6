/*
 * Shows one hero on the hero page: its frames, its price or card count, and its picture, grey
 * while the hero is locked. setData fills everything and keeps the hero, so updateUI can refresh
 * from that stored copy. currentItem holds the highlighted item, and setSelected moves the
 * highlight from the previous one. A tap highlights the item, hands its hero to the page's info
 * view and shows a toast if there is a way to unlock it.
 */
#include "home/ILvPageHero.h"

#include "engine/core/World.h"
#include "home/HeroCardPreview.h"
#include "home/HeroInfoView.h"
#include "home/PageViewHero.h"
#include "progress/HeroHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/util/RUtils.h"
#include "shell/util/TransformX.h"

// Copies the references only. The hero and the picture start empty, so a copy needs its own
// setData and makes its own picture.
ILvPageHero::ILvPageHero(const ILvPageHero& other)
    : engine::Component(other),
      frameSelected(other.frameSelected),
      frameUnlocked(other.frameUnlocked),
      markInUse(other.markInUse),
      groupPrice(other.groupPrice),
      itemNumCards(other.itemNumCards),
      itemPriceDiamond(other.itemPriceDiamond),
      textName(other.textName),
      previewHolder(other.previewHolder),
      button(other.button) {}

void ILvPageHero::awake() {
  // The listener holds a handle instead of a bare pointer, so a tap does nothing once the item is
  // gone.
  engine::Handle<ILvPageHero> self(this);
  if (engine::Button* b = button.get())
    b->onClick.addListener([self] {
      if (ILvPageHero* item = self.get()) item->onClick();
    });
}

void ILvPageHero::setData(const HeroInfo& hero) {
  heroInfo = hero;
  const bool unlocked = HeroHelper::isHeroUnlocked(hero);
  if (engine::GameObject* frame = frameUnlocked.get()) frame->setActive(unlocked);
  // Being selected is not enough for the mark; the hero must be unlocked as well.
  if (engine::GameObject* mark = markInUse.get())
    mark->setActive(unlocked && HeroHelper::isSelected(hero.id));
  if (engine::Label* name = textName.get()) name->text = hero.name;
  engine::GameObject* price = groupPrice.get();
  // The price is hidden for unlocked heroes and for styles other than Diamond and Card, so the
  // last branch below handles locked Card heroes only.
  if (unlocked ||
      (hero.pricingStyle != HeroPricingStyle::Diamond && hero.pricingStyle != HeroPricingStyle::Card)) {
    if (price) price->setActive(false);
  } else if (hero.pricingStyle == HeroPricingStyle::Diamond) {
    if (price) price->setActive(true);
    // Both texts sit under the same price group, so each branch switches the other one off.
    if (ItemText* cards = itemNumCards.get()) cards->setActive(false);
    if (ItemText* diamonds = itemPriceDiamond.get()) {
      diamonds->setActive(true);
      // Thousands are grouped: 12500 shows as "12,500".
      diamonds->setText(Corvel::RUtils::FormatString("{0:#,##0}", hero.priceValue));
    }
  } else {
    if (price) price->setActive(true);
    if (ItemText* diamonds = itemPriceDiamond.get()) diamonds->setActive(false);
    if (ItemText* cards = itemNumCards.get()) {
      cards->setActive(true);
      cards->setText(
          Corvel::RUtils::FormatString("{0}/{1}", HeroHelper::getCollectedCards(hero.id), hero.priceValue));
    }
  }
  // The picture is made once per hero; a refresh only changes its grey.
  if (engine::Transform* holder = previewHolder.get(); holder && (pictureOf_ != hero.id || !picture_)) {
    Corvel::TransformX::clearAllChildren(*holder);
    picture_.reset();
    // Recorded even when no prefab is found; picture_ is then empty, which makes the next setData
    // try again.
    pictureOf_ = hero.id;
    if (const engine::GameObject* prefab = ResourceLoader::getPrefabHeroCardPreview(hero.id))
      picture_.reset(&world()->instantiate(*prefab, holder));
  }
  // Set on every call, after the picture exists, so a refresh after unlocking brings the colours
  // back without a new picture.
  if (engine::UiImage* image = pictureImage()) image->greyscale = !unlocked;
  // Highlights the hero in use only while no item is highlighted, so a refresh does not take the
  // highlight from the item the player tapped.
  if (HeroHelper::isSelected(hero.id) && !currentItem) setSelected();
}

void ILvPageHero::updateUI() {
  if (heroInfo) setData(*heroInfo);
}

void ILvPageHero::updateUICurrentItem() {
  if (ILvPageHero* item = currentItem.get()) item->updateUI();
}

void ILvPageHero::setSelected() {
  ILvPageHero* previous = currentItem.get();
  // Needed because the code below turns the new frame on and then the previous one off; for the
  // same item that would leave its frame off.
  if (previous == this) return;
  if (engine::GameObject* frame = frameSelected.get()) frame->setActive(true);
  if (previous)
    if (engine::GameObject* frame = previous->frameSelected.get()) frame->setActive(false);
  currentItem.reset(this);
}

void ILvPageHero::onClick() {
  // An item that has had no setData ignores taps.
  if (!heroInfo) return;
  setSelected();
  if (PageViewHero* page = PageViewHero::instance)
    if (HeroInfoView* view = page->heroInfoView.get()) view->setHeroInfo(*heroInfo);
  const std::string hint = unlockHint(*heroInfo);
  if (!hint.empty())
    if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showToast(hint, 1.5f);
}

// The result is empty for an unlocked hero and for other pricing styles, and onClick then shows no
// toast. A locked Card hero priced at 30 gives "Collect 30 cards from the shop's chests to unlock"
// and the hero's name.
std::string ILvPageHero::unlockHint(const HeroInfo& hero) {
  if (HeroHelper::isHeroUnlocked(hero)) return {};
  switch (hero.pricingStyle) {
    case HeroPricingStyle::Card:
      return Corvel::RUtils::FormatString("Collect {0} cards from the shop's chests to unlock {1}",
                                          hero.priceValue, hero.name);
    case HeroPricingStyle::Diamond:
      return Corvel::RUtils::FormatString("Unlock {0} for {1:#,##0} diamonds", hero.name, hero.priceValue);
    default:
      return {};
  }
}

// Returns null if the picture, its HeroCardPreview or the image is missing, and setData then skips
// the grey.
engine::UiImage* ILvPageHero::pictureImage() const {
  engine::GameObject* picture = picture_.get();
  const HeroCardPreview* card = picture ? picture->getComponent<HeroCardPreview>() : nullptr;
  return card ? card->imagePreview.get() : nullptr;
}

// Covers the same handles as the copy constructor, so a new reference field belongs in both.
// picture_ is absent because a copy starts without one.
void ILvPageHero::remapReferences(const engine::ReferenceMap& map) {
  map.remap(frameSelected);
  map.remap(frameUnlocked);
  map.remap(markInUse);
  map.remap(groupPrice);
  map.remap(itemNumCards);
  map.remap(itemPriceDiamond);
  map.remap(textName);
  map.remap(previewHolder);
  map.remap(button);
}
