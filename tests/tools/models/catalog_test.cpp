// The model authoring tool: what the builders make survives the trip through a model file (same
// parts, placements, meshes, material colours, components, states and clip lengths), the committed
// model files are what the builders make now, and `check` names a file that is not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "cast/enemies/EnemyModelAssets.h"
#include "cast/heroes/HeroModel.h"
#include "cast/heroes/HeroModelAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "models/EnemyModelBuilder.h"
#include "models/HeroModelBuilder.h"
#include "models/ModelCatalog.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

using engine::GameObject;

/// What a tree shows, part by part: placement, components and, for renderers, mesh and colour.
struct PartView {
  // The values from here on keep their defaults where a part has no renderer or no material, so
  // two such parts compare equal.
  engine::Vec3 position, scale;
  engine::Quat rotation;
  bool active = true;
  // Type names in the order the components are attached, so a different order counts as a
  // difference as well.
  std::vector<std::string> components;
  // Points at the mesh held by the part's renderer and doesn't own it. It is compared by address,
  // so both trees must still be alive at that moment.
  const engine::Mesh* mesh = nullptr;
  engine::Color color;
  bool lit = true;
};

// Walks the tree depth first and files each part under its path of names: a child "b" of the root
// "a" gets the key "a/b". Siblings need different names, since two with the same name would share
// one entry. The caller supplies the root's key.
void collect(const GameObject& go, const std::string& path, std::map<std::string, PartView>& out) {
  PartView& v = out[path];
  v.position = go.transform().localPosition();
  v.scale = go.transform().localScale();
  v.rotation = go.transform().localRotation();
  // The part's own flag, not whether its parents are active too, so a difference is reported at
  // the part that causes it.
  v.active = go.activeSelf();
  for (const auto& c : go.components()) v.components.push_back(typeid(*c).name());
  if (const auto* r = go.getComponent<engine::MeshRenderer>()) {
    v.mesh = r->mesh.get();
    if (r->sharedMaterial()) {
      v.color = r->sharedMaterial()->color;
      v.lit = r->sharedMaterial()->shading == engine::Shading::Lit;
    }
  }
  for (int i = 0; i < go.transform().childCount(); ++i) {
    const GameObject& child = go.transform().child(i)->gameObject();
    collect(child, path + "/" + child.name(), out);
  }
}

void expectNear(engine::Vec3 a, engine::Vec3 b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Makes the tree directly with the builders, as the reference for the one read from text.
// "Heroes/" has 7 characters, so "Heroes/h7" asks for "h7". An enemy path is found by trying each
// kind with and without boss until the path matches; an unknown path gives nullptr, which the
// caller asserts against.
std::unique_ptr<GameObject> built(const std::string& path, engine::Resources& resources) {
  if (path.starts_with("Heroes/")) return HeroModelBuilder::build(path.substr(7), resources);
  for (EnemyKind kind : EnemyModelAssets::KINDS)
    for (bool boss : {false, true})
      if (EnemyModelAssets::path(kind, boss) == path) return EnemyModelBuilder::build(kind, boss);
  return nullptr;
}

class ModelRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ModelRoundTrip, TheFileBuildsTheTreeTheBuildersMake) {
  engine::World world;
  // The asset root and the hero assets are set up before any model is made. Both trees then draw
  // on this one set of resources, which is what lets the meshes be compared by address.
  world.resources().setAssetRoot(testsupport::assetDir());
  HeroModelAssets::registerWith(world.resources());
  const std::string path = GetParam();
  std::string error;
  const std::string text = ModelCatalog::text(path, world.resources(), error);
  // An empty text is how a failure shows here, with the reason in error.
  ASSERT_FALSE(text.empty()) << error;
  // The text is parsed straight from memory, so this test says nothing about the files on disk;
  // the committed ones have a test of their own below.
  auto data = engine::ModelFile::parse(text, path + ".model", error);
  ASSERT_TRUE(data) << error;
  auto fromFile = engine::ModelFile::build(*data, path + ".model", error, &world.resources());
  ASSERT_TRUE(fromFile) << error;
  auto original = built(path, world.resources());
  ASSERT_TRUE(original);

  std::map<std::string, PartView> expected, actual;
  collect(*original, original->name(), expected);
  collect(*fromFile, fromFile->name(), actual);
  // Equal sizes, together with finding every expected key in the loop, mean that the file adds no
  // part and loses none.
  ASSERT_EQ(actual.size(), expected.size());
  for (const auto& [part, want] : expected) {
    const auto it = actual.find(part);
    ASSERT_NE(it, actual.end()) << part;
    const PartView& got = it->second;
    expectNear(got.position, want.position, 1e-5f, part + " position");
    expectNear(got.scale, want.scale, 1e-5f, part + " scale");
    const engine::Quat& q = got.rotation;
    const engine::Quat& r = want.rotation;
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared. For unit quaternions it is the cosine of half the angle between them,
    // and 1 - 1e-6 allows a difference of about 0.16 degrees.
    EXPECT_GT(std::abs(q.x * r.x + q.y * r.y + q.z * r.z + q.w * r.w), 1 - 1e-6f) << part << " rotation";
    EXPECT_EQ(got.active, want.active) << part;
    EXPECT_EQ(got.components, want.components) << part;
    EXPECT_EQ(got.mesh, want.mesh) << part << ": the same shared mesh, so renderers still batch";
    EXPECT_NEAR(got.color.r, want.color.r, 1e-6f) << part;
    EXPECT_NEAR(got.color.g, want.color.g, 1e-6f) << part;
    EXPECT_NEAR(got.color.b, want.color.b, 1e-6f) << part;
    EXPECT_NEAR(got.color.a, want.color.a, 1e-6f) << part;
    EXPECT_EQ(got.lit, want.lit) << part;
  }

  const auto* a = fromFile->getComponent<engine::Animator>();
  const auto* b = original->getComponent<engine::Animator>();
  ASSERT_TRUE(a && b && a->controller() && b->controller());
  // Must be an ASSERT, because the loop below uses the index from one controller to read from the
  // other. States are matched by position, so their order has to survive as well.
  ASSERT_EQ(a->controller()->stateCount(), b->controller()->stateCount());
  for (int i = 0; i < b->controller()->stateCount(); ++i) {
    const engine::AnimatorState& want = b->controller()->state(i);
    const engine::AnimatorState& got = a->controller()->state(i);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.next, want.next);
    ASSERT_TRUE(got.clip && want.clip) << want.name;
    EXPECT_NEAR(got.clip->length(), want.clip->length(), 1e-5f) << want.name;
    EXPECT_EQ(got.clip->loop(), want.clip->loop()) << want.name;
    // Only the number of tracks is compared here. Their contents are covered as far as the file
    // records them, by the comparison of the rewritten text at the end.
    EXPECT_EQ(got.clip->tracks().size(), want.clip->tracks().size()) << want.name;
  }
  // Written again, the file is the same text: nothing drifts from one round to the next.
  auto again =
      engine::ModelFile::capture(*fromFile, ModelCatalog::captureOptions(path, world.resources()), error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(engine::ModelFile::write(*again), text);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelRoundTrip, ::testing::ValuesIn(ModelCatalog::paths()),
                         [](const auto& c) {
                           // Test names may hold only letters, digits and underscores, so
                           // "Enemies/orc" becomes "Enemies_orc".
                           std::string name = c.param;
                           for (char& ch : name)
                             if (ch == '/') ch = '_';
                           return name;
                         });

TEST(ModelCatalog, TheCommittedModelFilesAreWhatTheBuildersMake) {
  std::string error;
  const std::vector<std::string> stale = ModelCatalog::outdated(testsupport::assetDir(), error);
  // Checked first, because an empty list after an error would look just like a set of files that
  // are all up to date.
  ASSERT_EQ(error, "");
  EXPECT_TRUE(stale.empty()) << stale.size() << " stale, first " << stale.front()
                             << "; run `slidebound_models write assets`";
}

// Writes a complete set into a scratch folder, damages one file and removes another, then expects
// the check to name those two.
TEST(ModelCatalog, CheckNamesAFileThatDiffersAndOneThatIsMissing) {
  const testsupport::TempDir scratch("models-check");
  const std::filesystem::path dir = scratch.dir();
  std::ostringstream out, err;
  ASSERT_EQ(ModelCatalog::write(dir.string(), out, err), 0) << err.str();
  // The untouched set has to pass first, so that the failure further down can only come from the
  // two changes.
  EXPECT_EQ(ModelCatalog::check(dir.string(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");

  { std::ofstream(dir / "Enemies" / "orc.model", std::ios::app) << " "; }
  // The stream above is a temporary that closes at the end of its statement, so the added space is
  // on disk before the check reads the file. One extra space must be enough to count as different.
  std::filesystem::remove(dir / "Heroes" / "h7.model");
  // Fresh streams, so that nothing written by the earlier calls can satisfy the searches below.
  std::ostringstream out2, err2;
  EXPECT_NE(ModelCatalog::check(dir.string(), out2, err2), 0);
  EXPECT_NE(err2.str().find("Enemies/orc.model"), std::string::npos) << err2.str();
  EXPECT_NE(err2.str().find("Heroes/h7.model"), std::string::npos) << err2.str();
  // A file that was left alone must not be named, which rules out a check that simply lists
  // everything.
  EXPECT_EQ(err2.str().find("Heroes/h1.model"), std::string::npos) << err2.str();
}

}  // namespace
