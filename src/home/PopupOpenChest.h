#pragma once
// The chest popup: the chest shakes and opens, and the hero cards it gave fly out one after another
// into one or two rows, each then showing its cards and the cards now owned. The cards were rolled
// and stored before the popup opened; the popup only shows them, so closing it early loses nothing.
//
// The close button fades in once every card has flown; if the chest never reports that it is open,
// the cards fly and the button shows after OPEN_TIMEOUT seconds anyway. The back key closes the
// popup once the button shows, and does nothing before. On the desktop Enter closes it too.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "home/ILvHeroCard.h"
#include "progress/HeroCardReward.h"
#include "shell/popups/Popup.h"

/// Which chest is opened.
enum class ChestKind : std::int32_t { Golden = 0, Legendary = 1 };

/// The chest popup.
class PopupOpenChest : public Popup {
  ENGINE_COMPONENT(PopupOpenChest)
 public:
  PopupOpenChest() = default;
  /// Copies the configuration and references.
  PopupOpenChest(const PopupOpenChest& other);

  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupOpenChest";
  /// Seconds between two cards leaving the chest.
  static constexpr float CARD_INTERVAL = 0.25f;
  /// Seconds from the last card leaving to the close button.
  static constexpr float BUTTON_DELAY = 1.5f;
  /// Seconds the close button takes to fade in.
  static constexpr float BUTTON_FADE = 0.2f;
  /// Seconds after the chest appears by which it must have opened; past them the cards fly and
  /// the close button shows without it.
  static constexpr float OPEN_TIMEOUT = 3.0f;
  /// Heights of the rows above the window's middle: both rows, or the one row alone.
  static constexpr float TWO_ROWS_FIRST_Y = 470, TWO_ROWS_SECOND_Y = 24, ONE_ROW_Y = 250;
  /// Most cards in a row.
  static constexpr std::size_t ONE_ROW_LIMIT = 4;

  /// The close button's group; hidden until every card has flown.
  engine::Handle<engine::CanvasGroup> buttonBack;
  /// The close button itself.
  engine::Handle<engine::Button> buttonClose;
  /// First row of cards.
  engine::Handle<engine::Transform> gridLayout1;
  /// Second row of cards.
  engine::Handle<engine::Transform> gridLayout2;
  /// Where the chest stands.
  engine::Handle<engine::Transform> chestHolder;
  /// The title.
  engine::Handle<engine::Label> textTitle;
  /// The card template (inactive).
  engine::Handle<engine::GameObject> prefabItem;
  /// The chest of the current opening.
  engine::Handle<engine::GameObject> currentChest;
  /// The result of the current chest.
  std::vector<HeroCardReward> listReward;
  /// Cards not yet flown out.
  std::vector<engine::Handle<ILvHeroCard>> listItem;
  /// Every card of the current opening, in order.
  std::vector<engine::Handle<ILvHeroCard>> cards;

  /// Shows a golden chest giving `rewards` (already stored).
  void setupGoldenChest(std::vector<HeroCardReward> rewards);
  /// Shows a legendary chest giving `rewards` (already stored).
  void setupLegendaryChest(std::vector<HeroCardReward> rewards);
  /// Number of cards in the first row for `size` cards: all of them up to ONE_ROW_LIMIT, else half,
  /// rounded to the nearest with halves to even.
  static std::size_t firstRowCount(std::size_t size);
  /// Builds the cards, invisible, in their rows.
  void setupRewardUI();
  /// Starts the cards' flight; the chest calls it when it is open (later calls do nothing).
  void showUpRewards();
  /// Shows the close button, fading it in.
  void fadeInButtonBack();
  /// True once the close button shows.
  bool isButtonBackShown() const;
  /// True once the cards have started to fly.
  bool hasShownUp() const { return shownUp_; }
  /// The back key: closes the popup once the close button shows; ignored before.
  bool onBackPress() override;
  /// PreClose: the chest goes; Closed: the cards go.
  void onPopupAction(PopupAction action) override;

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  void awake() override;
  /// The open timeout, and Enter on the desktop.
  void update() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void setupChest(ChestKind kind, std::vector<HeroCardReward> rewards);
  bool onTop() const;

  engine::TweenSequence showing_;
  float sinceSetup_ = 0;
  bool shownUp_ = false;
  bool waiting_ = false;
};
