// Toasts, the gold toast, the one- and two-button dialogs, the coming-soon dialog and the number
// formats the counters and toasts show, whatever the process locale.
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "StageUiSupport.h"
#include "engine/core/World.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/popups/Dialog.h"
#include "shell/popups/DialogHelper.h"
#include "shell/popups/DialogTemplates.h"
#include "shell/popups/ToastAgent.h"
#include "shell/popups/ToastMessenger.h"
#include "shell/util/NumberFormat.h"
#include "support/LogCapture.h"

namespace {

using stageuitest::pressBack;
using stageuitest::tap;

class ToastTest : public ::testing::Test {
 protected:
  ToastTest() : canvas(CanvasGlobal::create(world)) {}
  float alpha(const engine::Handle<Toast>& t) const { return t->canvasGroup->alpha; }

  // Members are built in this order and destroyed in reverse, so the log capture spans the world's
  // whole life, and the world exists before the constructor hands it to CanvasGlobal::create.
  testsupport::LogCapture quiet;
  engine::World world;
  CanvasGlobal& canvas;
};

TEST_F(ToastTest, AToastFadesInStaysItsLifeTimeAndFadesOut) {
  canvas.showToast("Not enough gold", 1.5f);
  EXPECT_EQ(canvas.toast->textMessage->text, "Not enough gold");
  EXPECT_FLOAT_EQ(alpha(canvas.toast), 0.0f);
  world.stepSeconds(0.25f);
  EXPECT_NEAR(alpha(canvas.toast), 0.5f, 0.05f) << "twice the time since it began";
  // Now at 0.55 s, just past the 0.5 s fade-in, so alpha has to stop at 1 and not follow the
  // doubling on to 1.1.
  world.stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(alpha(canvas.toast), 1.0f);
  world.stepSeconds(1.4f);  // 1.95 s
  EXPECT_FLOAT_EQ(alpha(canvas.toast), 1.0f);
  // At 2.15 s the toast is halfway through the fade-out that runs from 2.0 s to 2.3 s. Only a
  // value strictly between 0 and 1 is required, so the test does not depend on the exact frame.
  world.stepSeconds(0.2f);
  EXPECT_GT(alpha(canvas.toast), 0.0f);
  EXPECT_LT(alpha(canvas.toast), 1.0f);
  world.stepSeconds(0.2f);  // past 0.5 + 1.5 + 0.3
  EXPECT_FALSE(canvas.toast->gameObject().activeSelf());
}

TEST_F(ToastTest, ASecondToastReplacesTheTextAtOnceAndStartsFromNothing) {
  canvas.showToast("Not enough gold", 1.5f);
  world.stepSeconds(1.0f);
  ASSERT_FLOAT_EQ(alpha(canvas.toast), 1.0f);
  // Showing again while the first toast is fully visible must restart both the fade and the clock.
  // The same toast object is reused, so a timer left from the first message would hide the second
  // too early.
  canvas.showToast("Not enough diamonds", 1.5f);
  EXPECT_EQ(canvas.toast->textMessage->text, "Not enough diamonds");
  EXPECT_FLOAT_EQ(alpha(canvas.toast), 0.0f);
  world.stepSeconds(2.1f);  // the first would have gone at 2.3 s after it began
  EXPECT_TRUE(canvas.toast->gameObject().activeSelf());
  // The second toast is now 2.4 s old, past its own end at 2.3 s.
  world.stepSeconds(0.3f);
  EXPECT_FALSE(canvas.toast->gameObject().activeSelf());
}

// Later children are drawn over earlier ones, so the toast must be the root's last child even
// though the popup was opened just before it.
TEST_F(ToastTest, AToastShowsInFrontOfAnOpenPopup) {
  canvas.showPopupFailure();
  canvas.showToast("Not enough gold", 1.5f);
  const engine::Transform& root = canvas.transform();
  EXPECT_EQ(root.child(root.childCount() - 1), &canvas.toast->transform());
}

TEST_F(ToastTest, TheGoldToastShowsTheGainWithGroupedDigits) {
  canvas.showGoldToast(1234);
  EXPECT_EQ(canvas.goldToast->textMessage->text, "+1,234");
  // The canvas's shortcut to the text and the toast's own label must be one object; otherwise a
  // gain could be written to a label nobody sees.
  EXPECT_EQ(canvas.goldToastText.get(), canvas.goldToast->textMessage.get());
  world.stepSeconds(2.5f);
  EXPECT_FALSE(canvas.goldToast->gameObject().activeSelf());
}

TEST_F(ToastTest, ToastAgentsAndMessengersShowOnTheGlobalToastForASecondAndAHalf) {
  engine::GameObject& go = world.createObject("Button with a message");
  go.addComponent<ToastAgent>().show("Come back tomorrow for more free gold");
  EXPECT_EQ(canvas.toast->textMessage->text, "Come back tomorrow for more free gold");
  go.addComponent<ToastMessenger>().showToast("Not enough diamonds");
  EXPECT_EQ(canvas.toast->textMessage->text, "Not enough diamonds");
  // The second message restarted the clock, so 2.25 s is just before its end at 2.3 s and the next
  // step, to 2.4 s, is just after. Together they pin the life time near 1.5 s without passing it
  // in.
  world.stepSeconds(2.25f);
  EXPECT_TRUE(canvas.toast->gameObject().activeSelf());
  world.stepSeconds(0.15f);
  EXPECT_FALSE(canvas.toast->gameObject().activeSelf());
}

// A locale that groups digits with '.' and marks decimals with ',', as many players' devices do.
struct DottedGrouping : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  char do_decimal_point() const override { return ','; }
  // One char of value 3, not the digit '3': groups of three digits, repeated to the left.
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormatTest, BalancesGainsAndHintCountsAreGroupedTheSameInAnyLocale) {
  // The new locale owns the facet and deletes it, so there is no delete here. Under this locale a
  // format that followed the global settings would turn 1234 into "1.234" instead of "1,234".
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DottedGrouping));
  const std::vector<std::tuple<std::int64_t, std::string_view, std::string>> cases = {
      {0, Corvel::NumberFormat::AMOUNT, "0"},          {999, Corvel::NumberFormat::AMOUNT, "999"},
      {1234, Corvel::NumberFormat::AMOUNT, "1,234"},   {1234567, Corvel::NumberFormat::AMOUNT, "1,234,567"},
      {1234, Corvel::NumberFormat::GAIN, "+1,234"},    {20, Corvel::NumberFormat::GAIN, "+20"},
      {12, Corvel::NumberFormat::HINT_COUNT, "x12"},   {10000, Corvel::NumberFormat::HINT_COUNT, "x10,000"},
      {-2000, Corvel::NumberFormat::AMOUNT, "-2,000"},
  };
  for (const auto& [value, format, text] : cases)
    EXPECT_EQ(Corvel::NumberFormat::format(value, format), text) << value << " as " << format;
  // The global locale is shared by every test in the process, so the old one is put back. The loop
  // uses EXPECT, which lets a mismatch carry on to this line.
  std::locale::global(before);
}

// Adds nothing to the fixture; it only gives the dialog tests their own suite name, each with a
// fresh world and canvas.
class DialogTest : public ToastTest {};

TEST_F(DialogTest, AOneButtonDialogRunsItsActionOnceThenCloses) {
  auto listener = canvas.showDialogOneButton("Title", "Some news", "Ok");
  int ran = 0;
  // The action is attached after the dialog is already showing, through the listener that the show
  // call returned.
  listener->setActionOnButtonClick([&] { ++ran; });
  auto* dialog = canvas.GOCache.at(std::string(DialogTemplates::ONE_BUTTON))->getComponent<Dialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->textTitle->text, "Title");
  EXPECT_EQ(dialog->textContent->text, "Some news");
  EXPECT_EQ(dialog->textButtonLeft->text, "Ok");
  world.stepSeconds(0.5f);
  tap(world, dialog->buttonLeft);
  // The second tap comes before the 0.6 s given to closing, so a dialog on its way out must not
  // run its action again.
  tap(world, dialog->buttonLeft);
  EXPECT_EQ(ran, 1);
  world.stepSeconds(0.6f);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  EXPECT_EQ(ran, 1);
}

TEST_F(DialogTest, TheBackKeyClosesADialogWithoutRunningEitherAction) {
  auto listener = canvas.showDialogTwoButton("Leave?", "Your progress is kept.", "Stay", "Leave");
  int left = 0, right = 0;
  listener->setActionOnLeftButtonClick([&] { ++left; });
  listener->setActionOnRightButtonClick([&] { ++right; });
  auto* dialog = canvas.GOCache.at(std::string(DialogTemplates::TWO_BUTTON))->getComponent<Dialog>();
  EXPECT_EQ(dialog->textButtonLeft->text, "Stay");
  EXPECT_EQ(dialog->textButtonRight->text, "Leave");
  world.stepFrames(2);
  pressBack(world);
  world.stepSeconds(0.6f);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  // Both counters can only grow, so a sum of 0 proves that neither action ran.
  EXPECT_EQ(left + right, 0);
}

TEST_F(DialogTest, TheRightButtonRunsOnlyTheRightAction) {
  auto listener = canvas.showDialogTwoButton("", "Sure?", "No", "Yes");
  int left = 0, right = 0;
  listener->setActionOnLeftButtonClick([&] { ++left; });
  listener->setActionOnRightButtonClick([&] { ++right; });
  auto* dialog = canvas.GOCache.at(std::string(DialogTemplates::TWO_BUTTON))->getComponent<Dialog>();
  EXPECT_FALSE(dialog->textTitle->gameObject().activeSelf()) << "no title, no title label";
  world.stepSeconds(0.5f);
  tap(world, dialog->buttonRight);
  world.stepSeconds(0.6f);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
  // The same dialog, given a title this time, shows its title again.
  canvas.showDialogTwoButton("Again", "Sure?", "No", "Yes");
  // Read through the pointer taken before the first closing, so the second call has to reuse the
  // cached dialog and switch back on the label that the empty title had hidden.
  EXPECT_TRUE(dialog->textTitle->gameObject().activeSelf());
}

TEST_F(DialogTest, TheComingSoonDialogSaysNewChaptersAreOnTheirWay) {
  // No canvas is passed in: the helper has to reach the fixture's canvas by itself, and it uses
  // the ordinary one-button template.
  DialogHelper::showDialogNewChapterComingSoon();
  auto* dialog = canvas.GOCache.at(std::string(DialogTemplates::ONE_BUTTON))->getComponent<Dialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->gameObject().activeSelf());
  EXPECT_EQ(dialog->textTitle->text, "Coming soon");
  EXPECT_EQ(dialog->textContent->text,
            "New chapters will be coming soon. Please stay tuned for more updates!");
  EXPECT_EQ(dialog->textButtonLeft->text, "Ok");
}

}  // namespace
