// Popups on the global canvas: loading and caching by id, the backdrop, the open and close
// sequences with and without an animation, the listener and the closed callback, and the back-key
// stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageUiSupport.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/popups/PopupAnimator.h"
#include "shell/popups/PopupKit.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupVictory.h"
#include "stage_ui/StageUiTemplates.h"
#include "support/LogCapture.h"

namespace {

using stageuitest::pressBack;
using stageuitest::tapAt;

// A popup that records what it is told.
class ProbePopup : public Popup {
  ENGINE_COMPONENT(ProbePopup)
 public:
  // The id used when a popup is opened without one; it must match the end of the builder's key
  // "Popups/ProbePopup".
  static constexpr std::string_view CLASS_NAME = "ProbePopup";
  // Never cleared. A cached popup keeps its component, so the record runs on across reopenings and
  // the counts taken from it are totals.
  std::vector<PopupAction> actions;
  void onPopupAction(PopupAction action) override { actions.push_back(action); }
};

// Without an animator: a bare root.
std::unique_ptr<engine::GameObject> plainProbe() {
  auto root = engine::GameObject::createDetachedWith<engine::RectTransform>("ProbePopup");
  // The root is built without a parent, so it is set to fill whichever one it is given later.
  engine::UiFactory::rectOf(*root).stretchToParent();
  root->addComponent<ProbePopup>();
  return root;
}

// With the shared frame, its window and its animator.
std::unique_ptr<engine::GameObject> animatedProbe(bool hideOnTouchOut) {
  PopupFrame f = PopupKit::frame("AnimatedProbe", "PROBE", {800, 600});
  // The flag is the only difference between AnimatedProbe and TouchProbe, so tests that use the
  // two differ only in whether a tap on the backdrop may close the popup.
  f.root->addComponent<ProbePopup>().hideOnTouchOut = hideOnTouchOut;
  // The root is a member of f, not a local variable, so it would not be moved implicitly, and a
  // unique_ptr cannot be copied.
  return std::move(f.root);
}

int backdrops(const CanvasGlobal& canvas) {
  int n = 0;
  for (int i = 0; i < canvas.transform().childCount(); ++i) {
    const engine::GameObject& go = canvas.transform().child(i)->gameObject();
    // A destroyed object can stay in the tree until its removal is carried out, so a backdrop
    // already marked for it is not counted.
    n += go.name() == "PopupBackground" && !go.isDestroyRequested() ? 1 : 0;
  }
  return n;
}

int countOf(const std::vector<PopupAction>& actions, PopupAction a) {
  return static_cast<int>(std::count(actions.begin(), actions.end(), a));
}

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    stageuitest::freshWallets();
    // Supplies the templates for the game's own popups, which the victory and failure test opens;
    // the probes are registered separately below.
    StageUiTemplates::registerWith(world.resources());
    world.resources().registerBuilder("Popups/ProbePopup", &plainProbe);
    world.resources().registerBuilder("Popups/AnimatedProbe", [] { return animatedProbe(false); });
    world.resources().registerBuilder("Popups/TouchProbe", [] { return animatedProbe(true); });
    canvas = &CanvasGlobal::create(world);
  }
  // An empty id falls back to the class name. The result is null when no template is registered
  // for the id.
  ProbePopup* open(std::string_view id = {}) { return canvas->openPopupInternal<ProbePopup>(id); }

  testsupport::LogCapture quiet;
  engine::World world;
  CanvasGlobal* canvas = nullptr;
};

TEST_F(PopupTest, APopupIsLoadedOnceByItsIdAndReopenedInPlace) {
  ProbePopup* first = open("AnimatedProbe");
  ASSERT_NE(first, nullptr);
  // PreOpen comes a frame after the open, so these frames let the first one arrive before the
  // second open. That is why two are counted below.
  world.stepFrames(2);
  ProbePopup* second = open("AnimatedProbe");
  world.stepFrames(2);
  EXPECT_EQ(first, second);
  EXPECT_EQ(canvas->GOCache.at("AnimatedProbe").get(), &first->gameObject());
  EXPECT_EQ(backdrops(*canvas), 1) << "a second open adds no second backdrop";
  EXPECT_EQ(BackPressHandler::listeners(), std::vector<BackPressListener*>{first});
  EXPECT_EQ(countOf(first->actions, PopupAction::PreOpen), 2) << "the open sequence runs again";
  EXPECT_EQ(first->gameObject().getComponent<PopupAnimator>()->currentState(), "Open");
  EXPECT_EQ(first->transform().parent(), canvas->globalCanvas.get());
}

TEST_F(PopupTest, TheIdDefaultsToTheClassNameAndAMissingTemplateOpensNothing) {
  ProbePopup* probe = open();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(canvas->GOCache.count("ProbePopup"), 1u);
  EXPECT_EQ(open("NoSuchPopup"), nullptr);
  // The failed load leaves no entry in the cache, not even a null one.
  EXPECT_EQ(canvas->GOCache.count("NoSuchPopup"), 0u);
}

TEST_F(PopupTest, PreOpenArrivesOneFrameAfterTheOpen) {
  ProbePopup* probe = open();
  std::vector<PopupAction> heard;
  // Set after the open and still in time, because PreOpen is not sent until the next frame.
  probe->SetPopupListener([&](PopupAction a) { heard.push_back(a); });
  EXPECT_TRUE(probe->actions.empty());
  world.stepFrames(1);
  EXPECT_EQ(probe->actions, std::vector<PopupAction>{PopupAction::PreOpen});
  EXPECT_EQ(heard, std::vector<PopupAction>{PopupAction::PreOpen});
}

TEST_F(PopupTest, WithoutAnAnimatorClosingEndsOneFrameLaterAndTheObjectIsKept) {
  ProbePopup* probe = open();
  world.stepSeconds(0.5f);  // the backdrop has faded in
  std::vector<PopupAction> heard;
  int closed = 0;
  probe->SetPopupListener([&](PopupAction a) { heard.push_back(a); });
  // PreClose is reported inside this call, while Closed and the callback wait for the next frame.
  // In between, the object is still active.
  probe->Close([&] { ++closed; });
  EXPECT_EQ(heard, std::vector<PopupAction>{PopupAction::PreClose});
  EXPECT_TRUE(probe->gameObject().activeSelf());
  // The backdrop is destroyed with the close, so a handle is kept that can still be tested
  // afterwards.
  engine::Handle<engine::UiImage> backdrop(probe->dimBackground->getComponent<engine::UiImage>());
  EXPECT_FALSE(engine::tweens().isTweening(backdrop.get())) << "no fade-out without an animator";
  world.stepFrames(1);
  EXPECT_FALSE(probe->gameObject().activeSelf());
  EXPECT_EQ(heard, (std::vector<PopupAction>{PopupAction::PreClose, PopupAction::Closed}));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(probe->actions.back(), PopupAction::Closed);
  EXPECT_FALSE(backdrop) << "the backdrop goes with the close";
  EXPECT_EQ(backdrops(*canvas), 0);
  EXPECT_TRUE(BackPressHandler::listeners().empty());
  EXPECT_EQ(canvas->GOCache.at("ProbePopup").get(), &probe->gameObject());

  // The listener and the callback were one-shot.
  ProbePopup* again = open();
  // Lets the second opening send its PreOpen before the close. The listener and callback from the
  // first round must stay silent: heard keeps its two entries and closed stays at 1.
  world.stepFrames(1);
  again->Close();
  world.stepFrames(2);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, WithAnAnimatorClosingFadesTheBackdropAndTakesHalfASecond) {
  ProbePopup* probe = open("AnimatedProbe");
  world.stepSeconds(0.5f);
  engine::UiImage* backdrop = probe->dimBackground->getComponent<engine::UiImage>();
  EXPECT_NEAR(backdrop->fade, Popup::DEFAULT_BACKGROUND.a, 1e-4f) << "faded in to the colour's alpha";
  probe->Close();
  EXPECT_EQ(probe->gameObject().getComponent<PopupAnimator>()->currentState(), "Close");
  // The fade is over by 0.25 s, but the popup stays active. The checks at 0.45 s and 0.55 s then
  // enclose the half second after which it is switched off.
  world.stepSeconds(0.25f);
  EXPECT_NEAR(backdrop->fade, 0.0f, 1e-4f);
  EXPECT_TRUE(probe->gameObject().activeSelf());
  world.stepSeconds(0.2f);
  EXPECT_TRUE(probe->gameObject().activeSelf());
  world.stepSeconds(0.1f);
  EXPECT_FALSE(probe->gameObject().activeSelf());
  EXPECT_EQ(countOf(probe->actions, PopupAction::Closed), 1);
}

TEST_F(PopupTest, TwoQuickTapsOnTheBackdropCloseThePopupOnce) {
  ProbePopup* probe = open("TouchProbe");
  world.stepSeconds(0.5f);
  tapAt(world, {80, 120});  // far from the window
  // This tap lands while the popup is still animating out, and must not start a second close
  // sequence with its own PreClose.
  tapAt(world, {80, 120});
  world.stepSeconds(0.6f);
  EXPECT_FALSE(probe->gameObject().activeSelf());
  EXPECT_EQ(countOf(probe->actions, PopupAction::PreClose), 1);
  EXPECT_EQ(countOf(probe->actions, PopupAction::Closed), 1);
}

TEST_F(PopupTest, ATapOnTheBackdropLeavesAPopupOpenThatDoesNotAllowIt) {
  ProbePopup* probe = open("AnimatedProbe");
  world.stepSeconds(0.5f);
  tapAt(world, {80, 120});
  world.stepSeconds(0.6f);
  EXPECT_TRUE(probe->gameObject().activeSelf());
  EXPECT_EQ(countOf(probe->actions, PopupAction::PreClose), 0);
}

TEST_F(PopupTest, TwoQuickBackPressesCloseTheTopPopupThenTheOneBelow) {
  ProbePopup* below = open("AnimatedProbe");
  world.stepFrames(2);
  ProbePopup* top = open("TouchProbe");
  world.stepFrames(2);
  // The list runs from the oldest popup to the newest, and the back key goes to the last entry.
  ASSERT_EQ(BackPressHandler::listeners(), (std::vector<BackPressListener*>{below, top}));
  pressBack(world);
  EXPECT_TRUE(top->isClosing());
  EXPECT_FALSE(below->isClosing());
  // A popup leaves the list as soon as its close begins, not when the animation ends, so this
  // press already reaches the one below.
  pressBack(world);  // the top one is still animating out
  EXPECT_TRUE(below->isClosing());
  EXPECT_TRUE(BackPressHandler::listeners().empty());
  world.stepSeconds(0.6f);
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_FALSE(below->gameObject().activeSelf());
}

TEST_F(PopupTest, TheBackKeyWithNoPopupOpenDoesNothing) {
  pressBack(world);
  EXPECT_TRUE(BackPressHandler::listeners().empty());
}

TEST_F(PopupTest, TheBackKeyIsIgnoredWhileTheVictoryOrFailurePopupIsOnTop) {
  canvas->showPopupVictory();
  world.stepFrames(2);
  auto* victory = stageuitest::popup<PopupVictory>();
  ASSERT_NE(victory, nullptr);
  pressBack(world);
  // Twice the length of a close, so one started by the back key would have finished and switched
  // the popup off.
  world.stepSeconds(1);
  EXPECT_TRUE(victory->gameObject().activeSelf());
  EXPECT_FALSE(victory->isClosing());
  EXPECT_EQ(BackPressHandler::listeners().back(), victory);

  canvas->showPopupFailure();
  world.stepFrames(2);
  auto* failure = stageuitest::popup<PopupFailure>();
  ASSERT_NE(failure, nullptr);
  pressBack(world);
  world.stepSeconds(1);
  EXPECT_TRUE(failure->gameObject().activeSelf());
  // The failure popup opens on top without closing the victory popup, so both stay listed, in the
  // order they were opened.
  EXPECT_EQ(BackPressHandler::listeners(), (std::vector<BackPressListener*>{victory, failure}));
}

TEST_F(PopupTest, ACachedPopupWhoseObjectWasDestroyedIsCreatedAnew) {
  ProbePopup* first = open();
  engine::Handle<engine::GameObject> old(&first->gameObject());
  engine::destroy(first->gameObject());
  // Destruction is carried out with the frame, not at the call. After it the cache entry refers to
  // a dead object, which the next open must replace rather than return.
  world.stepFrames(1);
  ASSERT_FALSE(old);
  ProbePopup* second = open();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_EQ(canvas->GOCache.at("ProbePopup").get(), &second->gameObject());
  // The destroyed popup must be gone from the list too, or a back press could be sent to an object
  // that no longer exists.
  EXPECT_EQ(BackPressHandler::listeners(), std::vector<BackPressListener*>{second});
}

TEST_F(PopupTest, APopupOpenedAgainWhileClosingStaysOpen) {
  ProbePopup* probe = open("AnimatedProbe");
  world.stepSeconds(0.5f);
  probe->Close();
  // Stops 0.2 s into the half-second close, so its end is still pending when the popup is opened
  // again.
  world.stepSeconds(0.2f);
  open("AnimatedProbe");
  // The old close would have ended 0.3 s into this second. The popup still being active shows that
  // reopening cancelled it, and the popup is back in the list it left when the close began.
  world.stepSeconds(1);
  EXPECT_TRUE(probe->gameObject().activeSelf());
  EXPECT_FALSE(probe->isClosing());
  EXPECT_EQ(backdrops(*canvas), 1);
  EXPECT_EQ(BackPressHandler::listeners(), std::vector<BackPressListener*>{probe});
}

}  // namespace
