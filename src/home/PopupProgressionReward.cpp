/*
 * Shows the reward bundle at the carousel's resting place and pays it out once. Opening reads the
 * progress, then fills or refreshes the list; when the list comes to rest, OnScrollEnd stores
 * selectingIndex and sets the texts, the claim state and the reward slots from it.
 * onClickButtonClaim acts on that same index: it marks the bundle claimed, updates the wallets at
 * once and leaves just the flying effects to the paying_ sequence. Dragging is off while that
 * sequence runs, which also blocks the keyboard steps.
 */
#include "home/PopupProgressionReward.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/HomeWidgets.h"
#include "progress/GameProgress.h"
#include "progress/ProgressionRewardHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupKit.h"
#include "shell/util/RUtils.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"
#include "stage_ui/UIHintDirector.h"

namespace {

using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kItemSize{180, 180};
// Used both as the slot's width and as the distance between slot centres, so neighbours touch
// without overlapping. Five slots take 5 x 176 = 880 units of the 900 wide tray.
constexpr float kSlotWidth = 176;

}  // namespace

// Copies the template's references. Counters, selectingIndex, paying_ and configured_ keep their
// defaults, so each copy connects its own list in onEnable. A new reference field belongs here and
// in remapReferences.
PopupProgressionReward::PopupProgressionReward(const PopupProgressionReward& other)
    : Popup(other),
      nodeClaim(other.nodeClaim),
      nodeUnlocked(other.nodeUnlocked),
      scrollChild(other.scrollChild),
      scrollRect(other.scrollRect),
      textLocked(other.textLocked),
      textMission(other.textMission),
      prefabItemChapter(other.prefabItemChapter),
      rewardItems(other.rewardItems),
      buttonClaim(other.buttonClaim),
      buttonClose(other.buttonClose) {}

void PopupProgressionReward::awake() {
  StageUiKit::bind(buttonClaim, *this, &PopupProgressionReward::onClickButtonClaim);
  if (engine::Button* b = buttonClose.get()) {
    // The listener holds a handle and does nothing if the popup no longer exists.
    engine::Handle<PopupProgressionReward> self(this);
    b->onClick.addListener([self] {
      if (PopupProgressionReward* p = self.get()) p->Close();
    });
  }
}

void PopupProgressionReward::onEnable() {
  Popup::onEnable();
  ScrollIntProgressionChapterCtrl* list = scrollRect.get();
  if (list) {
    // Done at every enabling, outside the configured_ test: a claim switches dragging off, and its
    // sequence may not have run to the end that switches it on again.
    list->setUseDrag(true);
    if (!configured_) {
      // The callbacks need connecting once per popup object; later enablings reuse them.
      configured_ = true;
      list->Speed = 1.2f;
      list->mScrollChild = scrollChild;
      engine::Handle<PopupProgressionReward> self(this);
      list->setOnUpdateOne([self](int index, ILvProgressionChapter& one) {
        if (PopupProgressionReward* p = self.get()) p->UpdateOne(index, one);
      });
      list->OnBeginDragEvent = [self] {
        if (PopupProgressionReward* p = self.get()) p->OnBeginDrag();
      };
      list->setOnScrollEnd([self](int index, ILvProgressionChapter& one) {
        if (PopupProgressionReward* p = self.get()) p->OnScrollEnd(index, one);
      });
    }
  }
}

// The progress is read after the base class has opened the popup, and at every opening, so the
// list follows what was cleared or claimed in the meantime.
void PopupProgressionReward::Open() {
  Popup::Open();
  OnOpen();
}

void PopupProgressionReward::OnOpen() {
  // Both limits are set before the list is touched, because OnScrollEnd uses them to reject
  // positions and to tell locked bundles from unlocked ones.
  maxItemCount = ProgressionRewardHelper::count();
  // The best chapter itself counts as not yet cleared: with a best chapter of 4, chapters up to 3
  // are cleared.
  maxChapterCleared = GameProgress::getBestChapter() - 1;
  ScrollIntProgressionChapterCtrl* list = scrollRect.get();
  if (!list) return;
  if (!list->bInit) {
    if (engine::GameObject* item = prefabItemChapter.get()) list->Init(*item, maxItemCount);
  } else {
    // Kept from an earlier opening: chapters may have been cleared and bundles claimed since.
    list->refreshAll();
  }
  // Tells whether the list was sent to an unclaimed bundle. If it was not, no move takes place, so
  // OnScrollEnd is called by hand to fill the texts and slots.
  bool placed = false;
  for (std::int32_t p = 0; p <= maxChapterCleared && p < maxItemCount; ++p)
    if (!ProgressionRewardHelper::isClaimedReward(p)) {
      list->GotoInt(p, false);
      placed = true;
      break;
    }
  // Where the list rests by itself: show that bundle as it stands now.
  if (!placed)
    if (ILvProgressionChapter* one = list->getItem(list->mCurrentIndex))
      OnScrollEnd(list->mCurrentIndex, *one);
}

// Gives an item its chapter and claimed mark. The list calls it through the callback, and a claim
// calls it directly to renew the one item that changed.
void PopupProgressionReward::UpdateOne(int index, ILvProgressionChapter& one) {
  one.setChapter(ProgressionRewardHelper::getChapterFromRewardIndex(index),
                 ProgressionRewardHelper::isClaimedReward(index));
}

void PopupProgressionReward::OnScrollEnd(int index, ILvProgressionChapter& one) {
  (void)one;
  // Positions run from 0 to maxItemCount - 1; anything else has no bundle to show.
  if (index < 0 || index >= maxItemCount) return;
  // Stored after the range test, so a rejected position leaves the earlier selection in place. A
  // claim pays the bundle at this index.
  selectingIndex = index;
  const std::int32_t chapter = ProgressionRewardHelper::getChapterFromRewardIndex(index);
  if (engine::Label* l = textMission.get())
    l->text = Corvel::RUtils::FormatString("Clear Chapter {0}", chapter);
  ItemNode* unlocked = nodeUnlocked.get();
  // With maxChapterCleared at 3, the bundle for chapter 3 can be claimed and the one for chapter 4
  // is locked. The locked case leaves nodeClaim alone, because it sits inside the unlocked half,
  // which is hidden then.
  if (chapter > maxChapterCleared) {
    if (unlocked) unlocked->setPositive(false);
    if (engine::Label* l = textLocked.get())
      l->text = Corvel::RUtils::FormatString("Clear Chapter {0} to claim", chapter);
  } else {
    if (unlocked) unlocked->setPositive(true);
    if (ItemNode* claim = nodeClaim.get())
      claim->setPositive(!ProgressionRewardHelper::isClaimedReward(index));
  }
  const ProgressionReward& bundle = ProgressionRewardHelper::listRewards()[static_cast<std::size_t>(index)];
  // Goes through the slots, not the bundle, so the kinds keep the tray's order however the bundle
  // lists them. A slot whose kind is absent is switched off.
  for (auto& handle : rewardItems) {
    ILvProgressionReward* slot = handle.get();
    if (!slot) continue;
    const auto it = std::find_if(bundle.rewards.begin(), bundle.rewards.end(),
                                 [slot](const Reward& r) { return r.rewardType == slot->rewardType; });
    slot->gameObject().setActive(it != bundle.rewards.end());
    if (it != bundle.rewards.end()) slot->setAmount(it->value);
  }
  // Must follow the loop above, since the layout counts the slots that are active.
  layoutSlots();
}

// Centres the active slots as a group: slot i stands at (i - (count - 1) / 2) x 176. Two slots
// land at -88 and 88, three at -176, 0 and 176. With none active nothing moves.
void PopupProgressionReward::layoutSlots() {
  std::vector<engine::RectTransform*> shown;
  for (auto& handle : rewardItems)
    if (ILvProgressionReward* slot = handle.get(); slot && slot->gameObject().activeSelf())
      if (auto* rect = dynamic_cast<engine::RectTransform*>(&slot->transform())) shown.push_back(rect);
  const float count = static_cast<float>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * kSlotWidth;
    // Only x changes; each slot keeps its height.
    shown[i]->setAnchoredPosition({x, shown[i]->anchoredPosition().y});
  }
}

// Gives the point from which a currency flies: the slot of that kind, or the popup's own position
// if no slot has it.
engine::Vec3 PopupProgressionReward::getPositionItemReward(RewardType rewardType) const {
  for (const auto& handle : rewardItems)
    if (const ILvProgressionReward* slot = handle.get(); slot && slot->rewardType == rewardType)
      return slot->transform().position();
  return transform().position();
}

void PopupProgressionReward::onClickButtonClaim() {
  const std::int32_t index = selectingIndex;
  // Enter reaches this method without going through the button, so whether the claim is allowed
  // has to be tested here and not left to the button's visibility. The claimed test also stops a
  // second press from paying twice.
  if (!ProgressionRewardHelper::isEarned(index) || ProgressionRewardHelper::isClaimedReward(index)) return;
  // Stored and flushed before anything is paid.
  ProgressionRewardHelper::setClaimedReward(index);
  ScrollIntProgressionChapterCtrl* list = scrollRect.get();
  if (list)
    if (ILvProgressionChapter* one = list->getItem(index)) UpdateOne(index, *one);
  if (ItemNode* claim = nodeClaim.get()) claim->setPositive(false);

  // A payment still playing is completed before a new sequence replaces it. This comes before
  // dragging is switched off below, so the old sequence's last step cannot undo the new lock.
  if (paying_.isActive()) paying_.complete();
  paying_ = engine::tweens().sequence();
  const ProgressionReward& bundle = ProgressionRewardHelper::listRewards()[static_cast<std::size_t>(index)];
  for (const Reward& reward : bundle.rewards) {
    // Start point and amount are taken now and captured by value, so the delayed callbacks do not
    // depend on the slots or the bundle.
    const engine::Vec3 from = getPositionItemReward(reward.rewardType);
    const std::int32_t value = reward.value;
    switch (reward.rewardType) {
      case RewardType::Diamond:
        // The wallet changes at once and the sequence merely plays the effect, so closing the
        // popup during the flight costs the player nothing. Gold and hints work the same way.
        DiamondHelper::update(value);
        paying_.appendCallback([from, value] {
          // The counter is looked up when the effect starts, not when it is queued, and the effect
          // is skipped if there is none by then.
          if (UIDiamondDirector* d = UIDiamondDirector::instance()) d->showCollectingFx(from, value, nullptr);
        });
        paying_.appendInterval(FLY_INTERVAL);
        break;
      case RewardType::Gold:
        GoldHelper::update(value);
        paying_.appendCallback([from, value] {
          if (UIGoldDirector* d = UIGoldDirector::instance()) d->showCollectingFx(from, value, nullptr);
        });
        paying_.appendInterval(FLY_INTERVAL);
        break;
      case RewardType::Hint:
        HintHelper::update(value);
        paying_.appendCallback([from, value] {
          if (UIHintDirector* d = UIHintDirector::instance()) d->showCollectingFx(from, value, nullptr);
        });
        paying_.appendInterval(FLY_INTERVAL);
        break;
      // Keys have no counter on this popup, so they are paid without an effect and add no waiting
      // time. A bundle of gold, diamonds and a key takes 2 x FLY_INTERVAL.
      case RewardType::KeyGold:
        ChestKeyHelper::updateGoldenKey(value);
        break;
      case RewardType::KeyLegendary:
        ChestKeyHelper::updateLegendaryKey(value);
        break;
    }
  }
  if (list) list->setUseDrag(false);
  engine::Handle<ScrollIntProgressionChapterCtrl> handle(list);
  // Runs after the last interval and gives dragging back. The handle covers the case where the
  // list is gone by then; a null list simply leaves it empty.
  paying_.appendCallback([handle] {
    if (ScrollIntProgressionChapterCtrl* l = handle.get()) l->setUseDrag(true);
  });
  paying_.setLink(gameObject());
}

void PopupProgressionReward::step(int direction) {
  ScrollIntProgressionChapterCtrl* list = scrollRect.get();
  // Ignored while the list is still settling or a payment has dragging off, so selectingIndex
  // cannot move away from the bundle being paid.
  if (!list || list->isSettling() || !list->UseDrag()) return;
  // The clamp holds the list at its ends: from position 0 a step back stays at 0, and from the
  // last position a step on stays there.
  list->GotoInt(std::clamp(list->mCurrentIndex + direction, 0, list->itemCount - 1), true);
}

void PopupProgressionReward::onPopupAction(PopupAction action) {
  if (action == PopupAction::Closed)
    if (ScrollIntProgressionChapterCtrl* list = scrollRect.get()) list->DeInit();
}

bool PopupProgressionReward::onTop() const {
  const auto& stack = BackPressHandler::listeners();
  // The stack stores listener pointers, so this is cast to that base before comparing. A closing
  // popup is not on top and gets no keys.
  return !stack.empty() && stack.back() == static_cast<const BackPressListener*>(this) && !isClosing();
}

void PopupProgressionReward::update() {
  if (!onTop()) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  if (input.keyPressed(Key::Left) || input.keyPressed(Key::A)) step(-1);
  if (input.keyPressed(Key::Right) || input.keyPressed(Key::D)) step(1);
  // Claims whatever bundle is selected; onClickButtonClaim turns down locked and claimed ones
  // itself.
  if (input.keyPressed(Key::Enter)) onClickButtonClaim();
}

// Turns the copied handles from the template's parts to the copy's own, the reward slots one by
// one. The fields are those of the copy constructor.
void PopupProgressionReward::remapReferences(const engine::ReferenceMap& map) {
  map.remap(nodeClaim);
  map.remap(nodeUnlocked);
  map.remap(scrollChild);
  map.remap(scrollRect);
  map.remap(textLocked);
  map.remap(textMission);
  map.remap(prefabItemChapter);
  for (auto& slot : rewardItems) map.remap(slot);
  map.remap(buttonClaim);
  map.remap(buttonClose);
}

std::unique_ptr<engine::GameObject> PopupProgressionReward::buildTemplate() {
  using engine::ButtonColor;
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "CHAPTER REWARDS", {1000, 1240}, -20);
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupProgressionReward>();
  popup.hideOnTouchOut = true;

  engine::TextStyle mission = engine::UiSkin::body(64);
  mission.bold = true;
  popup.textMission.reset(
      &engine::WidgetKit::label(w, "textMission", "", mission, {kMiddle, {0, 440}, {880, 100}}));

  HomeWidgets::Carousel list =
      HomeWidgets::carousel<ScrollIntProgressionChapterCtrl>(w, "scrollRect", {0, 200}, {940, 320});
  // The cast is valid because the carousel was created with this very control type.
  popup.scrollRect.reset(static_cast<ScrollIntProgressionChapterCtrl*>(list.control));
  popup.scrollChild.reset(list.child);
  // The item template hangs below the list's container, inside the popup's own tree, and OnOpen
  // passes it to Init.
  popup.prefabItemChapter.reset(&HomeWidgets::progressionItemTemplate(*list.child, kItemSize));

  // The bundle's contents: one slot per currency, the bundle's kinds shown side by side.
  engine::Panel& tray =
      engine::WidgetKit::panel(w, "contents", engine::UiSkin::card(), {kMiddle, {0, -80}, {900, 240}});
  tray.raycastTarget = false;
  // This order is the order from left to right in the tray. There is one entry for each place in
  // rewardItems, and each slot keeps the kind by which OnScrollEnd and getPositionItemReward find
  // it.
  const std::array<std::pair<RewardType, Icon>, NUM_SLOTS> kinds = {
      {{RewardType::Gold, Icon::Coin},
       {RewardType::Diamond, Icon::Diamond},
       {RewardType::Hint, Icon::HintBulb},
       {RewardType::KeyGold, Icon::KeyGolden},
       {RewardType::KeyLegendary, Icon::KeyLegendary}}};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // All slots start in the same place; layoutSlots spreads them once a bundle is shown.
    engine::GameObject& slot = engine::UiFactory::createObject(tray.transform(), "slot" + std::to_string(i),
                                                               kMiddle, {0, 0}, {kSlotWidth, 220});
    engine::WidgetKit::icon(slot.transform(), "icon", iconSprite(kinds[i].second),
                            {kMiddle, {0, 30}, {120, 120}});
    engine::TextStyle amount = engine::UiSkin::body(44);
    amount.bold = true;
    engine::Label& text = engine::WidgetKit::label(slot.transform(), "textAmount", "0", amount,
                                                   {kMiddle, {0, -70}, {kSlotWidth, 60}});
    auto& view = slot.addComponent<ILvProgressionReward>();
    view.rewardType = kinds[i].first;
    view.textAmount.reset(&text);
    popup.rewardItems[i].reset(&view);
  }

  // Unlocked: claim, or the claimed state. Locked: what to clear.
  engine::GameObject& unlockedNode =
      engine::UiFactory::createObject(w, "nodeUnlocked", kMiddle, {0, -400}, {900, 200});
  engine::GameObject& open =
      engine::UiFactory::createObject(unlockedNode.transform(), "unlocked", kMiddle, {0, 0}, {900, 200});
  engine::GameObject& claimNode =
      engine::UiFactory::createObject(open.transform(), "nodeClaim", kMiddle, {0, 0}, {900, 200});
  engine::Button& claim = PopupKit::button(claimNode.transform(), "buttonClaim", ButtonColor::Orange, "CLAIM",
                                           {0, 0}, 560, Icon::ChestGolden);
  popup.buttonClaim.reset(&claim);
  engine::GameObject& claimed =
      engine::UiFactory::createObject(claimNode.transform(), "claimed", kMiddle, {0, 0}, {700, 150});
  engine::WidgetKit::icon(claimed.transform(), "tick", iconSprite(Icon::Check),
                          {kMiddle, {-200, 0}, {100, 100}});
  engine::TextStyle claimedStyle = engine::UiSkin::body(56);
  claimedStyle.bold = true;
  engine::WidgetKit::label(claimed.transform(), "textClaimed", "Claimed", claimedStyle,
                           {kMiddle, {60, 0}, {420, 110}});
  auto& claimItems = claimNode.addComponent<ItemNode>();
  claimItems.itemPositive.reset(&claim.gameObject());
  claimItems.itemNegative.reset(&claimed);
  popup.nodeClaim.reset(&claimItems);

  engine::GameObject& locked =
      engine::UiFactory::createObject(unlockedNode.transform(), "locked", kMiddle, {0, 0}, {900, 200});
  engine::WidgetKit::icon(locked.transform(), "padlock", iconSprite(Icon::Padlock),
                          {kMiddle, {-330, 0}, {110, 110}});
  engine::TextStyle lockedStyle = engine::UiSkin::body(50);
  lockedStyle.wrap = true;
  popup.textLocked.reset(&engine::WidgetKit::label(locked.transform(), "textLocked", "", lockedStyle,
                                                   {kMiddle, {60, 0}, {640, 160}}));
  auto& unlockItems = unlockedNode.addComponent<ItemNode>();
  unlockItems.itemPositive.reset(&open);
  unlockItems.itemNegative.reset(&locked);
  popup.nodeUnlocked.reset(&unlockItems);

  popup.buttonClose.reset(&PopupKit::closeButton(*f.window));

  // The popup's own counters, above its backdrop: the paid currencies fly to them.
  engine::Transform& root = f.root->transform();
  // These three are the currencies that onClickButtonClaim sends flying.
  StageUiKit::goldCounter(root, {0.5f, 1}, {-350, -40});
  StageUiKit::diamondCounter(root, {0.5f, 1}, {0, -40});
  StageUiKit::hintCounter(root, {0.5f, 1}, {350, -40});
  // The explicit move is needed because f.root is a member of a local, not a local itself.
  return std::move(f.root);
}
