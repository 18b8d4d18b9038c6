// Each cast component reads only the settings its own field list names: a setting of another kind
// or of another style of hero model is refused, as is a projectile template without an Arrow or a
// bad record among the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cast/heroes/HeroModelAssets.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, which the test
// then reports as search text not found.
std::string committed(const std::string& file) {
  std::ifstream in(std::string(SLIDEBOUND_ASSET_DIR) + "/" + file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One edit to a committed file and the complaint it must cause. Only the first occurrence of
// `from` is replaced, so it has to be specific enough to hit the intended place.
struct Refusal {
  const char* name;
  const char* file;
  std::string from, to;
  std::vector<std::string> said;  // every piece must be in the message
};

class ComponentFieldRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ComponentFieldRefusal, TheFileDoesNotLoadAndTheMessageNamesTheSetting) {
  const Refusal& r = GetParam();
  std::string text = committed(r.file);
  const size_t at = text.find(r.from);
  // If the model file is reworded and the text is no longer there, the test stops here instead of
  // loading an unchanged file.
  ASSERT_NE(at, std::string::npos) << r.from;
  text.replace(at, r.from.size(), r.to);

  engine::World world;
  HeroModelAssets::registerWith(world.resources());
  std::string error;
  auto data = engine::ModelFile::parse(text, r.file, error);
  // The edited text must still parse, so that the refusal comes from building the components and
  // not from broken syntax.
  ASSERT_TRUE(data) << error;
  // The log is quiet only around the build that is meant to fail, and is switched back on before
  // the checks, so a failed check cannot leave it off.
  engine::setLogQuiet(true);
  auto tree = engine::ModelFile::build(*data, r.file, error, &world.resources());
  engine::setLogQuiet(false);
  EXPECT_EQ(tree, nullptr);
  // The pieces are searched for separately, so the wording between them is free to change.
  for (const std::string& piece : r.said) EXPECT_NE(error.find(piece), std::string::npos) << error;
}

// The last case ends its search text just before the number and puts a minus sign there, so a
// delay of 0.4 would become -0.4 whatever value the file holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentFieldRefusal,
    ::testing::Values(Refusal{"AnotherKindsVoice",
                              "Enemies/orc.model",
                              "\"type\": \"OrcModel\",",
                              "\"type\": \"OrcModel\", \"deadSoundExt\": \"VoiceAttack\",",
                              {"Model: OrcModel", "unknown setting 'deadSoundExt'"}},
                      Refusal{"TheBowIdleOfAOneIdleHero",
                              "Heroes/h3.model",
                              "\"type\": \"HeroModel\",",
                              "\"type\": \"HeroModel\", \"animIdleWithBow\": { \"name\": \"IdleBow\" },",
                              {"h3: HeroModel", "unknown setting 'animIdleWithBow'"}},
                      Refusal{"AProjectileWithoutAnArrow",
                              "Heroes/h2.model",
                              "\"prefabArrow\": \"Heroes/Projectiles/h2\"",
                              "\"prefabArrow\": \"Effects/CollectStar\"",
                              {"h2: HeroModel2IdleStyle: 'prefabArrow'",
                               "'Effects/CollectStar' has no Arrow on its root"}},
                      Refusal{"ABadRecordAfterTheReferences",
                              "Enemies/skeleton.model",
                              "\"animPanic\": { \"name\": \"Panic\", \"callbackDelay\": ",
                              "\"animPanic\": { \"name\": \"Panic\", \"callbackDelay\": -",
                              {"Model: SkeletonModel: 'animPanic'", "'callbackDelay' must not be negative"}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
