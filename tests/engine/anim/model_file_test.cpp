/*
 * Checks how model files turn into object trees and back, using one small knight model as the base
 * text. Text goes through ModelFile::parse to a model, then through ModelFile::build to a template
 * tree that a World can instantiate; ModelFile::write and capture go the other way. Most failure
 * cases change one spot of the knight with knightWith or knightAt and look at the message that
 * errorOf returns. The clip resolver and the component readers are set through static ModelFile
 * calls and outlive a single test, so a test that sets or registers one takes it back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A small knight: a body with a sword arm, a sword shown only with the sword, an idle bob and a swing.
const char* kKnight = R"({
  "format": "slidebound-model",
  "version": 1,
  "controllers": {
    "knight": {
      "defaultState": "Idle",
      "clips": {
        "idle": { "length": 1.0, "loop": true, "tracks": [
          { "path": "Body", "property": "position", "keys": [
            { "time": 0, "value": [0, 1, 0], "ease": "InOutSine" },
            { "time": 0.5, "value": [0, 1.1, 0], "ease": "InOutSine" },
            { "time": 1.0, "value": [0, 1, 0] } ] } ] },
        "swing": { "length": 0.6, "tracks": [
          { "path": "Body/ArmR", "property": "rotation", "keys": [
            { "time": 0, "value": [0, 0, 0] }, { "time": 0.3, "value": [-80, 0, 0], "ease": "OutBack" },
            { "time": 0.6, "value": [0, 0, 0] } ] } ],
          "events": [ { "time": 0.3, "name": "hit" } ] }
      },
      "states": [
        { "name": "Idle", "clip": "idle" },
        { "name": "AttackSword", "clip": "swing", "speed": 1.5, "next": "Idle", "blend": 0.1 }
      ]
    }
  },
  "root": {
    "name": "Knight",
    "tag": "Player",
    "components": [ { "type": "Animator", "controller": "knight" },
                    { "type": "AudioSource", "clip": "sword_swing", "volume": 0.8 } ],
    "children": [
      { "name": "Body", "position": [0, 1, 0], "children": [
        { "name": "ArmR", "position": [0.4, 0.3, 0], "rotation": [0, 90, 0], "scale": [1, 2, 1], "layer": 3,
          "children": [ { "name": "Sword", "active": false } ] } ] }
    ]
  }
})";

// Stands in for the game's sound lookup and knows one name, a clip of 4800 samples at 48000 Hz, so
// 0.1 s. Every other name gives null, which is how the 'kazoo' case gets its "no sound called"
// error.
ClipRef testClip(std::string_view name) {
  if (name != "sword_swing") return nullptr;
  return AudioClip::fromFloats("sword_swing", 48000, 1, std::vector<float>(4800, 0.1f));
}

// Runs parse and then build, because some mistakes show up in the text alone and others need the
// tree. An empty result means both steps succeeded; otherwise it is the message of the step that
// failed. Both steps get the same file name, so callers can expect it at the front whichever one
// complains.
std::string errorOf(const std::string& text) {
  std::string error;
  auto model = ModelFile::parse(text, "Heroes/knight.model", error);
  if (model) {
    // The tree is built just to see whether it can be, and is dropped at the end of this block.
    auto tree = ModelFile::build(*model, "Heroes/knight.model", error);
    if (tree) return "";
  }
  return error;
}

// The knight with one piece of text replaced.
std::string knightWith(const std::string& from, const std::string& to) {
  // Works on the raw text, so line breaks and number spellings stay as written. That matters for
  // cases that expect a line number, or that use a number such as 1e400 which a parsed document
  // could not hold.
  std::string text = kKnight;
  const size_t at = text.find(from);
  // A text that is not found fails the test here; without this, an edit to kKnight could leave a
  // case testing the unchanged knight. It is an EXPECT because ASSERT macros return without a
  // value and cannot be used in a function that returns a string.
  EXPECT_NE(at, std::string::npos) << from;
  // Replaces the first match and no later one, so the search text must be long enough to pick the
  // intended spot.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The knight with the value at a JSON pointer replaced.
std::string knightAt(const char* pointer, const nlohmann::json& value) {
  // Goes through a parsed document, so a value of any JSON kind can be put at an exact place. The
  // result is printed afresh with object keys in sorted order, so its line numbers do not match
  // those of kKnight.
  nlohmann::json doc = nlohmann::json::parse(kKnight);
  // List items are addressed by index: /root/components/1/volume is the volume of the AudioSource,
  // the second component of the root.
  doc[nlohmann::json::json_pointer(pointer)] = value;
  return doc.dump(2);
}

// Sets testClip as the resolver for the life of one test. The destructor also runs when an ASSERT
// leaves the test early, so the resolver does not leak into the next test.
struct ClipResolverScope {
  ClipResolverScope() { ModelFile::setClipResolver(testClip); }
  ~ClipResolverScope() { ModelFile::setClipResolver(nullptr); }
};

}  // namespace

TEST(AnimModelFile, BuildsThePartsWithTheirPlacementAndComponents) {
  ClipResolverScope clips;
  std::string error;
  auto model = ModelFile::parse(kKnight, "knight.model", error);
  ASSERT_TRUE(model) << error;
  auto tree = ModelFile::build(*model, "knight.model", error);
  ASSERT_TRUE(tree) << error;

  // The built tree is a template, and instantiate makes the separate object that the world steps.
  // The last check relies on that: after 55 frames the template's Body must still be at y = 1.
  World world;
  GameObject& knight = world.instantiate(*tree);
  EXPECT_EQ(knight.name(), "Knight");
  EXPECT_EQ(knight.tag(), "Player");
  // Paths given to find start below the object itself, so the arm is "Body/ArmR" here, while error
  // messages put the root's name in front: "Knight/Body/ArmR".
  Transform* arm = knight.transform().find("Body/ArmR");
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(nearlyEqual(arm->localPosition(), {0.4f, 0.3f, 0}));
  // The file gives rotations as three angles in degrees, and the part holds a quaternion, so the
  // comparison is between rotations and not between numbers.
  EXPECT_TRUE(sameRotation(arm->localRotation(), Quat::euler(0, 90, 0)));
  EXPECT_TRUE(nearlyEqual(arm->localScale(), {1, 2, 1}));
  EXPECT_EQ(arm->gameObject().layer(), 3);
  Transform* sword = knight.transform().find("Body/ArmR/Sword");
  ASSERT_NE(sword, nullptr);
  EXPECT_FALSE(sword->gameObject().activeSelf());

  auto* source = knight.getComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->name(), "sword_swing");
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);

  auto* animator = knight.getComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // Nothing has called play yet: the animator starts in the controller's defaultState.
  EXPECT_EQ(animator->currentState(), "Idle");
  // 30 frames at 60 per second are 0.5 s, exactly the middle key of the idle clip, where Body is
  // at its highest, y = 1.1.
  world.stepFrames(30);
  EXPECT_NEAR(knight.transform().find("Body")->localPosition().y, 1.1f, 1e-4f);
  // The swing runs at 1.5x: its 0.6 s clip takes 0.4 s, then the knight goes back to idle.
  std::vector<std::string> events;
  animator->setEventListener([&](std::string_view e) { events.emplace_back(e); });
  // A blend of 0 switches to the swing at once, so the clip time counted below starts from zero
  // with the next frame.
  animator->play("AttackSword", 0.0f);
  // 13 frames at 1.5x are 13 * 1.5 / 60 = 0.325 s of clip time, just past the "hit" event at 0.3
  // s. Twelve frames would land on 0.3 itself, where rounding could decide whether the event has
  // fired.
  world.stepFrames(13);
  EXPECT_NEAR(animator->normalizedTime(), 13 * 1.5f / 60.0f / 0.6f, 1e-4f);
  EXPECT_EQ(events, std::vector<std::string>{"hit"});
  // 25 frames in all are 0.625 s of clip time, past the clip's 0.6 s, so the state's "next" has
  // taken over.
  world.stepFrames(12);
  EXPECT_EQ(animator->currentState(), "Idle");
  // The template itself is never posed.
  EXPECT_TRUE(nearlyEqual(tree->transform().find("Body")->localPosition(), {0, 1, 0}));
}

// Parses the knight, writes it, and parses the written text again. Comparing the two models as
// JSON makes the check independent of layout and key order in the text.
TEST(AnimModelFile, WrittenModelReadsBackTheSame) {
  std::string error;
  auto model = ModelFile::parse(kKnight, "knight.model", error);
  ASSERT_TRUE(model) << error;
  const std::string written = ModelFile::write(*model);
  auto again = ModelFile::parse(written, "written.model", error);
  ASSERT_TRUE(again) << error << "\n" << written;
  EXPECT_EQ(ModelFile::toJson(*again), ModelFile::toJson(*model));
  // A field that toJson left out would be missing on both sides and still compare equal, so some
  // values are also checked directly on the model that was read back.
  const auto& c = *again->controllers.at("knight");
  ASSERT_EQ(c.stateCount(), 2);
  const AnimatorState& attack = c.state(c.findState("AttackSword"));
  EXPECT_FLOAT_EQ(attack.speed, 1.5f);
  EXPECT_EQ(attack.next, "Idle");
  EXPECT_FLOAT_EQ(attack.nextBlend, 0.1f);
  ASSERT_EQ(attack.clip->events().size(), 1u);
  // Key 1 of the swing is the one at 0.3 s, the only key in the file with the OutBack ease.
  EXPECT_EQ(attack.clip->tracks()[0].keys()[1].ease, Ease::OutBack);
}

// Each case breaks the knight in one way. The message must begin with the file name and contain
// every listed piece, which together say where the problem is and what it is.
TEST(AnimModelFile, ProblemsAreReportedWithTheFileThePlaceAndWhatIsWrong) {
  ClipResolverScope clips;
  struct Case {
    std::string text;
    std::vector<std::string> mentions;
  };
  // The mentions follow two styles of place. Mistakes under "controllers" are located by their
  // path in the file, such as controllers/knight/clips/swing/tracks[0]/keys[1], with indexes from
  // 0. Mistakes under "root" are located by part names, such as Knight/Body/ArmR, with the
  // component type after a colon if one is involved. A track path such as 'Body/ArmL' is reported
  // against Knight: Animator, since it is wrong only for the tree that the animator sits on.
  const Case cases[] = {
      {"{ \"format\": \"slidebound-model\",\n  \"version\": 1,\n  \"root\": { ] }",
       {"Heroes/knight.model", "line 3", "JSON"}},
      {knightWith("\"slidebound-model\"", "\"other\""), {"'format'"}},
      {knightWith("\"version\": 1", "\"version\": 2"), {"version 2"}},
      {knightWith("\"position\": [0, 1, 0], \"children\"", "\"positon\": [0, 1, 0], \"children\""),
       {"Knight/Body", "unknown setting 'positon'"}},
      {knightWith("\"scale\": [1, 2, 1]", "\"scale\": [1, 2]"),
       {"Knight/Body/ArmR", "'scale' must be 3 numbers"}},
      {knightWith("\"name\": \"Sword\"", "\"name\": \"Sw/ord\""), {"'name'"}},
      {knightWith("\"layer\": 3", "\"layer\": 40"), {"Knight/Body/ArmR", "'layer'"}},
      {knightWith("{ \"name\": \"Sword\", \"active\": false }",
                  "{ \"name\": \"Sword\" }, { \"name\": \"Sword\" }"),
       {"Knight/Body/ArmR", "two parts are called 'Sword'"}},
      {knightWith("\"type\": \"AudioSource\"", "\"type\": \"Trumpet\""),
       {"Knight", "no reader for component type 'Trumpet'"}},
      {knightWith("\"controller\": \"knight\"", "\"controller\": \"queen\""),
       {"Knight: Animator", "no controller called 'queen'"}},
      {knightWith("\"clip\": \"sword_swing\"", "\"clip\": \"kazoo\""),
       {"Knight: AudioSource", "no sound called 'kazoo'"}},
      {knightWith("\"volume\": 0.8", "\"volume\": 3"), {"Knight: AudioSource", "'volume'"}},
      {knightWith("\"path\": \"Body/ArmR\"", "\"path\": \"Body/ArmL\""), {"Knight: Animator", "'Body/ArmL'"}},
      {knightWith("\"ease\": \"OutBack\"", "\"ease\": \"Wobbly\""),
       {"controllers/knight/clips/swing/tracks[0]/keys[1]", "unknown ease 'Wobbly'"}},
      {knightWith("{ \"time\": 0.6, \"value\": [0, 0, 0] }", "{ \"time\": 0.1, \"value\": [0, 0, 0] }"),
       {"time order"}},
      {knightWith("\"property\": \"rotation\"", "\"property\": \"colour\""), {"'property'"}},
      {knightWith("{ \"name\": \"Idle\", \"clip\": \"idle\" }", "{ \"name\": \"Idle\", \"clip\": \"idel\" }"),
       {"controllers/knight/states[0]", "no clip called 'idel'"}},
      {knightWith("\"next\": \"Idle\"", "\"next\": \"Sleep\""), {"'Sleep'", "does not exist"}},
      {knightWith("\"defaultState\": \"Idle\"", "\"defaultState\": \"Nap\""), {"'defaultState'"}},
      {knightWith("{ \"time\": 0.3, \"name\": \"hit\" }", "{ \"time\": 0.9, \"name\": \"hit\" }"),
       {"events[0]", "within the clip"}},
      {knightWith("{ \"time\": 1.0, \"value\": [0, 1, 0] }", "{ \"time\": 1.5, \"value\": [0, 1, 0] }"),
       {"after the clip's end"}},
  };
  // The cases have no names, so a failed assert prints the last expected mention to tell which
  // case it was.
  for (const Case& c : cases) {
    const std::string error = errorOf(c.text);
    ASSERT_FALSE(error.empty()) << c.mentions.back();
    // rfind with a start position of 0 can match only at the very front, so this is a test for a
    // prefix.
    EXPECT_EQ(error.rfind("Heroes/knight.model", 0), 0u) << error;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << error << "\n  should mention: " << m;
  }
}

// Covers values that are valid JSON in form but cannot be used: numbers too large for their type,
// and values of another kind than the setting needs. Each must come back as an ordinary error with
// the file and the place, with no exception getting out of parse or build.
TEST(AnimModelFile, OutOfRangeNumbersAndWrongKindsAreFileErrorsNotCrashes) {
  ClipResolverScope clips;
  struct Case {
    std::string text;
    std::vector<std::string> mentions;
  };
  // The two large whole numbers are chosen so that cutting them to 32 bits would hide the mistake:
  // 4294967297 is 2^32 + 1 and would become version 1, and 18446744073709551619 is 2^64 + 3 and
  // would become layer 3, the value it replaces. In the knightAt cases a braced value such as
  // {0.1} makes a list of one element, and nullptr makes a JSON null.
  const Case cases[] = {
      // Numbers no double holds.
      {"[1e400]", {"line 1", "1e400"}},
      {knightWith("\"version\": 1", "\"version\": 1e400"), {"line 3", "1e400"}},
      {knightWith("\"speed\": 1.5", "\"speed\": -1e400"), {"-1e400"}},
      {knightWith("{ \"time\": 0.5, \"value\"", "{ \"time\": 1e999, \"value\""), {"1e999"}},
      // Whole numbers past an int, which would otherwise wrap round to a valid value.
      {knightWith("\"version\": 1", "\"version\": 4294967297"), {"'version'"}},
      {knightWith("\"layer\": 3", "\"layer\": 18446744073709551619"), {"Knight/Body/ArmR", "'layer'"}},
      // A value of the wrong kind where an object, a list, a string or a number belongs.
      {"[]", {"expected an object"}},
      {knightAt("/controllers", 7), {"'controllers'"}},
      {knightAt("/controllers/knight", nlohmann::json::array()), {"controllers/knight"}},
      {knightAt("/controllers/knight/clips", nlohmann::json::array()), {"controllers/knight", "'clips'"}},
      {knightAt("/controllers/knight/defaultState", false), {"controllers/knight", "'defaultState'"}},
      {knightAt("/controllers/knight/clips/idle/loop", 1), {"clips/idle", "'loop'"}},
      {knightAt("/controllers/knight/clips/idle/tracks", nlohmann::json::object()),
       {"clips/idle", "'tracks'"}},
      {knightAt("/controllers/knight/clips/idle/tracks/0/keys", 0), {"tracks[0]", "'keys'"}},
      {knightAt("/controllers/knight/clips/idle/tracks/0/keys/0/time", "0"), {"keys[0]", "'time'"}},
      {knightAt("/controllers/knight/clips/idle/tracks/0/keys/1/value", "up"), {"keys[1]", "'value'"}},
      {knightAt("/controllers/knight/clips/swing/tracks/0/keys/1/ease", 3), {"keys[1]", "'ease'"}},
      {knightAt("/controllers/knight/clips/swing/events", 1), {"clips/swing", "'events'"}},
      {knightAt("/controllers/knight/clips/swing/events/0/name", 1), {"events[0]", "'name'"}},
      {knightAt("/controllers/knight/states", 5), {"controllers/knight", "'states'"}},
      {knightAt("/controllers/knight/states/0", "Idle"), {"states[0]"}},
      {knightAt("/controllers/knight/states/1/blend", {0.1}), {"states[1]", "'blend'"}},
      {knightAt("/root", nlohmann::json::array()), {"'root'"}},
      {knightAt("/root/name", 5), {"'name'"}},
      {knightAt("/root/tag", {"Player"}), {"Knight", "'tag'"}},
      {knightAt("/root/components", nlohmann::json::object()), {"Knight", "'components'"}},
      {knightAt("/root/components/0", "Animator"), {"Knight", "component 0"}},
      {knightAt("/root/components/0/type", 12), {"Knight", "component 0"}},
      {knightAt("/root/components/0/controller", 7), {"Knight: Animator", "'controller'"}},
      {knightAt("/root/components/1/volume", "loud"), {"Knight: AudioSource", "'volume'"}},
      {knightAt("/root/components/1/clip", nullptr), {"Knight: AudioSource", "'clip'"}},
      {knightAt("/root/children/0", 7), {"Knight", "expected an object"}},
      {knightAt("/root/children/0/position/1", "1"), {"Knight/Body", "'position'"}},
  };
  for (const Case& c : cases) {
    const std::string error = errorOf(c.text);
    ASSERT_FALSE(error.empty()) << c.text;
    // Stricter than the prefix check in the test before: the colon and space must follow the file
    // name directly, also for whole files such as "[]" that have no part to name.
    EXPECT_EQ(error.rfind("Heroes/knight.model: ", 0), 0u) << error;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << error << "\n  should mention: " << m;
  }
  // A game's reader that takes a setting at face value fails the file, not the game.
  ModelFile::registerComponent("Careless", [](GameObject&, const nlohmann::json& settings, ModelReadContext&,
                                              std::string&) { return settings.at("count").get<int>() > 0; });
  // Both settings make the reader throw: "many" is not a number, so get<int>() fails, and with
  // "counts" the key is missing, so at("count") fails. The exception has to be caught around the
  // reader and turned into an error that names the file, the part and the component.
  for (const char* settings : {R"("count": "many")", R"("counts": 2)"}) {
    const std::string error =
        errorOf(knightWith("{ \"type\": \"AudioSource\", \"clip\": \"sword_swing\", \"volume\": 0.8 }",
                           std::string("{ \"type\": \"Careless\", ") + settings + " }"));
    EXPECT_EQ(error.rfind("Heroes/knight.model: Knight: Careless: ", 0), 0u) << error;
  }
  // The registry is shared by all tests in the process, so the type is taken out again.
  ModelFile::unregisterComponent("Careless");
}

TEST(AnimModelFile, DeeplyNestedFilesAreRefusedBeforeTheyReachTheStack) {
  ClipResolverScope clips;
  // Children nested thousands deep, and arrays nested inside a setting: both once overflowed the
  // stack while being read.
  std::string children = "{\"version\": 1, \"root\": ";
  // Each round opens an object and a list, so 5000 rounds nest about 10000 levels. The text
  // carries no "format" either, yet the message must be about depth, so nesting has to be judged
  // before the contents are.
  for (int i = 0; i < 5000; ++i) children += "{\"name\": \"n\", \"children\": [";
  children += "{\"name\": \"leaf\"}";
  for (int i = 0; i < 5000; ++i) children += "]}";
  children += "}";
  // Opening and closing brackets balance, so depth is the only thing wrong with this text as JSON.
  const std::string arrays = "[" + std::string(10000, '[') + std::string(10000, ']') + "]";
  for (const std::string& text : {children, arrays}) {
    const std::string error = errorOf(text);
    EXPECT_EQ(error.rfind("Heroes/knight.model", 0), 0u) << error;
    EXPECT_NE(error.find("more than 128 deep"), std::string::npos) << error;
  }
  // Brackets inside strings are text, not nesting.
  EXPECT_EQ(errorOf(knightAt("/root/name", std::string(500, '['))), "");
}

// Shows the contract of a reader: it gets the part and the component's settings, adds the
// component and returns true, or sets the error and returns false. The reader names the problem
// alone; the part's path and the type name are put in front of it by the caller.
TEST(AnimModelFile, GameComponentTypesAreReadByTheirRegisteredReaders) {
  struct Stars : Component {
    ENGINE_COMPONENT(Stars)
   public:
    int count = 0;
  };
  ModelFile::registerComponent(
      "Stars", [](GameObject& go, const nlohmann::json& settings, ModelReadContext&, std::string& error) {
        // JsonFields remembers problems instead of stopping at them, so the fields can be read one
        // after another and checked once with ok() at the end.
        JsonFields f(settings, "");
        f.allowOnly({"count"});
        // The second argument is the value used when "count" is absent, so a Stars entry without
        // settings is valid and gets 1.
        const int count = f.integer("count", 1);
        if (count < 1) f.fail("'count' must be 1 or more");
        if (!f.ok()) {
          error = f.error();
          return false;
        }
        // The component is added after the checks, so a refused entry leaves nothing behind on the
        // part.
        go.addComponent<Stars>().count = count;
        return true;
      });
  EXPECT_TRUE(ModelFile::hasComponent("Stars"));
  const std::string text =
      knightWith("\"name\": \"Sword\", \"active\": false",
                 "\"name\": \"Sword\", \"components\": [ { \"type\": \"Stars\", \"count\": 3 } ]");
  std::string error;
  auto model = ModelFile::parse(text, "knight.model", error);
  ASSERT_TRUE(model) << error;
  auto tree = ModelFile::build(*model, "knight.model", error);
  ASSERT_TRUE(tree) << error;
  // The template can be searched directly; no World is needed to look at what build made.
  auto* stars = tree->transform().find("Body/ArmR/Sword")->gameObject().getComponent<Stars>();
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->count, 3);
  // 0 is a proper integer, so it passes the type check and is refused by the reader's own range
  // rule.
  const std::string bad =
      knightWith("\"name\": \"Sword\", \"active\": false",
                 "\"name\": \"Sword\", \"components\": [ { \"type\": \"Stars\", \"count\": 0 } ]");
  EXPECT_NE(errorOf(bad).find("Knight/Body/ArmR/Sword: Stars: 'count' must be 1 or more"), std::string::npos)
      << errorOf(bad);
  ModelFile::unregisterComponent("Stars");
  EXPECT_FALSE(ModelFile::hasComponent("Stars"));
}

TEST(AnimModelFile, ModelFilesLoadAsResources) {
  // Declared before the world so that it is destroyed after it: the directory outlives the world
  // that loads from it.
  const testsupport::TempDir scratch("models");
  const std::filesystem::path root = scratch.dir();
  std::filesystem::create_directories(root / "Heroes");
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // before anything loads it.
  std::ofstream(root / "Heroes" / "knight.model") << kKnight;
  std::ofstream(root / "Heroes" / "broken.model") << knightWith("\"version\": 1", "\"version\": 7");
  WorldConfig config;
  config.assetRoot = root.string();
  World world(config);
  // Ties the model extension to the model loader. Resources are then asked for by a path below
  // assetRoot without the extension, as in "Heroes/knight".
  world.resources().registerFileLoader(std::string(ModelFile::kExtension), ModelFile::loader());
  const GameObject* knight = world.resources().load("Heroes/knight");
  ASSERT_NE(knight, nullptr) << world.resources().lastError("Heroes/knight");
  EXPECT_NE(knight->getComponent<Animator>(), nullptr);
  // The next load is meant to fail, so logging is silenced around it and switched back on right
  // after.
  setLogQuiet(true);
  EXPECT_EQ(world.resources().load("Heroes/broken"), nullptr);
  setLogQuiet(false);
  // load itself returns just null; the reason is kept under the resource's path and read with
  // lastError.
  EXPECT_NE(world.resources().lastError("Heroes/broken").find("version 7"), std::string::npos);
  // 15 frames are 0.25 s, halfway to the key at 0.5 s, so the idle bob has lifted Body to about
  // 1.05. This shows that a loaded model is animated like one built by hand.
  GameObject& hero = world.instantiate(*knight);
  world.stepFrames(15);
  EXPECT_GT(hero.transform().find("Body")->localPosition().y, 1.0f);
}

namespace {

// A component that refers to another part of its model, for the fix-up and writer tests.
struct Pointer : Component {
  ENGINE_COMPONENT(Pointer)
 public:
  // Empty until the deferred step of the reader below has found the part.
  Handle<GameObject> target;
};

// Has neither a reader nor a writer registered, so capture must refuse a tree that holds one.
struct Unwritable : Component {
  ENGINE_COMPONENT(Unwritable)
};

}  // namespace

TEST(AnimModelFile, ReferencesToLaterPartsResolveOnceTheTreeExistsAndWriteBackAsPaths) {
  ModelFile::registerComponent(
      "Pointer", [](GameObject& go, const nlohmann::json& settings, ModelReadContext& context, std::string&) {
        auto& p = go.addComponent<Pointer>();
        const std::string path = settings.value("target", "");
        // The root's components are read before its children exist, so looking up the target here
        // would find nothing. The lookup is queued until the whole tree is there. The path is
        // copied because it is local to the reader, while the context and the component are held
        // by reference and must still be alive when the step runs.
        context.later([&context, &p, path](std::string& error) {
          GameObject* part = context.part(path);
          // Returning false from a queued step fails the build just as it would from the reader
          // itself.
          if (!part) error = "no part '" + path + "'";
          p.target.reset(part);
          return part != nullptr;
        });
        return true;
      });
  // The reverse of the reader: it turns the handle back into a path from the root. pathOf gives no
  // value for an object outside the captured tree, and the reference then cannot be written, so
  // the writer fails.
  ModelFile::registerWriter<Pointer>("Pointer", [](const Pointer& p, nlohmann::json& settings,
                                                   ModelWriteContext& context, std::string& error) {
    const auto path = context.pathOf(*p.target);
    if (!path) error = "the target is outside the model";
    if (path) settings["target"] = *path;
    return path.has_value();
  });
  // The root's component points at a part built after it.
  std::string error;
  // The search text spans a line break and the indentation after it, so it must match the layout
  // of kKnight exactly. The new list swaps the AudioSource for a Pointer and keeps the Animator
  // second.
  auto model = ModelFile::parse(knightWith("\"components\": [ { \"type\": \"Animator\", \"controller\": "
                                           "\"knight\" },\n                    { \"type\": \"AudioSource\", "
                                           "\"clip\": \"sword_swing\", \"volume\": 0.8 } ],",
                                           "\"components\": [ { \"type\": \"Pointer\", \"target\": "
                                           "\"Body/ArmR/Sword\" }, { \"type\": \"Animator\", \"controller\": "
                                           "\"knight\" } ],"),
                                "knight.model", error);
  ASSERT_TRUE(model) << error;
  auto tree = ModelFile::build(*model, "knight.model", error);
  ASSERT_TRUE(tree) << error;
  auto* pointer = tree->getComponent<Pointer>();
  ASSERT_NE(pointer, nullptr);
  // Compares addresses: the handle must hold the Sword of this very tree, not one that is merely
  // equal.
  EXPECT_EQ(pointer->target.get(), &tree->transform().find("Body/ArmR/Sword")->gameObject());

  auto captured = ModelFile::capture(*tree, {"knight", {}}, error);
  ASSERT_TRUE(captured) << error;
  // Captured components keep their order, so the Pointer is at 0 and the Animator at 1, as in the
  // text.
  ASSERT_EQ(captured->root.components.size(), 2u);
  EXPECT_EQ(captured->root.components[0].type, "Pointer");
  EXPECT_EQ(captured->root.components[0].settings["target"], "Body/ArmR/Sword");
  EXPECT_EQ(captured->root.components[1].settings["controller"], "knight");
  EXPECT_EQ(captured->controllers.count("knight"), 1u);
  auto reread = ModelFile::parse(ModelFile::write(*captured), "again.model", error);
  ASSERT_TRUE(reread) << error;
  EXPECT_EQ(ModelFile::toJson(*reread), ModelFile::toJson(*captured));

  // A reference to a part that is not there names the file, the part and the component.
  model->root.components[0].settings["target"] = "Body/ArmL";
  EXPECT_EQ(ModelFile::build(*model, "knight.model", error), nullptr);
  EXPECT_NE(error.find("knight.model: Knight: Pointer: no part 'Body/ArmL'"), std::string::npos) << error;

  // A component without a writer cannot be captured, and the place says which part holds it.
  tree->transform().find("Body")->gameObject().addComponent<Unwritable>();
  EXPECT_FALSE(ModelFile::capture(*tree, {}, error));
  EXPECT_NE(error.find("Knight/Body: no writer for component class"), std::string::npos) << error;
  ModelFile::unregisterComponent("Pointer");
}
