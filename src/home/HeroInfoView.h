#pragma once
// The upper part of the hero page: the name and talents of the hero last tapped, its model turning
// in an interface image, the sword and bow buttons that change the weapon it holds, and one of three
// buttons: select (or "in use"), buy with diamonds, or get cards in the shop. The model idles; when
// its hero is selected (or bought) it plays the attack of the weapon it holds, with its sound.

#include <optional>
#include <vector>

#include "cast/heroes/HeroModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "progress/HeroInfo.h"
#include "shell/popups/ButtonText.h"
#include "shell/popups/ButtonTextNode.h"
#include "shell/popups/ItemText.h"

/// The hero page's info view.
class HeroInfoView : public engine::Component {
  ENGINE_COMPONENT(HeroInfoView)
 public:
  HeroInfoView() = default;
  /// Copies the references; the copy shows no hero yet.
  HeroInfoView(const HeroInfoView& other);

  /// The layer the preview models are drawn on, seen only by the preview camera.
  static constexpr int PREVIEW_LAYER = 9;
  /// How far either side of the middle the two talent lines stand.
  static constexpr float TALENT_SPREAD = 190.0f;
  /// Seconds of game time an attack plays before the model idles again.
  static constexpr float ATTACK_HOLD = 1.2f;

  /// Select: positive to select this hero, negative when it is the one in use.
  engine::Handle<ButtonTextNode> buttonSelectNode;
  /// Buys a diamond-priced hero; its label is the price.
  engine::Handle<ButtonText> buttonUnlockDiamond;
  /// Goes to get cards for a card-priced hero; its label is the card progress.
  engine::Handle<ButtonText> buttonCollectCard;
  /// The hero's name.
  engine::Handle<engine::Label> textHeroName;
  /// The gold talent line.
  engine::Handle<ItemText> itemTalentGold;
  /// The duration talent line.
  engine::Handle<ItemText> itemTalentDuration;
  /// Parent of the hero model; turned by dragging.
  engine::Handle<engine::Transform> heroPreviewHolder;
  /// Buttons usable only for an unlocked hero (positive when unlocked, greyed when locked): the
  /// sword and the bow.
  std::vector<engine::Handle<ButtonTextNode>> heroActionButtons;
  /// The hero shown (none before the first setHeroInfo).
  std::optional<HeroInfo> heroInfo;
  /// The model shown, or none.
  engine::Handle<HeroModel> currentHeroModel;

  /// Shows `hero`: name, talents, buttons in their forms and a new model holding the sword.
  void setHeroInfo(const HeroInfo& hero);
  /// Shows the same hero again with the latest card count and lock state (none shown: nothing).
  void refresh();
  /// The model holder's turn back to none.
  void resetPreviewRotation();
  /// The preview holds the sword.
  void onClickButtonSword();
  /// The preview holds the bow.
  void onClickButtonBow();
  /// Selects the shown hero (stored at once) and plays its attack.
  void onClickButtonSelect();
  /// To the shop's chests.
  void onClickButtonGetCards();
  /// Buys the shown diamond-priced hero, or says that the diamonds are too few.
  void onClickButtonUnlockWithDiamond();
  /// The primary action of the shown hero: select, buy or get cards, as its buttons offer.
  void onPrimaryAction();
  /// The model plays the attack of the weapon it holds, with its sound, then idles again.
  void playAttack();

 protected:
  /// Binds the buttons.
  void awake() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void useWeapon(WeaponType weapon);
  void centreTalentLines();
  engine::Sequence idleAfter(float delay);

  engine::SequenceHandle idling_;
  engine::Handle<engine::GameObject> shotTarget_;
};
