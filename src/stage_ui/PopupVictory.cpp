/*
 * Runs the chapter-cleared popup: enabling it works out the rewards, pays the diamonds and fills
 * the labels. The gold is only displayed at that point, since the stages have already paid it.
 * diamondReward and goldReward keep the single amounts, and payDouble later adds each of them to
 * the wallets a second time after a rewarded video. buildTemplate and showGainSign depend on each
 * other through the card layout: the amount and its "sign" label must share a parent, and the sign
 * is looked up by name.
 */
#include "stage_ui/PopupVictory.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupKit.h"
#include "shell/util/NumberFormat.h"
#include "stage/GameManager.h"
#include "stage_ui/StageExits.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"

using Corvel::NumberFormat;

namespace {

// Where a reward card's amount starts, and the room its sign takes.
constexpr float kAmountX = 160, kSignWidth = 40;

// Every reward card reads as a gain: an amount whose text carries no sign of its own (the diamonds,
// and the gold once doubled) gets the card's own "+" in front of it.
void showGainSign(engine::Label* amount) {
  // The sign is a sibling of the amount, reached through their shared card. If the label, the
  // card, the sign or the rect is missing, the layout is left as it is.
  if (!amount || !amount->transform().parent()) return;
  engine::Transform* signAt = amount->transform().parent()->find("sign");
  auto* rect = dynamic_cast<engine::RectTransform*>(&amount->transform());
  if (!signAt || !rect) return;
  const bool ownSign = amount->text.starts_with('+');
  signAt->gameObject().setActive(!ownSign);
  // With its own plus the amount starts at 160; otherwise it starts at 160 + 40 * 0.9 = 196, just
  // right of the separate sign at 160. The position is set outright, not shifted, so repeated
  // calls do not push the text further along.
  rect->setAnchoredPosition({ownSign ? kAmountX : kAmountX + kSignWidth * 0.9f, rect->anchoredPosition().y});
}

}  // namespace

// The two reward amounts are left out of the list, so a copy starts with both at 0 until updateUI
// computes them.
PopupVictory::PopupVictory(const PopupVictory& other)
    : Popup(other),
      textChapterIndex(other.textChapterIndex),
      buttonX2(other.buttonX2),
      textGoldReward(other.textGoldReward),
      textDiamondReward(other.textDiamondReward),
      buttonNextChapter(other.buttonNextChapter),
      buttonHome(other.buttonHome) {}

void PopupVictory::awake() {
  // The double button is a node with two forms, and only the positive one gets a click handler.
  if (ButtonTextNode* x2 = buttonX2.get())
    if (ButtonText* positive = x2->buttonPositive.get())
      StageUiKit::bind(positive->button, *this, &PopupVictory::onClickButtonX2);
  StageUiKit::bind(buttonNextChapter, *this, &PopupVictory::onClickButtonNextChapter);
  StageUiKit::bind(buttonHome, *this, &PopupVictory::onClickButtonHome);
}

void PopupVictory::onEnable() {
  Popup::onEnable();
  updateUI();
}

void PopupVictory::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textChapterIndex);
  map.remap(buttonX2);
  map.remap(textGoldReward);
  map.remap(textDiamondReward);
  map.remap(buttonNextChapter);
  map.remap(buttonHome);
}

void PopupVictory::updateUI() {
  const GameManager* manager = GameManager::instance;
  // Dividing drops the stage part: index 1205 gives chapter 12. Without a manager the chapter is
  // 0, and so are both rewards.
  const std::int32_t chapter = manager ? manager->chapterStageIndex() / 100 : 0;
  if (engine::Label* l = textChapterIndex.get()) l->setText(std::to_string(chapter));
  // Chapter 3 gives 30 diamonds; chapter 10 reaches the cap of 100, and chapter 12 still gives
  // 100.
  diamondReward = std::min(chapter * DIAMONDS_PER_CHAPTER, MAX_DIAMONDS);
  goldReward = manager ? manager->chapterGoldReward() : 0;
  if (engine::Label* l = textGoldReward.get())
    l->setText(NumberFormat::format(goldReward, NumberFormat::GAIN));
  // The payment is part of filling the texts, so this method must not be reused as a plain
  // refresh: each call adds the diamonds again.
  DiamondHelper::update(diamondReward);
  if (engine::Label* l = textDiamondReward.get())
    l->setText(NumberFormat::format(diamondReward, NumberFormat::AMOUNT));
  if (ButtonTextNode* x2 = buttonX2.get()) x2->setPositive(Corvel::AdManager::isRewardedAdReady());
  // Both calls come after the texts are set, because the choice of sign depends on the text's
  // first character.
  showGainSign(textGoldReward.get());
  showGainSign(textDiamondReward.get());
}

void PopupVictory::onClickButtonX2() {
  ButtonTextNode* x2 = buttonX2.get();
  // Only the usable form takes the tap; once greyed the reward cannot be doubled again.
  if (!x2 || !x2->isPositive()) return;
  // Greying the button before the video is requested makes a second tap fail the check above while
  // the first request is still pending.
  x2->setPositive(false);
  // The payout happens only if the popup still exists when the video is validated; the handle
  // gives null otherwise.
  engine::Handle<PopupVictory> self(this);
  Corvel::AdManager::showRewardedVideoValidated(
      [self] {
        if (PopupVictory* popup = self.get()) popup->payDouble();
      },
      nullptr);
}

void PopupVictory::payDouble() {
  // The first share is already in the wallets, so adding the same amounts once more doubles the
  // total. For chapter 3 with 250 gold this adds 30 diamonds and 250 gold, while the labels below
  // show 60 and 500.
  DiamondHelper::update(diamondReward);
  GoldHelper::update(goldReward);
  engine::Label* diamonds = textDiamondReward.get();
  engine::Label* gold = textGoldReward.get();
  if (diamonds) diamonds->setText(NumberFormat::format(diamondReward * 2, NumberFormat::AMOUNT));
  if (gold) gold->setText(NumberFormat::format(goldReward * 2, NumberFormat::AMOUNT));
  // The doubled gold is written without its own plus, so the card's sign has to appear and the
  // amount has to move right.
  showGainSign(gold);
  showGainSign(diamonds);
  for (engine::Label* label : {diamonds, gold}) {
    if (!label) continue;
    // Two yoyo loops scale the label up to 1.2 and back again, 0.6 seconds in total. The link ties
    // the tween to the label's object.
    engine::tweens()
        .doScale(label->transform(), PULSE_SCALE, PULSE_DURATION)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(label->gameObject());
  }
  // The icons start from the reward card, or from the popup itself when the label or its card is
  // missing.
  const engine::Vec3 diamondFrom = diamonds && diamonds->transform().parent()
                                       ? diamonds->transform().parent()->position()
                                       : transform().position();
  const engine::Vec3 goldFrom =
      gold && gold->transform().parent() ? gold->transform().parent()->position() : transform().position();
  // The gold flight may start after the popup has gone, so the lambda captures copies of the
  // position and amount instead of the popup.
  const std::int32_t goldAmount = goldReward;
  auto flyGold = [goldFrom, goldAmount] {
    if (UIGoldDirector* director = UIGoldDirector::instance())
      director->showCollectingFx(goldFrom, goldAmount, nullptr);
  };
  // The gold flight is handed over as the follow-up to the diamond flight. Both use the single
  // amounts, since only the second share is new.
  if (UIDiamondDirector* director = UIDiamondDirector::instance())
    director->showCollectingFx(diamondFrom, diamondReward, flyGold);
  else
    flyGold();  // no diamond counter to wait for: the gold flies at once
}

void PopupVictory::onClickButtonNextChapter() {
  if (!isClosing()) StageExits::nextChapter(*this);
}

void PopupVictory::onClickButtonHome() {
  if (!isClosing()) StageExits::goHome(*this);
}

bool PopupVictory::onBackPress() { return BackPressHandler::BACK_PRESS_DISABLED; }

std::unique_ptr<engine::GameObject> PopupVictory::buildTemplate() {
  using engine::ButtonColor;
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "VICTORY!", {940, 1060}, -30);
  engine::Transform& root = f.root->transform();
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupVictory>();

  // The popup's own counters take the flying diamonds and gold while it is open.
  engine::Transform& bar = StageUiKit::walletBar(root);
  // Both counters hang from the bar's top-right corner. Their offsets differ by 340 and a counter
  // is 300 wide, which leaves 40 units between them.
  StageUiKit::diamondCounter(bar, {1, 1}, {-376, -46});
  StageUiKit::goldCounter(bar, {1, 1}, {-36, -46});

  engine::WidgetKit::icon(w, "starLeft", iconSprite(Icon::Star), {{0.5f, 0.5f}, {-190, 350}, {130, 130}});
  engine::WidgetKit::icon(w, "starMiddle", iconSprite(Icon::Star), {{0.5f, 0.5f}, {0, 372}, {170, 170}});
  engine::WidgetKit::icon(w, "starRight", iconSprite(Icon::Star), {{0.5f, 0.5f}, {190, 350}, {130, 130}});

  // "CHAPTER", its number and "cleared!" stacked on the popup's middle line, so they stay centred
  // whatever the width of the number.
  engine::TextStyle chapterStyle = engine::UiSkin::body(52);
  chapterStyle.bold = true;
  engine::WidgetKit::label(w, "chapterCaption", "CHAPTER", chapterStyle, {{0.5f, 0.5f}, {0, 250}, {500, 64}});
  engine::TextStyle numberStyle = engine::UiSkin::caption(104);
  numberStyle.color = engine::Color::hex(0xff9a2e);
  popup.textChapterIndex.reset(&engine::WidgetKit::label(w, "textChapterIndex", "1", numberStyle,
                                                         {{0.5f, 0.5f}, {0, 170}, {300, 110}}));
  PopupKit::text(w, "cleared", "cleared!", 46, {0, 88}, {600, 64});

  engine::TextStyle rewardStyle = engine::UiSkin::caption(64);
  // Left alignment keeps the first character at the label's start whatever the number of digits,
  // which the sign placement in showGainSign relies on.
  rewardStyle.hAlign = engine::HAlign::Left;
  struct Card {
    const char* name;
    Icon icon;
    float x;
  };
  engine::Label* rewardLabels[2] = {};
  // The order matters: entry 0 becomes the gold label and entry 1 the diamond label after the
  // loop.
  const Card cards[2] = {{"goldReward", Icon::Coin, -210}, {"diamondReward", Icon::Diamond, 210}};
  for (int i = 0; i < 2; ++i) {
    engine::Panel& card = engine::WidgetKit::panel(w, cards[i].name, engine::UiSkin::card(),
                                                   {{0.5f, 0.5f}, {cards[i].x, -40}, {390, 200}});
    card.raycastTarget = false;
    engine::WidgetKit::icon(card.transform(), "icon", iconSprite(cards[i].icon),
                            {{0, 0.5f}, {20, 4}, {130, 130}});
    rewardLabels[i] = &engine::WidgetKit::label(card.transform(), "amount", "0", rewardStyle,
                                                {{0, 0.5f}, {kAmountX, 4}, {215, 110}});
    // showGainSign finds this label by the name "sign" under the card, so neither the name nor the
    // parent can change alone.
    engine::Label& sign = engine::WidgetKit::label(card.transform(), "sign", "+", rewardStyle,
                                                   {{0, 0.5f}, {kAmountX, 4}, {kSignWidth, 110}});
    sign.gameObject().setActive(false);
  }
  popup.textGoldReward.reset(rewardLabels[0]);
  popup.textDiamondReward.reset(rewardLabels[1]);

  // The holder contains both forms of the button at the same place and size, so switching between
  // them does not move anything.
  engine::GameObject& x2 =
      engine::UiFactory::createObject(w, "buttonX2", {0.5f, 0.5f}, {0, -230}, {700, 150});
  auto& node = x2.addComponent<ButtonTextNode>();
  engine::Button& positive = PopupKit::button(x2.transform(), "positive", ButtonColor::Orange,
                                              "DOUBLE REWARDS", {0, 0}, 700, Icon::Play);
  engine::Button& negative = PopupKit::button(x2.transform(), "negative", ButtonColor::Grey,
                                              "REWARDS DOUBLED", {0, 0}, 700, Icon::Check);
  negative.interactable = false;
  for (engine::Button* b : {&positive, &negative}) {
    // These components must be added before the getComponent calls below, which fetch them for the
    // node.
    auto& text = b->gameObject().addComponent<ButtonText>();
    text.button.reset(b);
    text.textContent.reset(PopupKit::captionOf(*b));
  }
  node.buttonPositive.reset(positive.gameObject().getComponent<ButtonText>());
  node.buttonNegative.reset(negative.gameObject().getComponent<ButtonText>());
  popup.buttonX2.reset(&node);

  // Measured from the window's centre, HOME spans -350 to -120 and NEXT CHAPTER spans -100 to 350.
  // Together they match the 700 width of the double button, with a gap of 20.
  popup.buttonHome.reset(&PopupKit::button(w, "buttonHome", ButtonColor::Blue, "HOME", {-235, -400}, 230));
  popup.buttonNextChapter.reset(
      &PopupKit::button(w, "buttonNextChapter", ButtonColor::Green, "NEXT CHAPTER", {125, -400}, 450));
  return std::move(f.root);
}
