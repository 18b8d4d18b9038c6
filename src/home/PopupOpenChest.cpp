/*
 * Plays one chest opening from setup to the Closed action. setupChest places the chest and has
 * setupRewardUI lay out the cards; showUpRewards, called by the chest's event or by the timeout in
 * update, then builds a tween sequence that sends the cards out in turn and ends in
 * fadeInButtonBack. The active state of the button group is the gate for the close button, the
 * back key and Enter. The flight empties listItem, while cards keeps its handles until the popup
 * has closed or is set up again. Callbacks hold handles because the popup, a card or the chest may
 * be gone when they run.
 */
#include "home/PopupOpenChest.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/ChestOpenAnimator.h"
#include "shell/art/IconAtlas.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupKit.h"
#include "shell/util/TransformX.h"

namespace {

using engine::Color;
using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};
// Four cards with three gaps take 4 x 240 + 3 x 14 = 1002 units, which fits the 1020 wide rows and
// agrees with ONE_ROW_LIMIT.
constexpr Vec2 kCardSize{240, 420};
constexpr float kCardSpacing = 14;

// Gives nullptr for a null pointer as well as for a transform of another type, so callers need
// just one test.
engine::RectTransform* rectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// The card template: the flying part holds a frame, the picture, the owned count and the cards
// of this chest.
engine::GameObject& cardTemplate(engine::Transform& parent) {
  engine::GameObject& root =
      engine::UiFactory::createObject(parent, "prefabItem", kMiddle, {0, 0}, kCardSize);
  // The row's layout group takes the card's width and height from this element.
  auto& element = root.addComponent<engine::LayoutElement>();
  element.preferredWidth = kCardSize.x;
  element.preferredHeight = kCardSize.y;
  // The visible card is a child of the slot that the layout places, so it can move on its own
  // while the slot keeps its place in the row.
  engine::GameObject& box =
      engine::UiFactory::createObject(root.transform(), "container", kMiddle, {0, 0}, kCardSize);
  engine::Transform& c = box.transform();
  engine::PanelStyle frame = engine::UiSkin::card();
  frame.fill = Color::hex(0x2b1a3d);
  frame.fillTop = Color::hex(0x4a3470);
  frame.border = Color::hex(0xfff3d6);
  frame.borderWidth = 6;
  frame.radius = 22;
  engine::Panel& back = engine::WidgetKit::panel(c, "bg", frame, {kMiddle, {0, 0}, kCardSize});
  back.raycastTarget = false;
  // Copying the frame keeps border width and radius equal, so the gold panel covers the plain one
  // exactly; only the colours differ.
  engine::PanelStyle gold = frame;
  gold.fill = Color::hex(0xe08a00);
  gold.fillTop = Color::hex(0xffd34d);
  gold.border = Color::hex(0xfff3d6);
  engine::Panel& unlocked = engine::WidgetKit::panel(c, "bgUnlocked", gold, {kMiddle, {0, 0}, kCardSize});
  unlocked.raycastTarget = false;
  // 14 units smaller than the card leaves 7 on each side, so the picture stays inside the 6 wide
  // border.
  engine::GameObject& holder = engine::UiFactory::createObject(c, "previewHolder", kMiddle, {0, 0},
                                                               {kCardSize.x - 14, kCardSize.y - 14});

  engine::GameObject& owned =
      engine::UiFactory::createObject(c, "groupOwnedCard", kMiddle, {0, -172}, {212, 52});
  // The group gives the pill and its text one common alpha.
  auto& group = owned.addComponent<engine::CanvasGroup>();
  engine::Panel& pill = engine::WidgetKit::panel(owned.transform(), "pill", engine::UiSkin::pill(),
                                                 {kMiddle, {0, 0}, {212, 52}});
  pill.raycastTarget = false;
  engine::TextStyle ownedStyle = engine::UiSkin::caption(32);
  // A long count shrinks from size 32 down to 20 at the least to stay within the label.
  ownedStyle.shrinkToFit = true;
  ownedStyle.minSize = 20;
  engine::Label& ownedText = engine::WidgetKit::label(owned.transform(), "textOwnedCards", "", ownedStyle,
                                                      {kMiddle, {0, 2}, {200, 46}});

  engine::TextStyle cardsStyle = engine::UiSkin::caption(64);
  cardsStyle.outlineColor = Color::hex(0x2b1a3d);
  cardsStyle.outlineWidth = 5;
  engine::Label& cards =
      engine::WidgetKit::label(c, "textRewardCards", "", cardsStyle, {kMiddle, {56, -104}, {130, 80}});

  auto& card = root.addComponent<ILvHeroCard>();
  card.bgUnlocked.reset(&unlocked.gameObject());
  card.textOwnedCards.reset(&ownedText);
  card.textRewardCards.reset(&cards);
  card.previewHolder.reset(&holder.transform());
  card.groupOwnedCard.reset(&group);
  card.container.reset(&c);
  // The template stays inactive so that it never shows itself; setupRewardUI has to activate each
  // copy.
  root.setActive(false);
  return root;
}

// Builds a row that centres its cards whatever their number: two cards stand 127 units left and
// right of the middle, (240 + 14) / 2.
engine::Transform& row(engine::Transform& parent, const std::string& name, float y) {
  engine::GameObject& go =
      engine::UiFactory::createObject(parent, name, kMiddle, {0, y}, {1020, kCardSize.y});
  auto& layout = go.addComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = kCardSpacing;
  layout.childAlignment = engine::ChildAlignment::MiddleCenter;
  return go.transform();
}

}  // namespace

// Copies what the template configures. The state of an opening (chest, rewards, card lists,
// sequence, timer, flags) starts at its defaults in the copy. A new reference field belongs here
// and in remapReferences.
PopupOpenChest::PopupOpenChest(const PopupOpenChest& other)
    : Popup(other),
      buttonBack(other.buttonBack),
      buttonClose(other.buttonClose),
      gridLayout1(other.gridLayout1),
      gridLayout2(other.gridLayout2),
      chestHolder(other.chestHolder),
      textTitle(other.textTitle),
      prefabItem(other.prefabItem) {}

void PopupOpenChest::awake() {
  if (engine::Button* b = buttonClose.get()) {
    engine::Handle<PopupOpenChest> self(this);
    // Checks the gate again at the click, so a click counts only while the button group is active.
    b->onClick.addListener([self] {
      if (PopupOpenChest* p = self.get(); p && p->isButtonBackShown()) p->Close();
    });
  }
}

std::size_t PopupOpenChest::firstRowCount(std::size_t size) {
  // The second row takes the rest: 5 cards split into 2 and 3, 7 into 4 and 3. Halves go to even
  // because that is nearbyint's behaviour in the default rounding mode; std::round would put 3 of
  // 5 in the first row.
  if (size <= ONE_ROW_LIMIT) return size;
  // Half, rounded to the nearest whole number with halves to even: 5 gives 2, 6 gives 3, 7 gives 4.
  return static_cast<std::size_t>(std::nearbyint(static_cast<double>(size) * 0.5));
}

void PopupOpenChest::setupGoldenChest(std::vector<HeroCardReward> rewards) {
  setupChest(ChestKind::Golden, std::move(rewards));
}

void PopupOpenChest::setupLegendaryChest(std::vector<HeroCardReward> rewards) {
  setupChest(ChestKind::Legendary, std::move(rewards));
}

// Both chest kinds come through here; they differ in title and prefab. The earlier sequence is
// killed first, since its callbacks would otherwise take cards from the new listItem.
void PopupOpenChest::setupChest(ChestKind kind, std::vector<HeroCardReward> rewards) {
  // A popup reopened before its last opening had closed starts clean.
  if (showing_.isActive()) showing_.kill();
  if (engine::GameObject* old = currentChest.get()) world()->destroy(*old);
  currentChest.reset();
  if (engine::Label* l = textTitle.get())
    l->text = kind == ChestKind::Golden ? "GOLDEN CHEST" : "LEGENDARY CHEST";
  const engine::GameObject* prefab = kind == ChestKind::Golden
                                         ? ResourceLoader::getPrefabOpenGoldenChest()
                                         : ResourceLoader::getPrefabOpenLegendaryChest();
  // Without a prefab or a holder there is no chest and so no event; the timeout in update then
  // brings out the cards.
  if (prefab && chestHolder) {
    engine::GameObject& chest = world()->instantiate(*prefab, chestHolder.get());
    currentChest.reset(&chest);
    if (auto* animator = chest.getComponent<ChestOpenAnimator>()) {
      engine::Handle<PopupOpenChest> self(this);
      animator->chestOpenEvent = [self] {
        if (PopupOpenChest* p = self.get()) p->showUpRewards();
      };
    }
  }
  // The rewards must be stored before setupRewardUI reads them, and both flags reset so that the
  // new opening can fly its cards and time out afresh.
  listReward = std::move(rewards);
  shownUp_ = false;
  sinceSetup_ = 0;
  waiting_ = true;
  setupRewardUI();
}

void PopupOpenChest::setupRewardUI() {
  // Hiding the group also shuts the gate: until fadeInButtonBack activates it again, the close
  // button, the back key and Enter do not close the popup.
  if (engine::CanvasGroup* g = buttonBack.get()) {
    g->alpha = 0;
    g->gameObject().setActive(false);
  }
  engine::Transform* row1 = gridLayout1.get();
  engine::Transform* row2 = gridLayout2.get();
  if (row1) Corvel::TransformX::clearAllChildren(*row1);
  if (row2) Corvel::TransformX::clearAllChildren(*row2);
  // The rows draw in front of the chest.
  if (row1)
    if (engine::Transform* rows = row1->parent()) rows->setAsLastSibling();
  const std::size_t size = listReward.size();
  const std::size_t first = firstRowCount(size);
  // The second row is switched off when the first holds everything. With 4 cards the first row
  // stands at ONE_ROW_Y = 250; with 6 the rows stand at 470 and 24, which leaves 446 - 420 = 26
  // units between them.
  if (row2) row2->gameObject().setActive(size > first);
  // A single row stands in the middle of the room above the chest.
  if (auto* r1 = rectOf(row1)) r1->setAnchoredPosition({0, size > first ? TWO_ROWS_FIRST_Y : ONE_ROW_Y});
  // The old cards went with the rows' children, so their handles are dropped before the template
  // is checked; a popup without a template ends up with empty lists.
  listItem.clear();
  cards.clear();
  const engine::GameObject* prefab = prefabItem.get();
  if (!prefab) return;
  for (std::size_t i = 0; i < size; ++i) {
    engine::Transform* under = i < first ? row1 : row2;
    if (!under) continue;
    engine::GameObject& item = world()->instantiate(*prefab, under);
    item.setActive(true);
    ILvHeroCard* card = item.getComponent<ILvHeroCard>();
    if (!card) continue;
    card->setData(listReward[i]);
    // Both lists start out equal. showUpRewards takes cards from the front of listItem, while
    // cards stays whole.
    listItem.emplace_back(card);
    cards.emplace_back(card);
  }
}

void PopupOpenChest::showUpRewards() {
  // The chest's event and the timeout can both arrive; the first one wins, so a late event cannot
  // start a second flight.
  if (shownUp_) return;
  shownUp_ = true;
  waiting_ = false;
  // The popup's own position is the fallback start point when the holder has no RectTransform.
  engine::Vec3 from = transform().position();
  engine::Transform* chest = currentChest ? &currentChest->transform() : nullptr;
  if (engine::RectTransform* holder = rectOf(chestHolder.get())) {
    const auto corners = holder->worldCorners();
    // A little above the chest's middle: out of its open lid.
    from = {(corners[0].x + corners[2].x) * 0.5f, corners[0].y + (corners[2].y - corners[0].y) * 0.62f, 0};
  }
  engine::Handle<PopupOpenChest> self(this);
  engine::Handle<engine::Transform> chestHandle(chest);
  showing_ = engine::tweens().sequence();
  for (std::size_t index = 0; index < listItem.size(); ++index) {
    // The steps are counted now, but each takes whatever card is then at the front. Index and
    // queue advance together, so step 2 gets the third card as long as nothing clears the list.
    showing_.appendCallback([self, chestHandle, from, index] {
      PopupOpenChest* p = self.get();
      if (!p || p->listItem.empty()) return;
      engine::Handle<ILvHeroCard> next = p->listItem.front();
      p->listItem.erase(p->listItem.begin());
      if (ILvHeroCard* card = next.get()) card->flyUpFromChest(from, static_cast<int>(index));
      if (engine::Transform* c = chestHandle.get()) {
        // The chest bumps once per card.
        engine::tweens().killTweensOf(c, true);
        // A bump lasts 2 x 0.15 = 0.3 seconds, longer than the 0.25 between cards, so the previous
        // one is still running here. It has to be ended before the scale is read, or each bump
        // would start from an enlarged chest and the growth would add up.
        const float s = c->localScale().x;
        engine::tweens().doScale(*c, s * 1.1f, 0.15f).setLoops(2, engine::LoopType::Yoyo);
      }
    });
    showing_.appendInterval(CARD_INTERVAL);
  }
  // The last card is followed by its own CARD_INTERVAL too: with 4 cards the button comes 4 x 0.25
  // + 1.5 = 2.5 seconds after the start.
  showing_.appendInterval(BUTTON_DELAY);
  showing_.appendCallback([self] {
    if (PopupOpenChest* p = self.get()) p->fadeInButtonBack();
  });
  showing_.setLink(gameObject());
}

void PopupOpenChest::fadeInButtonBack() {
  engine::CanvasGroup* group = buttonBack.get();
  // An active group means the button is already showing. After a timeout the sequence still calls
  // this at its end, and without the test the button would drop to alpha 0 and fade in again.
  if (!group || group->gameObject().activeSelf()) return;
  group->gameObject().setActive(true);
  group->alpha = 0;
  engine::Handle<engine::CanvasGroup> g(group);
  engine::tweens()
      .doFade([g] { return g ? g->alpha : 1.0f; },
              [g](float a) {
                if (engine::CanvasGroup* cg = g.get()) cg->alpha = a;
              },
              1.0f, BUTTON_FADE)
      .setLink(group->gameObject());
}

bool PopupOpenChest::isButtonBackShown() const {
  const engine::CanvasGroup* group = buttonBack.get();
  return group && group->gameObject().activeSelf();
}

bool PopupOpenChest::onBackPress() {
  if (!isButtonBackShown()) return BackPressHandler::BACK_PRESS_DISABLED;
  return Popup::onBackPress();
}

void PopupOpenChest::onPopupAction(PopupAction action) {
  if (action == PopupAction::PreClose) {
    // The chest goes as closing begins, while the cards stay until Closed. The sequence may still
    // run in between; its chest handle is then empty and the bump is skipped.
    if (engine::GameObject* chest = currentChest.get()) world()->destroy(*chest);
    currentChest.reset();
  } else if (action == PopupAction::Closed) {
    if (showing_.isActive()) showing_.kill();
    if (engine::Transform* r = gridLayout1.get()) Corvel::TransformX::clearAllChildren(*r);
    if (engine::Transform* r = gridLayout2.get()) Corvel::TransformX::clearAllChildren(*r);
    listItem.clear();
    cards.clear();
    // Stops the timeout, which would otherwise bring up the button of a closed popup.
    waiting_ = false;
  }
}

bool PopupOpenChest::onTop() const {
  const auto& stack = BackPressHandler::listeners();
  // The stack holds listener pointers, so this is cast to that base before comparing. A popup
  // already closing does not count as on top, which keeps Enter from closing it twice.
  return !stack.empty() && stack.back() == static_cast<const BackPressListener*>(this) && !isClosing();
}

void PopupOpenChest::update() {
  if (waiting_ && !shownUp_) {
    // Unscaled time lets the timeout run out even when the game's time is slowed or stopped.
    sinceSetup_ += world()->clock().unscaledDeltaTime;
    if (sinceSetup_ >= OPEN_TIMEOUT) {
      engine::logLine("PopupOpenChest: the chest did not open; its cards are shown without it");
      showUpRewards();
      // Called directly, so the player need not wait for the end of the sequence. showUpRewards
      // has cleared waiting_, so this branch runs once per setup.
      fadeInButtonBack();
    }
  }
  if (onTop() && isButtonBackShown() && world()->input().keyPressed(engine::Key::Enter)) Close();
}

// Copied handles still point into the object they were copied from; this turns them to the copy's
// own parts. The list matches the copy constructor's.
void PopupOpenChest::remapReferences(const engine::ReferenceMap& map) {
  map.remap(buttonBack);
  map.remap(buttonClose);
  map.remap(gridLayout1);
  map.remap(gridLayout2);
  map.remap(chestHolder);
  map.remap(textTitle);
  map.remap(prefabItem);
}

std::unique_ptr<engine::GameObject> PopupOpenChest::buildTemplate() {
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "GOLDEN CHEST", {1040, 1600}, 0);
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupOpenChest>();
  popup.textTitle.reset(f.title);

  engine::GameObject& stand =
      engine::UiFactory::createObject(w, "chestHolder", kMiddle, {0, -400}, {420, 380});
  popup.chestHolder.reset(&stand.transform());

  engine::GameObject& rows = engine::UiFactory::createObject(w, "rows", kMiddle, {0, 0}, {1020, 1560});
  // The rows start at the two-row heights; setupRewardUI moves the first one when it stands alone.
  popup.gridLayout1.reset(&row(rows.transform(), "gridLayout1", TWO_ROWS_FIRST_Y));
  popup.gridLayout2.reset(&row(rows.transform(), "gridLayout2", TWO_ROWS_SECOND_Y));
  // The card template lives inside the window, so it is part of the popup's own tree and its
  // handle is remapped with the others.
  popup.prefabItem.reset(&cardTemplate(w));

  engine::GameObject& back = engine::UiFactory::createObject(w, "buttonBack", kMiddle, {0, -690}, {560, 150});
  auto& group = back.addComponent<engine::CanvasGroup>();
  popup.buttonBack.reset(&group);
  popup.buttonClose.reset(&PopupKit::button(back.transform(), "buttonClose", engine::ButtonColor::Green,
                                            "CONTINUE", {0, 0}, 520, Icon::Check));
  back.setActive(false);
  // f.root is a member of a local, which a return statement does not move by itself; the
  // unique_ptr needs the explicit move.
  return std::move(f.root);
}
