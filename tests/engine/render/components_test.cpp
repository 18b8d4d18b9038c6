// Renderer components keep their registries up to date through enable, disable, destroy and
// copying, and materials are shared until a renderer asks for its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Looks for the component by address in the static registry of its type. That registry is not tied
// to one world, which is why the tests below compare its size with an earlier count instead of
// expecting a fixed number.
template <class T>
bool registered(const T* c) {
  const auto& items = T::registry().items();
  return std::find(items.begin(), items.end(), c) != items.end();
}

TEST(MeshRenderer, RegistryFollowsEnableDisableAndDestroy) {
  World world;
  GameObject& go = world.createObject("a");
  auto& r = go.addComponent<MeshRenderer>(PrimitiveType::Box);
  EXPECT_TRUE(registered(&r));
  r.setEnabled(false);
  EXPECT_FALSE(registered(&r));
  r.setEnabled(true);
  go.setActive(false);
  EXPECT_FALSE(registered(&r));
  go.setActive(true);
  EXPECT_TRUE(registered(&r));
  // The last check goes by count because r and go refer to destroyed objects once flushDestroyed
  // has run.
  size_t before = MeshRenderer::registry().items().size();
  world.destroy(go);
  world.flushDestroyed();
  EXPECT_EQ(MeshRenderer::registry().items().size(), before - 1);
}

TEST(MeshRenderer, ManyRenderersLeaveInAnyOrder) {
  World world;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 20; ++i) {
    objects.push_back(&world.createObject("r"));
    objects.back()->addComponent<MeshRenderer>(PrimitiveType::Sphere);
  }
  // Subtracting the 20 renderers just added leaves whatever was registered before this test. Six
  // are then switched off, so base + 14 must remain.
  size_t base = MeshRenderer::registry().items().size() - 20;
  // The picks include the first, the last and two neighbours, out of order, so a removal that
  // disturbs other entries shows up in the loop over all 20.
  for (int i : {3, 0, 19, 7, 8, 12}) objects[static_cast<size_t>(i)]->setActive(false);
  EXPECT_EQ(MeshRenderer::registry().items().size(), base + 14);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(registered(objects[static_cast<size_t>(i)]->getComponent<MeshRenderer>()),
              objects[static_cast<size_t>(i)]->activeSelf());
}

// A detached template belongs to no world and stays out of the registry, even after it has been
// copied. The copy registers under its own address but points to the same mesh.
TEST(MeshRenderer, CopiesRegisterOnTheirOwn) {
  World world;
  auto tmpl = GameObject::createDetached("template");
  auto& r = tmpl->addComponent<MeshRenderer>(PrimitiveType::Box);
  EXPECT_FALSE(registered(&r));
  GameObject& copy = world.instantiate(*tmpl);
  auto* rc = copy.getComponent<MeshRenderer>();
  ASSERT_NE(rc, nullptr);
  EXPECT_TRUE(registered(rc));
  EXPECT_FALSE(registered(&r));
  EXPECT_EQ(rc->mesh, r.mesh);
}

TEST(MeshRenderer, SharedMaterialChangesEveryUserAndOwnMaterialOnlyOne) {
  World world;
  auto shared = makeMaterial(Color::white());
  auto& a = world.createObject("a").addComponent<MeshRenderer>(PrimitiveType::Box, shared);
  auto& b = world.createObject("b").addComponent<MeshRenderer>(PrimitiveType::Box, shared);
  shared->color = Color::hex(0x00ff00);
  EXPECT_EQ(a.sharedMaterial()->color, b.sharedMaterial()->color);
  // Calling material() first gives a its own material, so the red lands there while b and shared
  // keep the green. Reading through sharedMaterial() does not cause that split.
  a.material().color = Color::hex(0xff0000);
  EXPECT_EQ(a.sharedMaterial()->color, Color::hex(0xff0000));
  EXPECT_EQ(b.sharedMaterial()->color, Color::hex(0x00ff00));
  EXPECT_EQ(shared->color, Color::hex(0x00ff00));
  // A copy of a renderer that owns its material gets a material of its own too.
  GameObject& copy = world.instantiate(a.gameObject());
  copy.getComponent<MeshRenderer>()->material().color = Color::black();
  EXPECT_EQ(a.sharedMaterial()->color, Color::hex(0xff0000));
}

TEST(Light, TheFirstEnabledLightOfTheWorldCounts) {
  World world;
  EXPECT_EQ(Light::mainFor(&world), nullptr);
  auto& l = world.createObject("sun").addComponent<Light>();
  EXPECT_EQ(Light::mainFor(&world), &l);
  // The second world is checked while the light in the first is still enabled, so the null result
  // comes from the world filter and not from the light being off.
  World other;
  EXPECT_EQ(Light::mainFor(&other), nullptr);
  l.setEnabled(false);
  EXPECT_EQ(Light::mainFor(&world), nullptr);
}

}  // namespace
}  // namespace engine
