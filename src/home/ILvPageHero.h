#pragma once
// One hero of the hero page's grid: the hero's card picture (grey while the hero is locked), its
// price in diamonds or its card progress while locked, the frame of an unlocked hero, the mark of
// the hero in use, and the highlight of the item whose hero the info view shows. A tap shows the
// hero in the info view; a locked hero's item also says how to unlock it.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "progress/HeroInfo.h"
#include "shell/popups/ItemText.h"

/// A hero page grid item.
class ILvPageHero : public engine::Component {
  ENGINE_COMPONENT(ILvPageHero)
 public:
  ILvPageHero() = default;
  /// Copies the references; the copy shows no hero yet.
  ILvPageHero(const ILvPageHero& other);

  /// Highlight of the item whose hero the info view shows.
  engine::Handle<engine::GameObject> frameSelected;
  /// Frame of an unlocked hero.
  engine::Handle<engine::GameObject> frameUnlocked;
  /// The mark of the hero in use (the selected one).
  engine::Handle<engine::GameObject> markInUse;
  /// Price area of a locked hero.
  engine::Handle<engine::GameObject> groupPrice;
  /// Card progress of a card-priced hero.
  engine::Handle<ItemText> itemNumCards;
  /// Diamond price of a diamond-priced hero.
  engine::Handle<ItemText> itemPriceDiamond;
  /// The hero's name.
  engine::Handle<engine::Label> textName;
  /// Parent of the card picture.
  engine::Handle<engine::Transform> previewHolder;
  /// The item's tap area.
  engine::Handle<engine::Button> button;
  /// The highlighted item; an item that no longer exists counts as none.
  static inline engine::Handle<ILvPageHero> currentItem;
  /// The item's hero (none before setData).
  std::optional<HeroInfo> heroInfo;

  /// Shows `hero`: its lock state, price or card progress, picture and marks.
  void setData(const HeroInfo& hero);
  /// setData() again with the item's own hero.
  void updateUI();
  /// updateUI() on the highlighted item, when there is one.
  static void updateUICurrentItem();
  /// Highlights this item (and no other).
  void setSelected();
  /// A tap: highlights this item and shows its hero in the info view; a locked hero's item also
  /// says how to unlock it.
  void onClick();
  /// The card picture's image that goes grey while the hero is locked, or nullptr.
  engine::UiImage* pictureImage() const;
  /// What a locked hero's item says when tapped ("Collect 30 cards ..." or the diamond price);
  /// empty for an unlocked hero.
  static std::string unlockHint(const HeroInfo& hero);

 protected:
  /// Binds the tap area.
  void awake() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Handle<engine::GameObject> picture_;
  std::string pictureOf_;
};
