// Input scripts: timed pointer, key, screenshot and quit actions read from text and handed out as
// their time comes.
#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

namespace engine {
namespace {

// Checks the text form of input scripts and the player that hands their actions out.
// InputScript::parse turns text into a list of actions in script order, or gives nothing and fills
// the error string with a message that names the source and line. The parse tests therefore look
// at the result first and then at either the actions or the message. The last test passes a parsed
// script to InputScriptPlayer and asks it repeatedly with a rising time and frame number,
// collecting what has come due.
TEST(InputScript, ReadsEveryKindOfAction) {
  std::string error;
  auto script = InputScript::parse(
      "# a comment line\n"
      "0.5 down 540 960\n"
      "0.6 move 540 1100.5   # trailing comment\n"
      "0.7 up 540 1100\n"
      "f60 key Left down\n"
      "f61 KEY left UP\n"
      "1.0 tap escape\n"
      "1.5 back\n"
      "2 screenshot out/shot.png\n"
      "3 quit\n",
      "test.script", error);
  ASSERT_TRUE(script) << error;
  const auto& a = script->actions();
  // Ten lines give nine actions, because the comment line yields none.
  ASSERT_EQ(a.size(), 9u);
  EXPECT_EQ(a[0].kind, ScriptAction::Kind::PointerDown);
  EXPECT_DOUBLE_EQ(a[0].when, 0.5);
  EXPECT_EQ(a[0].position, (Vec2{540, 960}));
  EXPECT_EQ(a[1].kind, ScriptAction::Kind::PointerMove);
  EXPECT_FLOAT_EQ(a[1].position.y, 1100.5f);
  EXPECT_EQ(a[2].kind, ScriptAction::Kind::PointerUp);
  EXPECT_EQ(a[3].kind, ScriptAction::Kind::Key);
  // The leading f makes `when` a frame number instead of seconds. The key line after it also shows
  // that action words, key names and states are read without regard to case.
  EXPECT_TRUE(a[3].atFrame);
  EXPECT_DOUBLE_EQ(a[3].when, 60);
  EXPECT_EQ(a[3].key, Key::Left);
  EXPECT_TRUE(a[3].down);
  EXPECT_FALSE(a[4].down);
  EXPECT_EQ(a[5].kind, ScriptAction::Kind::Tap);
  EXPECT_EQ(a[5].key, Key::Escape);
  EXPECT_EQ(a[6].kind, ScriptAction::Kind::Back);
  EXPECT_EQ(a[7].kind, ScriptAction::Kind::Screenshot);
  EXPECT_EQ(a[7].path, "out/shot.png");
  EXPECT_EQ(a[8].kind, ScriptAction::Kind::Quit);
  EXPECT_EQ(a[8].line, 10);
}

struct BadLine {
  const char* text;
  const char* expected;  // part of the message
};

class InputScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, NamesTheLineAndTheFault) {
  std::string error;
  std::string text = std::string("0 move 1 1\n") + GetParam().text + "\n";
  EXPECT_FALSE(InputScript::parse(text, "play.txt", error));
  EXPECT_NE(error.find("play.txt:2:"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Each text holds one fault, paired with words from its own message, so a line refused for a
// different reason fails the test. 36501d is one day over the longest duration that the test below
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Faults, InputScriptRejects,
    ::testing::Values(BadLine{"soon down 1 2", "bad time"}, BadLine{"-1 down 1 2", "bad time"},
                      BadLine{"1 down 1", "two numbers"}, BadLine{"1 down x 2", "two numbers"},
                      BadLine{"1 key left sideways", "down or up"},
                      BadLine{"1 key hyper down", "unknown key"}, BadLine{"1 jump", "unknown action"},
                      BadLine{"1", "missing action"}, BadLine{"1 screenshot", "one file name"},
                      BadLine{"1 quit now", "takes nothing"}, BadLine{"f1.5 back", "bad frame"},
                      BadLine{"1 tap", "needs a key"}, BadLine{"1 advance-clock", "one duration"},
                      BadLine{"1 advance-clock 7", "no unit"}, BadLine{"1 advance-clock 7y", "no unit"},
                      BadLine{"1 advance-clock soonh", "not a number"},
                      BadLine{"1 advance-clock 36501d", "too long"},
                      BadLine{"1 advance-clock -1e9h", "too long"},
                      BadLine{"1 advance-clock 7h 2m", "one duration"}));

TEST(InputScript, AdvanceClockReadsADurationWithItsUnit) {
  struct Case {
    const char* text;
    double seconds;
  };
  // Durations become seconds: 1.5d is 1.5 * 86400 = 129600. A negative duration is accepted, the
  // unit may be upper case, and 36500d is the largest value tried that still passes.
  for (const Case& c : {Case{"7h", 25200}, Case{"90m", 5400}, Case{"30s", 30}, Case{"1.5d", 129600},
                        Case{"-2h", -7200}, Case{"7H", 25200}, Case{"36500d", 36500.0 * 86400}}) {
    std::string error;
    auto script = InputScript::parse(std::string("f3 advance-clock ") + c.text + "\n", "s", error);
    ASSERT_TRUE(script) << c.text << ": " << error;
    ASSERT_EQ(script->actions().size(), 1u);
    EXPECT_EQ(script->actions()[0].kind, ScriptAction::Kind::AdvanceClock);
    EXPECT_DOUBLE_EQ(script->actions()[0].clockSeconds, c.seconds) << c.text;
  }
}

TEST(InputScript, RejectsActionsOutOfOrder) {
  std::string error;
  EXPECT_FALSE(InputScript::parse("2 back\n1 back\n", "s", error));
  EXPECT_NE(error.find("s:2:"), std::string::npos) << error;
  // Frame times must not go backwards either, just like times in seconds.
  EXPECT_FALSE(InputScript::parse("f10 back\nf9 back\n", "s", error));
}

TEST(InputScript, MissingFileNamesTheFile) {
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/dir/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/dir/script.txt"), std::string::npos);
}

TEST(InputScriptPlayer, HandsOutActionsWhenTheirTimeComes) {
  std::string error;
  // Seconds and frames are mixed here: the frame action stands between two timed ones, and the
  // parser accepts that order.
  auto script = InputScript::parse("0.5 down 1 1\n1.0 up 1 1\nf100 back\n2.0 quit\n", "s", error);
  ASSERT_TRUE(script) << error;
  InputScriptPlayer player(*script);
  std::vector<ScriptAction> due;
  player.due(0.49, 29, due);
  EXPECT_TRUE(due.empty());
  player.due(0.5, 30, due);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].kind, ScriptAction::Kind::PointerDown);
  // Emptying the list between calls makes each size check count only what the next call hands out.
  due.clear();
  // Frame 100 holds back the later timed action until it has come.
  player.due(1.9, 99, due);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].kind, ScriptAction::Kind::PointerUp);
  due.clear();
  // Frame 100 releases the back action, and the quit behind it has been due since second 2.0, so a
  // single call gives both in script order.
  player.due(2.5, 100, due);
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].kind, ScriptAction::Kind::Back);
  EXPECT_EQ(due[1].kind, ScriptAction::Kind::Quit);
  EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace engine
