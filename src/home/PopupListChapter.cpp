/*
 * Lets the player leaf through the chapters in a carousel and select one that is unlocked. Opening
 * reads the chapter limits from GameProgress, fills the list and moves it to the current
 * selection. The list then reports back through UpdateOne for an item to fill and OnScrollEnd for
 * the item it stopped at, which sets selectingChapter and the controls below; the select button
 * and Enter act on that number. List indexes start at 0 and chapters at 1, so each crossing
 * between them adds or subtracts one. buildTemplate creates the objects and fills the handles that
 * awake and onEnable wire up.
 */
#include "home/PopupListChapter.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/ChapterArt.h"
#include "home/HomeWidgets.h"
#include "home/PageViewWorld.h"
#include "progress/GameProgress.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupKit.h"
#include "shell/util/RUtils.h"
#include "stage_ui/StageUiKit.h"

namespace {

using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kItemSize{250, 330};

}  // namespace

// The handles are copied, but not configured_ or the title tween: those describe what the source
// has set up and running, not the copy.
PopupListChapter::PopupListChapter(const PopupListChapter& other)
    : Popup(other),
      groupTitle(other.groupTitle),
      nodeSelect(other.nodeSelect),
      nodeUnlock(other.nodeUnlock),
      scrollChild(other.scrollChild),
      scrollRect(other.scrollRect),
      textLocked(other.textLocked),
      textTitle(other.textTitle),
      prefabItem(other.prefabItem),
      buttonSelect(other.buttonSelect),
      buttonClose(other.buttonClose),
      buttonPrevious(other.buttonPrevious),
      buttonNext(other.buttonNext) {}

void PopupListChapter::awake() {
  instance = this;
  StageUiKit::bind(buttonSelect, *this, &PopupListChapter::onClickButtonSelect);
  if (engine::Button* b = buttonClose.get()) {
    engine::Handle<PopupListChapter> self(this);
    // As with the other listeners here, the button keeps a handle to the popup and looks it up at
    // each click, so a click after the popup is gone does nothing.
    b->onClick.addListener([self] {
      if (PopupListChapter* p = self.get()) p->Close();
    });
  }
  engine::Handle<PopupListChapter> self(this);
  if (engine::Button* b = buttonPrevious.get())
    b->onClick.addListener([self] {
      if (PopupListChapter* p = self.get()) p->step(-1);
    });
  if (engine::Button* b = buttonNext.get())
    b->onClick.addListener([self] {
      if (PopupListChapter* p = self.get()) p->step(1);
    });
}

void PopupListChapter::onEnable() {
  Popup::onEnable();
  ScrollIntListChapterCtrl* list = scrollRect.get();
  // onEnable can run more than once for the same popup; the flag keeps the list's setup and
  // callbacks to the first time.
  if (list && !configured_) {
    configured_ = true;
    list->Speed = 1;
    list->mScrollChild = scrollChild;
    engine::Handle<PopupListChapter> self(this);
    list->setOnUpdateOne([self](int index, ILvListChapter& one) {
      if (PopupListChapter* p = self.get()) p->UpdateOne(index, one);
    });
    list->OnBeginDragEvent = [self] {
      if (PopupListChapter* p = self.get()) p->OnBeginDrag();
    };
    list->setOnScrollEnd([self](int index, ILvListChapter& one) {
      if (PopupListChapter* p = self.get()) p->OnScrollEnd(index, one);
    });
  }
}

void PopupListChapter::Open() {
  Popup::Open();
  OnOpen();
}

void PopupListChapter::OnOpen() {
  // A drag shrinks the title to nothing, so each opening brings it back to full size.
  showGroupTitle();
  // Both limits are read before the list is filled or refreshed, because UpdateOne compares each
  // item with maxChapterUnlocked.
  maxChapter = GameProgress::getMaxChapter();
  maxChapterUnlocked = GameProgress::getBestChapter();
  ScrollIntListChapterCtrl* list = scrollRect.get();
  if (!list) return;
  if (!list->bInit) {
    if (engine::GameObject* item = prefabItem.get()) list->Init(*item, maxChapter);
  } else {
    // Kept from an earlier opening: the locks may have changed since.
    list->refreshAll();
  }
  // Set ahead of the move, so that the select button and Enter already have a valid chapter before
  // the list reports its first stop. Chapter 3 stands at index 2.
  selectingChapter = GameProgress::selectedChapter;
  list->GotoInt(selectingChapter - 1, false);
}

void PopupListChapter::UpdateOne(int index, ILvListChapter& one) {
  // The second value is true for chapters beyond the best one reached. With 4 as the best, index 3
  // is chapter 4 and open, while index 4 is chapter 5 and locked.
  one.setChapter(index + 1, maxChapterUnlocked < index + 1);
}

void PopupListChapter::scaleTitle(float to) {
  engine::Transform* title = groupTitle.get();
  if (!title) return;
  // A title still growing or shrinking is stopped first; two tweens on one scale would work
  // against each other when a drag starts just after a stop.
  if (titleTween_.isActive()) titleTween_.kill();
  titleTween_ = engine::tweens().doScale(*title, to, TITLE_DURATION);
}

void PopupListChapter::showGroupTitle() { scaleTitle(1); }

void PopupListChapter::hideGroupTitle() { scaleTitle(0); }

void PopupListChapter::OnBeginDrag() { hideGroupTitle(); }

void PopupListChapter::OnScrollEnd(int index, ILvListChapter& one) {
  (void)one;
  showGroupTitle();
  selectingChapter = index + 1;
  ItemNode* unlock = nodeUnlock.get();
  ItemNode* select = nodeSelect.get();
  // With 6 chapters, 4 unlocked and 2 selected: stopping at 5 shows the lock and "Clear chapter 4
  // to unlock", at 4 the select button, and at 2 the mark of the current chapter. A number past
  // the last chapter hides the whole node.
  if (selectingChapter > maxChapter) {
    if (unlock) unlock->setInactive();
  } else if (selectingChapter > maxChapterUnlocked) {
    if (unlock) unlock->setPositive(false);
    if (engine::Label* l = textLocked.get())
      l->text = Corvel::RUtils::FormatString("Clear chapter {0} to unlock", selectingChapter - 1);
  } else {
    if (unlock) unlock->setPositive(true);
    // The positive form is the select button and the negative one the "Current chapter" label, so
    // the chapter already selected offers no button.
    if (select) select->setPositive(selectingChapter != GameProgress::selectedChapter);
  }
  if (engine::Label* l = textTitle.get())
    l->text = Corvel::RUtils::FormatString("Chapter {0}", selectingChapter);
}

void PopupListChapter::onClickButtonSelect() { onSelectChapter(selectingChapter); }

void PopupListChapter::onSelectChapter(std::int32_t chapter) {
  // The selection is stored before the page is redrawn, since updateUI reads it back from
  // GameProgress. The world page may not exist, in which case only the selection changes.
  GameProgress::setSelectedChapter(chapter);
  if (PageViewWorld* page = PageViewWorld::instance) page->updateUI();
  Close();
}

void PopupListChapter::step(int direction) {
  ScrollIntListChapterCtrl* list = scrollRect.get();
  // A step asked for while the list is still settling is dropped, not queued, so quick presses do
  // not add up.
  if (!list || list->isSettling()) return;
  // Holds the target inside the list: of six items, a step forward from index 5 stays at 5 and a
  // step back from 0 stays at 0.
  list->GotoInt(std::clamp(list->mCurrentIndex + direction, 0, list->itemCount - 1), true);
}

void PopupListChapter::onPopupAction(PopupAction action) {
  // The list is taken down only once the popup has closed, not when closing begins. The next
  // opening then finds bInit unset and builds the list anew with the current number of chapters,
  // unless the popup was kept without this step.
  if (action == PopupAction::Closed)
    if (ScrollIntListChapterCtrl* list = scrollRect.get()) list->DeInit();
}

bool PopupListChapter::onTop() const {
  const auto& stack = BackPressHandler::listeners();
  // Unlike the home pages, the popup takes no keys when the stack is empty: it has to be the last
  // listener itself. A popup already closing is refused too, so a second Enter cannot select again
  // on its way out.
  return !stack.empty() && stack.back() == static_cast<const BackPressListener*>(this) && !isClosing();
}

void PopupListChapter::update() {
  if (!onTop()) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  if (input.keyPressed(Key::Left) || input.keyPressed(Key::A)) step(-1);
  if (input.keyPressed(Key::Right) || input.keyPressed(Key::D)) step(1);
  // Matches the cases in which OnScrollEnd shows the select button: the chapter is unlocked and
  // not the current one. During a drag selectingChapter is still the chapter of the last stop.
  if (input.keyPressed(Key::Enter) && selectingChapter <= maxChapterUnlocked &&
      selectingChapter != GameProgress::selectedChapter)
    onClickButtonSelect();
}

void PopupListChapter::onDestroy() {
  // A later popup may have taken over instance in awake, and it must not be cleared by the older
  // one.
  if (instance == this) instance = nullptr;
}

void PopupListChapter::remapReferences(const engine::ReferenceMap& map) {
  // The base class has references of its own to remap, so it is called along with the handles
  // listed here.
  Popup::remapReferences(map);
  map.remap(groupTitle);
  map.remap(nodeSelect);
  map.remap(nodeUnlock);
  map.remap(scrollChild);
  map.remap(scrollRect);
  map.remap(textLocked);
  map.remap(textTitle);
  map.remap(prefabItem);
  map.remap(buttonSelect);
  map.remap(buttonClose);
  map.remap(buttonPrevious);
  map.remap(buttonNext);
}

std::unique_ptr<engine::GameObject> PopupListChapter::buildTemplate() {
  using engine::ButtonColor;
  // The frame's root owns everything created below, and the popup's handles only refer into that
  // tree.
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "CHAPTERS", {1000, 1280}, 40);
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupListChapter>();
  popup.hideOnTouchOut = true;

  // The centred chapter's title.
  engine::GameObject& title = engine::UiFactory::createObject(w, "groupTitle", kMiddle, {0, 430}, {760, 110});
  engine::TextStyle titleStyle = engine::UiSkin::body(78);
  titleStyle.bold = true;
  popup.textTitle.reset(&engine::WidgetKit::label(title.transform(), "textTitle", "Chapter 1", titleStyle,
                                                  {kMiddle, {0, 0}, {760, 110}}));
  // The handle goes to the parent of the label, so scaling it shrinks and restores the text with
  // it.
  popup.groupTitle.reset(&title.transform());

  // The carousel, clipped to the window.
  HomeWidgets::Carousel list =
      HomeWidgets::carousel<ScrollIntListChapterCtrl>(w, "scrollRect", {0, 40}, {960, 640});
  // The cast holds because the carousel was created with this very control type one statement
  // earlier.
  popup.scrollRect.reset(static_cast<ScrollIntListChapterCtrl*>(list.control));
  popup.scrollChild.reset(list.child);
  engine::GameObject& item = HomeWidgets::chapterItemTemplate(*list.child, kItemSize);
  popup.prefabItem.reset(&item);

  // Hung on the middle of the window's left edge and shifted 20 outwards; the next button mirrors
  // it on the right. Their height of 40 matches the centre of the carousel.
  popup.buttonPrevious.reset(&engine::WidgetKit::button(w, "buttonPrevious", ButtonColor::Blue, "",
                                                        {{0, 0.5f}, {-20, 40}, {120, 120}},
                                                        iconSprite(Icon::ArrowLeft), true));
  popup.buttonNext.reset(&engine::WidgetKit::button(w, "buttonNext", ButtonColor::Blue, "",
                                                    {{1, 0.5f}, {20, 40}, {120, 120}},
                                                    iconSprite(Icon::ArrowRight), true));

  // Unlocked: select, or the mark of the chapter already selected. Locked: why.
  engine::GameObject& unlockNode =
      engine::UiFactory::createObject(w, "nodeUnlock", kMiddle, {0, -420}, {900, 200});
  engine::GameObject& unlocked =
      engine::UiFactory::createObject(unlockNode.transform(), "unlocked", kMiddle, {0, 0}, {900, 200});
  // The select node lies inside the unlocked form, so showing the locked form hides both the
  // button and the current-chapter label without touching their own state.
  engine::GameObject& selectNode =
      engine::UiFactory::createObject(unlocked.transform(), "nodeSelect", kMiddle, {0, 0}, {900, 200});
  engine::Button& select = PopupKit::button(selectNode.transform(), "buttonSelect", ButtonColor::Green,
                                            "SELECT", {0, 0}, 560, Icon::Check);
  popup.buttonSelect.reset(&select);
  engine::TextStyle current = engine::UiSkin::body(56);
  current.bold = true;
  engine::Label& currentMark = engine::WidgetKit::label(
      selectNode.transform(), "textCurrent", "Current chapter", current, {kMiddle, {0, 0}, {800, 120}});
  // An ItemNode switches between two objects. Button and label share the same place, so just one
  // of them should show at a time.
  auto& selectItems = selectNode.addComponent<ItemNode>();
  selectItems.itemPositive.reset(&select.gameObject());
  selectItems.itemNegative.reset(&currentMark.gameObject());
  popup.nodeSelect.reset(&selectItems);

  engine::GameObject& lockedForm =
      engine::UiFactory::createObject(unlockNode.transform(), "locked", kMiddle, {0, 0}, {900, 200});
  engine::WidgetKit::icon(lockedForm.transform(), "padlock", iconSprite(Icon::Padlock),
                          {kMiddle, {-330, 0}, {110, 110}});
  engine::TextStyle lockedStyle = engine::UiSkin::body(50);
  lockedStyle.wrap = true;
  // The text starts empty because it names the chapter to clear, which OnScrollEnd fills in when
  // the list stops at a locked one.
  popup.textLocked.reset(&engine::WidgetKit::label(lockedForm.transform(), "textLocked", "", lockedStyle,
                                                   {kMiddle, {60, 0}, {640, 160}}));
  // The outer switch: the positive form is the unlocked one with the select node inside, the
  // negative one the padlock and its text.
  auto& unlockItems = unlockNode.addComponent<ItemNode>();
  unlockItems.itemPositive.reset(&unlocked);
  unlockItems.itemNegative.reset(&lockedForm);
  popup.nodeUnlock.reset(&unlockItems);

  popup.buttonClose.reset(&PopupKit::closeButton(*f.window));
  // The root is a member of the frame and not a local variable of its own, so it needs the
  // explicit move to pass its ownership to the caller.
  return std::move(f.root);
}
