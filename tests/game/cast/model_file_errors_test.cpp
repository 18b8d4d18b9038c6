// A cast model file with a mistake does not load: the problem is reported with the file, the part,
// the component and what is wrong, for a reference to a missing part, a component type nobody reads,
// an animation state the animator lacks, a projectile that does not exist or has no Arrow, a bad
// animation record, and a setting the component's own fields do not name (one of another kind, or
// of the other style of hero model).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cast/CastModelFiles.h"
#include "cast/heroes/HeroModelAssets.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TestPaths.h"

namespace {

// Reads the whole file in binary mode, so the text reaches the parser byte for byte. A file that
// cannot be opened gives an empty string, and the test then stops at its search for `from`.
std::string committed(const std::string& file) {
  std::ifstream in(testsupport::assetDir() + "/" + file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One edit to a committed model file: `from` is swapped for `to`, and the failed build must report
// each piece in `said`. `name` becomes the end of the gtest name, so it has to be unique within
// its suite and hold only letters, digits and underscores.
struct Mistake {
  const char* name;
  const char* file;
  std::string from, to;
  std::vector<std::string> said;  // every piece must be in the message
};

// Carries no state of its own. Both suites below run the same test body through it, so a new kind
// of mistake needs only a new `Mistake` value.
class ModelFileMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(ModelFileMistake, IsReportedWithTheFileThePlaceAndWhatIsWrong) {
  const Mistake& m = GetParam();
  std::string text = committed(m.file);
  // Finds the first occurrence only, so `from` must be specific enough to land on the intended
  // component when a similar setting appears elsewhere in the file.
  const size_t at = text.find(m.from);
  // Stops when the model file was edited and no longer holds the expected text. Without this,
  // `replace` would throw for a position of `npos`.
  ASSERT_NE(at, std::string::npos) << m.from;
  // The two strings may differ in length. In ANegativeCallbackDelay, `from` ends just before the
  // number and `to` adds only a minus sign, so a delay of 0.5 would turn into -0.5 and the case
  // need not know the committed value.
  text.replace(at, m.from.size(), m.to);

  // The asset root and the hero registration come before the build, because the build resolves
  // references such as `prefabArrow` through these resources.
  engine::World world;
  world.resources().setAssetRoot(testsupport::assetDir());
  HeroModelAssets::registerWith(world.resources());
  std::string error;
  auto data = engine::ModelFile::parse(text, m.file, error);
  // The edited text must still parse. Each mistake is one of meaning, not of syntax, so it has to
  // surface in `build` and not here.
  ASSERT_TRUE(data) << error;
  // The quiet setting spans only the build that is meant to fail. It is switched off again before
  // the checks, so it does not leak into the good build below or into later tests.
  engine::setLogQuiet(true);
  auto tree = engine::ModelFile::build(*data, m.file, error, &world.resources());
  engine::setLogQuiet(false);
  EXPECT_EQ(tree, nullptr);
  // `rfind` with position 0 can match only at the very start, so a result of 0 means that the
  // message begins with the file name.
  EXPECT_EQ(error.rfind(m.file, 0), 0u) << error;
  // Each piece is looked for separately, so wording between the pieces may change without breaking
  // the test. The order of the pieces is not checked.
  for (const std::string& piece : m.said) EXPECT_NE(error.find(piece), std::string::npos) << error;

  // The unchanged file builds.
  auto good = engine::ModelFile::parse(committed(m.file), m.file, error);
  // This is the control for the case: the same file without the edit goes through the same
  // resources, which ties the failure above to the edit alone.
  ASSERT_TRUE(good) << error;
  EXPECT_NE(engine::ModelFile::build(*good, m.file, error, &world.resources()), nullptr) << error;
}

// These cases break a reference or a name: the edited value is well formed but points at something
// absent or unsuitable. In VoiceWithoutASource, for example, `Body` is a part that exists, so the
// complaint is about its missing AudioSource and not about a missing part.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelFileMistake,
    ::testing::Values(Mistake{"PartReference",
                              "Heroes/h1.model",
                              "\"arrowHolderOnBow\": \"Body/LeftArm/Hand/Bow/ArrowHolder\"",
                              "\"arrowHolderOnBow\": \"Body/LeftArm/Hand/Bow/Nock\"",
                              {"Heroes/h1.model: h1: HeroModel2IdleStyle: 'arrowHolderOnBow'",
                               "'Body/LeftArm/Hand/Bow/Nock'"}},
                      Mistake{"WeaponReference",
                              "Heroes/h3.model",
                              "\"weaponSword\": [\"Body/RightArm/Hand/Sword\"]",
                              "\"weaponSword\": [\"Body/RightArm/Hand/Sabre\"]",
                              {"h3: HeroModel: 'weaponSword'", "'Body/RightArm/Hand/Sabre'"}},
                      Mistake{"VoiceWithoutASource",
                              "Enemies/orc.model",
                              "\"attackSoundOvr\": \"VoiceAttack\"",
                              "\"attackSoundOvr\": \"Body\"",
                              {"Model: OrcModel: 'attackSoundOvr'", "'Body' has no AudioSource"}},
                      Mistake{"UnknownComponentType",
                              "Enemies/ghost_boss.model",
                              "\"type\": \"BlobShadow\"",
                              "\"type\": \"GroundGlow\"",
                              {"Enemies/ghost_boss.model: Model: no reader", "'GroundGlow'"}},
                      Mistake{"MissingState",
                              "Enemies/werewolf.model",
                              "\"animPanic\": { \"name\": \"Panic\"",
                              "\"animPanic\": { \"name\": \"Panik\"",
                              {"Model: WerewolfModel", "no state 'Panik'"}},
                      Mistake{"MissingProjectile",
                              "Heroes/h2.model",
                              "\"prefabArrow\": \"Heroes/Projectiles/h2\"",
                              "\"prefabArrow\": \"Heroes/Projectiles/h22\"",
                              {"h2: HeroModel2IdleStyle: 'prefabArrow'",
                               "'Heroes/Projectiles/h22' does not load"}}),
    [](const auto& c) { return std::string(c.param.name); });

// Settings that the component's own field list does not name, or that it names but reads wrong.
INSTANTIATE_TEST_SUITE_P(
    Settings, ModelFileMistake,
    ::testing::Values(Mistake{"AnotherKindsVoice",
                              "Enemies/orc.model",
                              "\"type\": \"OrcModel\",",
                              "\"type\": \"OrcModel\", \"deadSoundExt\": \"VoiceAttack\",",
                              {"Model: OrcModel", "unknown setting 'deadSoundExt'"}},
                      Mistake{"TheBowIdleOfAOneIdleHero",
                              "Heroes/h3.model",
                              "\"type\": \"HeroModel\",",
                              "\"type\": \"HeroModel\", \"animIdleWithBow\": {},",
                              {"h3: HeroModel", "unknown setting 'animIdleWithBow'"}},
                      Mistake{
                          "AProjectileWithoutAnArrow",
                          "Heroes/h2.model",
                          "\"prefabArrow\": \"Heroes/Projectiles/h2\"",
                          "\"prefabArrow\": \"Effects/CollectStar\"",
                          {"h2: HeroModel2IdleStyle: 'prefabArrow'", "'Effects/CollectStar' has no Arrow"}},
                      Mistake{"ANegativeCallbackDelay",
                              "Enemies/skeleton.model",
                              "\"Panic\", \"callbackDelay\": ",
                              "\"Panic\", \"callbackDelay\": -",
                              {"SkeletonModel: 'animPanic'", "'callbackDelay' must not be negative"}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
