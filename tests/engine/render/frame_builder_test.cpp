// Building a frame on the CPU: instancing of repeated meshes, transparent and quad ordering,
// culling, and the interface overlay's batches and clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlays.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {

// Each test gets a fresh world with one camera, fills it through block() or by hand, and then
// calls build() to inspect the single camera pass. The camera stands at (0, 10, -10) facing the
// origin, about 14.1 units away, so a larger z along the ground means farther from it. Tests about
// depth order and culling depend on that placement.
class FrameBuilderTest : public ::testing::Test {
 protected:
  FrameBuilderTest() {
    GameObject& c = world.createObject("camera");
    c.setTag("MainCamera");
    camera = &c.addComponent<Camera>();
    c.transform().setPosition({0, 10, -10});
    c.transform().lookAt({0, 0, 0});
  }

  // Returns the object so that a test can rename it, change its layer or deactivate it before
  // build() runs.
  GameObject& block(Vec3 p, MaterialPtr m, PrimitiveType type = PrimitiveType::RoundedBox) {
    GameObject& go = world.createObject("block");
    go.transform().setPosition(p);
    go.addComponent<MeshRenderer>(type, std::move(m));
    return go;
  }

  CameraPass build() {
    FrameBuilder builder;
    RenderFrame frame;
    builder.build(world, frame);
    // gtest's ASSERT macros return without a value and cannot be used in a function that returns
    // one. EXPECT records the failure instead, and the empty pass returned below keeps cameras[0]
    // from being read out of range.
    EXPECT_EQ(frame.cameras.size(), 1u);
    return frame.cameras.empty() ? CameraPass{} : frame.cameras[0];
  }

  World world;
  Camera* camera = nullptr;
};

TEST_F(FrameBuilderTest, ABoardOfThreeHundredBlocksIsOneInstancedBatch) {
  MaterialPtr colours[] = {makeMaterial(Color::hex(0xff0000)), makeMaterial(Color::hex(0x00ff00)),
                           makeMaterial(Color::hex(0x0000ff))};
  // The blocks form 15 columns and 20 rows half a unit apart: x runs from -3.5 to 3.5 and z from
  // -5 to 4.5. The three materials differ only in colour, which travels with each instance and so
  // does not split the batch.
  for (int i = 0; i < 300; ++i)
    block({static_cast<float>(i % 15) * 0.5f - 3.5f, 0, static_cast<float>(i / 15) * 0.5f - 5},
          colours[i % 3]);
  CameraPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 1u);
  EXPECT_EQ(pass.opaque[0].instanceCount, 300);
  EXPECT_EQ(pass.instances.size(), 300u);
  // Each instance keeps its own colour and placement.
  int reds = 0;
  // Each comparison adds 0 or 1. Every third block is red, which gives 100 of the 300.
  for (const MeshInstance& inst : pass.instances) reds += inst.color[0] == 1.0f && inst.color[1] == 0.0f;
  EXPECT_EQ(reds, 100);
}

// All materials are white, so colour cannot be what separates them. The two lit boxes share a
// batch, while the lit sphere, the unlit box and the box whose material has the extra flag each
// take one: four batches for five instances.
TEST_F(FrameBuilderTest, BatchesSplitByMeshAndSurfaceKind) {
  auto lit = makeMaterial(Color::white());
  auto unlit = makeMaterial(Color::white(), Shading::Unlit);
  auto grey = makeMaterial(Color::white(), Shading::Lit, true);
  block({0, 0, 0}, lit, PrimitiveType::Box);
  block({1, 0, 0}, lit, PrimitiveType::Box);
  block({2, 0, 0}, lit, PrimitiveType::Sphere);
  block({-1, 0, 0}, unlit, PrimitiveType::Box);
  block({-2, 0, 0}, grey, PrimitiveType::Box);
  CameraPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 4u);
  int total = 0;
  for (const MeshBatch& b : pass.opaque) total += b.instanceCount;
  EXPECT_EQ(total, 5);
}

TEST_F(FrameBuilderTest, SmallCurvedShapesUseCoarserMeshesTheSmallerTheyAre) {
  for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule}) {
    MeshPtr fine = primitiveMesh(type);
    ASSERT_TRUE(fine->coarse);
    ASSERT_TRUE(fine->coarse->coarse);
    // Each mesh links to the next coarser one through coarse, giving a chain of at least three
    // levels. The cases below compare mesh pointers, so the builder has to pick a mesh from this
    // very chain.
    MeshPtr coarse = fine->coarse, tiny = fine->coarse->coarse;
    ASSERT_LT(coarse->triangleCount(), fine->triangleCount());
    ASSERT_LT(tiny->triangleCount(), coarse->triangleCount());
    // About 14 units from the camera: hundreds of pixels across, a couple of dozen, and a few.
    struct Case {
      float scale;
      MeshPtr expected;
    };
    const Case cases[] = {{6, fine}, {0.2f, coarse}, {0.02f, tiny}};
    for (const Case& c : cases) {
      // A separate world for each case keeps one shape in the frame, so opaque[0] is certain to be
      // it. The fixture's own world is not used here.
      World w;
      GameObject& cam = w.createObject("camera");
      cam.addComponent<Camera>();
      cam.transform().setPosition({0, 10, -10});
      cam.transform().lookAt({0, 0, 0});
      GameObject& go = w.createObject("shape");
      go.transform().setLocalScale({c.scale, c.scale, c.scale});
      go.addComponent<MeshRenderer>(type, makeMaterial(Color::white()));
      FrameBuilder builder;
      RenderFrame frame;
      builder.build(w, frame);
      ASSERT_EQ(frame.cameras.size(), 1u);
      ASSERT_EQ(frame.cameras[0].opaque.size(), 1u) << c.scale;
      EXPECT_EQ(frame.cameras[0].opaque[0].mesh, c.expected)
          << primitiveName(type) << " at scale " << c.scale << " drew "
          << frame.cameras[0].opaque[0].mesh->triangleCount() << " triangles";
    }
  }
}

TEST_F(FrameBuilderTest, TransparentMeshesComeLastFromFarToNear) {
  auto glass = makeMaterial(Color(1, 1, 1, 0.5f));
  // The near block is created first, so plain creation order would fail the test. Blending needs
  // what lies behind to be drawn already: z = 3 is about 16.4 units from the camera and z = -3
  // about 12.2, so the far one leads.
  block({0, 0, -3}, glass).setName("near");
  block({0, 0, 3}, glass).setName("far");
  block({0, 0, 0}, makeMaterial(Color::white()));
  CameraPass pass = build();
  EXPECT_EQ(pass.opaque.size(), 1u);
  ASSERT_EQ(pass.transparent.size(), 2u);
  // A batch refers to its instances by index into pass.instances. Element 14 of the column-major
  // model matrix is the z translation, which tells the two blocks apart.
  float z0 = pass.instances[static_cast<size_t>(pass.transparent[0].firstInstance)].model[14];
  float z1 = pass.instances[static_cast<size_t>(pass.transparent[1].firstInstance)].model[14];
  EXPECT_FLOAT_EQ(z0, 3);
  EXPECT_FLOAT_EQ(z1, -3);
}

TEST_F(FrameBuilderTest, OutOfViewAndMaskedObjectsAreSkipped) {
  auto m = makeMaterial(Color::white());
  block({0, 0, 0}, m);
  block({0, 0, -30}, m);  // behind the camera
  GameObject& hidden = block({1, 0, 0}, m);
  hidden.setLayer(Layer::UI);
  // The mask has every bit set except that of the UI layer. Of the four blocks, one is behind the
  // camera, one is masked and one is inactive, which leaves a single instance.
  camera->cullingMask = ~(1 << Layer::UI);
  GameObject& off = block({2, 0, 0}, m);
  off.setActive(false);
  CameraPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 1u);
  EXPECT_EQ(pass.opaque[0].instanceCount, 1);
}

TEST_F(FrameBuilderTest, DestroyedRenderersLeaveTheFrame) {
  auto m = makeMaterial(Color::white());
  GameObject& a = block({0, 0, 0}, m);
  block({1, 0, 0}, m);
  world.destroy(a);
  // The flush completes the destruction before the frame is built; a must not be used after it.
  world.flushDestroyed();
  CameraPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 1u);
  EXPECT_EQ(pass.opaque[0].instanceCount, 1);
}

TEST_F(FrameBuilderTest, SpritesSortByLayerThenOrderThenDistance) {
  auto sprite = [&](const char* name, Vec3 p, int layer, int order, TextureId tex) {
    GameObject& go = world.createObject(name);
    go.transform().setPosition(p);
    auto& s = go.addComponent<SpriteRenderer>();
    s.sortingLayer = layer;
    s.sortingOrder = order;
    s.sprite.texture = tex;
  };
  // Textures differ so every sprite is its own batch and the order can be read from them.
  sprite("top", {0, 0, 5}, 1, 0, 10);
  sprite("nearer", {0, 0, -2}, 0, 0, 11);
  sprite("farther", {0, 0, 2}, 0, 0, 12);
  sprite("ordered", {0, 0, 8}, 0, 3, 13);
  CameraPass pass = build();
  ASSERT_EQ(pass.quads.size(), 4u);
  EXPECT_EQ(pass.quads[0].texture, 12u);
  EXPECT_EQ(pass.quads[1].texture, 11u);
  EXPECT_EQ(pass.quads[2].texture, 13u);
  EXPECT_EQ(pass.quads[3].texture, 10u);
}

TEST_F(FrameBuilderTest, QuadsWithTheSameTextureShareOneBatch) {
  for (int i = 0; i < 5; ++i) {
    GameObject& go = world.createObject("star");
    go.transform().setPosition({static_cast<float>(i), 1, 0});
    go.addComponent<BillboardRenderer>().sprite.texture = 7;
  }
  CameraPass pass = build();
  ASSERT_EQ(pass.quads.size(), 1u);
  EXPECT_EQ(pass.quads[0].quadCount, 5);
  // Camera quads store four vertices each, so five make 20. The overlay tests below count six per
  // quad instead.
  EXPECT_EQ(pass.quadVertices.size(), 20u);
}

TEST_F(FrameBuilderTest, BillboardsFaceTheCamera) {
  GameObject& go = world.createObject("star");
  go.transform().setPosition({0, 1, 0});
  go.addComponent<BillboardRenderer>().size = {2, 2};
  CameraPass pass = build();
  ASSERT_EQ(pass.quadVertices.size(), 4u);
  Vec3 a{pass.quadVertices[0].x, pass.quadVertices[0].y, pass.quadVertices[0].z};
  Vec3 b{pass.quadVertices[1].x, pass.quadVertices[1].y, pass.quadVertices[1].z};
  Vec3 c{pass.quadVertices[2].x, pass.quadVertices[2].y, pass.quadVertices[2].z};
  // Three corners are enough to fix the quad's plane. The cross product may point toward or away
  // from the camera depending on the winding, hence the absolute value in the check.
  Vec3 normal = cross(b - a, c - a).normalized();
  // It lies in the camera's picture plane.
  EXPECT_NEAR(std::fabs(dot(normal, camera->transform().forward())), 1.0f, 1e-4f);
  EXPECT_NEAR((b - a).length(), 2.0f, 1e-4f);
}

// Tests fill list first and then call build(), which registers it for the world only while the
// overlay pass is being built. Overlays is given the list's address, so removing it again keeps
// the registry from pointing at a list that dies with the fixture.
class OverlayBuildTest : public ::testing::Test {
 protected:
  OverlayPass build() {
    Overlays::add(&world, &list);
    FrameBuilder builder;
    OverlayPass pass;
    builder.buildOverlays(world, pass);
    Overlays::remove(&list);
    return pass;
  }
  World world;
  DrawList list;
};

TEST_F(OverlayBuildTest, QuadsJoinAnEarlierBatchOfTheirKindWhenNothingBetweenCoversThem) {
  // Side by side, nothing overlaps: quads of one kind and texture share a batch whatever lies between.
  Affine2 id;
  list.addRect({0, 0, 10, 10}, id, Color::white());
  list.addImage({20, 0, 10, 10}, id, SpriteRef{5}, Color::white());
  list.addRect({40, 0, 10, 10}, id, Color::white(), 4);
  list.addImage({60, 0, 10, 10}, id, SpriteRef{5}, Color::white());
  list.addRect({80, 0, 10, 10}, id, Color(1, 0, 0));
  list.addImage({100, 0, 10, 10}, id, SpriteRef{6}, Color::white());
  OverlayPass pass = build();
  ASSERT_EQ(pass.batches.size(), 4u);
  struct Expected {
    OverlayKind kind;
    TextureId texture;
    int vertices;
    float firstX;  // of the batch's first quad
  };
  // Batches appear in the order their first quad was added. The rectangle at x = 80 joins the one
  // at 0 and the image at 60 joins the one at 20, giving 12 vertices each, while the shaped
  // rectangle and the image with texture 6 stay alone with 6.
  const Expected expected[] = {{OverlayKind::Flat, 0, 12, 0},
                               {OverlayKind::Textured, 5, 12, 20},
                               {OverlayKind::Shaped, 0, 6, 40},
                               {OverlayKind::Textured, 6, 6, 100}};
  // Batches cover the vertex array without gaps, in order: they start at 0, 12, 24 and 30, and end
  // at 36.
  int first = 0;
  for (size_t i = 0; i < 4; ++i) {
    const OverlayBatch& b = pass.batches[i];
    EXPECT_EQ(b.kind, expected[i].kind) << i;
    EXPECT_EQ(b.texture, expected[i].texture) << i;
    EXPECT_EQ(b.vertexCount, expected[i].vertices) << i;
    EXPECT_EQ(b.firstVertex, first) << i;
    EXPECT_FLOAT_EQ(pass.vertices[static_cast<size_t>(b.firstVertex)].x, expected[i].firstX) << i;
    first += b.vertexCount;
  }
  EXPECT_EQ(pass.vertices.size(), 36u);
  // The second plain rectangle follows the first in its batch, with its own colour.
  EXPECT_EQ(pass.vertices[6].rgba, packColor(Color(1, 0, 0)));
}

TEST_F(OverlayBuildTest, QuadsDrawInTheirOwnOrderWhereTheyOverlap) {
  // A panel, text on it, a badge over the text and more text over the badge: each covers the one
  // before, so nothing may move. A shared edge counts as covering.
  Affine2 id;
  list.addRect({0, 0, 100, 40}, id, Color(0, 0, 1), 8);
  list.addImage({10, 10, 30, 20}, id, SpriteRef{glyphPageTexture(0)}, Color::white());
  list.addRect({30, 5, 20, 20}, id, Color(1, 0, 0), 10);
  // This text starts at x = 50, exactly where the badge ends, so only the shared edge stops it
  // from joining the first text's batch. The last rectangle meets it at nothing but the corner
  // point (60, 5) and still gets a batch of its own.
  list.addImage({50, 5, 10, 10}, id, SpriteRef{glyphPageTexture(0)}, Color::white());
  list.addRect({60, 0, 5, 5}, id, Color(1, 0, 0), 2);
  OverlayPass pass = build();
  ASSERT_EQ(pass.batches.size(), 5u);
  const OverlayKind kinds[] = {OverlayKind::Shaped, OverlayKind::Textured, OverlayKind::Shaped,
                               OverlayKind::Textured, OverlayKind::Shaped};
  const float firstX[] = {0, 10, 30, 50, 60};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pass.batches[i].kind, kinds[i]) << i;
    EXPECT_EQ(pass.batches[i].vertexCount, 6) << i;
    EXPECT_FLOAT_EQ(pass.vertices[static_cast<size_t>(pass.batches[i].firstVertex)].x, firstX[i]) << i;
  }
}

TEST_F(OverlayBuildTest, PanelsWithLabelsTakeOneBatchForThePanelsAndOneForTheText) {
  Affine2 id;
  TextStyle style;
  style.size = 12;
  for (int i = 0; i < 4; ++i) {
    // Panels are 100 wide and 120 apart, so none touches the label of its neighbour. That gap lets
    // later panels join the first batch although labels were added in between.
    Rect r{static_cast<float>(i) * 120, 0, 100, 40};
    list.addRect(r, id, Color(0, 0, 1), 10, 2, Color::white());
    list.addText(r, id, "Go " + std::to_string(i), style);
  }
  OverlayPass pass = build();
  ASSERT_EQ(pass.batches.size(), 2u);
  EXPECT_EQ(pass.batches[0].kind, OverlayKind::Shaped);
  EXPECT_EQ(pass.batches[0].vertexCount, 24);
  EXPECT_EQ(pass.batches[1].kind, OverlayKind::Textured);
  EXPECT_TRUE(isGlyphPageTexture(pass.batches[1].texture));
  EXPECT_GE(pass.batches[1].vertexCount, 4 * 3 * 6);  // at least three glyphs a label
}

TEST_F(OverlayBuildTest, EveryVertexOfABatchNeedsWhatItsKindDraws) {
  // All six quads cover the same rectangle, so a quad can only join the batch directly before it.
  // That is why the grey image starts a fifth batch rather than joining the plain image with the
  // same texture two batches back.
  Affine2 id;
  list.addRect({0, 0, 10, 10}, id, Color::white());
  list.addRect({0, 0, 10, 10}, id, Color::white(), 3);
  list.addRect({0, 0, 10, 10}, id, Color::white(), 0, 1, Color::black());
  list.addImage({0, 0, 10, 10}, id, SpriteRef{7}, Color::white());
  list.addImage({0, 0, 10, 10}, id, SpriteRef{7}, Color::white(), 2);
  list.addImage({0, 0, 10, 10}, id, SpriteRef{7}, Color::white(), 0, true);
  OverlayPass pass = build();
  ASSERT_EQ(pass.batches.size(), 5u);
  for (const OverlayBatch& b : pass.batches) {
    bool textured = b.kind == OverlayKind::Textured || b.kind == OverlayKind::ShapedTextured;
    EXPECT_EQ(b.texture, textured ? 7u : 0u);
    // The mode is stored per vertex while the kind belongs to the batch, so every vertex has to
    // map back to the kind it is drawn with.
    for (int v = b.firstVertex; v < b.firstVertex + b.vertexCount; ++v)
      EXPECT_EQ(overlayKindOf(static_cast<int>(pass.vertices[static_cast<size_t>(v)].mode)), b.kind);
  }
  EXPECT_EQ(pass.batches[1].kind, OverlayKind::Shaped);
  EXPECT_EQ(pass.batches[1].vertexCount, 12);  // the rounded and the outlined rectangle
  EXPECT_EQ(pass.batches[3].kind, OverlayKind::ShapedTextured);
  EXPECT_EQ(pass.batches[4].kind, OverlayKind::Textured);  // the grey image, after the rounded one
}

TEST_F(OverlayBuildTest, ShapesCarryTheirRectangleForRoundedCorners) {
  // The scaling applies first and the translation second: the 50 x 20 rectangle becomes 100 x 40
  // on screen, from (100, 200) to the opposite corner (200, 240) in vertex 2. The local position,
  // half sizes, radius and outline stay in unscaled units measured from the centre, so the first
  // corner is (-25, -10).
  Affine2 t = Affine2::translation({100, 200}) * Affine2::scaling({2, 2});
  list.addRect({0, 0, 50, 20}, t, Color::hex(0xff0000), 8, 2, Color::white());
  OverlayPass pass = build();
  ASSERT_EQ(pass.vertices.size(), 6u);
  const OverlayVertex& v = pass.vertices[0];
  EXPECT_FLOAT_EQ(v.x, 100);
  EXPECT_FLOAT_EQ(v.y, 200);
  EXPECT_FLOAT_EQ(v.localX, -25);
  EXPECT_FLOAT_EQ(v.localY, -10);
  EXPECT_FLOAT_EQ(v.halfW, 25);
  EXPECT_FLOAT_EQ(v.halfH, 10);
  EXPECT_FLOAT_EQ(v.radius, 8);
  EXPECT_FLOAT_EQ(v.outline, 2);
  EXPECT_EQ(static_cast<int>(v.mode), OverlayMode::Shape | OverlayMode::Untextured);
  EXPECT_FLOAT_EQ(pass.vertices[2].x, 200);
  EXPECT_FLOAT_EQ(pass.vertices[2].y, 240);
}

TEST_F(OverlayBuildTest, SquareUnoutlinedShapesSkipTheCut) {
  list.addRect({0, 0, 10, 10}, Affine2{}, Color::white());
  list.addImage({0, 0, 10, 10}, Affine2{}, SpriteRef{4}, Color::white(), 0, true);
  OverlayPass pass = build();
  ASSERT_EQ(pass.vertices.size(), 12u);
  // With neither radius nor outline the Shape bit is left out of the mode. Vertex 6 is the first
  // one of the image, since the rectangle takes six.
  EXPECT_EQ(static_cast<int>(pass.vertices[0].mode), OverlayMode::Untextured);
  EXPECT_EQ(static_cast<int>(pass.vertices[6].mode), OverlayMode::Greyscale);
}

TEST_F(OverlayBuildTest, CornerRadiusIsLimitedToHalfTheShortSide) {
  // The short side is 10, so the requested radius of 100 comes down to 5.
  list.addRect({0, 0, 40, 10}, Affine2{}, Color::white(), 100);
  OverlayPass pass = build();
  ASSERT_FALSE(pass.vertices.empty());
  EXPECT_FLOAT_EQ(pass.vertices[0].radius, 5);
}

TEST_F(OverlayBuildTest, ClipsNestAndNarrow) {
  Affine2 id;
  list.addRect({0, 0, 10, 10}, id, Color::white());
  list.pushClip({10, 10, 100, 100}, id);
  list.addRect({0, 0, 10, 10}, id, Color::white());
  // Clips intersect with the one below them. The outer spans 10 to 110 both ways and this one 50.5
  // to 150.5 by 0 to 80, leaving 50.5 to 110 by 10 to 80. The left edge is widened to the whole
  // pixel 50, hence {50, 10, 60, 70}.
  list.pushClip({50.5f, 0, 100, 80}, id);
  list.addRect({0, 0, 10, 10}, id, Color::white());
  // Each pop brings back the clip that was in force before the matching push. The rectangles are
  // identical and lie outside both clips' interiors, yet each still gets a batch, so batches here
  // are split by clip state and not dropped by position.
  list.popClip();
  list.addRect({0, 0, 10, 10}, id, Color::white());
  list.popClip();
  list.addRect({0, 0, 10, 10}, id, Color::white());
  OverlayPass pass = build();
  ASSERT_EQ(pass.batches.size(), 5u);
  EXPECT_FALSE(pass.batches[0].clipped);
  EXPECT_EQ(pass.batches[1].clip, (ClipRect{10, 10, 100, 100}));
  EXPECT_EQ(pass.batches[2].clip, (ClipRect{50, 10, 60, 70}));
  EXPECT_EQ(pass.batches[3].clip, (ClipRect{10, 10, 100, 100}));
  EXPECT_FALSE(pass.batches[4].clipped);
}

TEST_F(OverlayBuildTest, InvisibleShapesAndEmptyClipsDrawNothing) {
  Affine2 id;
  list.addRect({0, 0, 10, 10}, id, Color::clear());
  // A clip of zero width can show nothing, so the white rectangle inside it leaves neither
  // vertices nor a batch. The clear one is dropped for its zero alpha.
  list.pushClip({0, 0, 0, 10}, id);
  list.addRect({0, 0, 10, 10}, id, Color::white());
  list.popClip();
  OverlayPass pass = build();
  EXPECT_TRUE(pass.vertices.empty());
  EXPECT_TRUE(pass.batches.empty());
}

TEST_F(OverlayBuildTest, OverlaysDrawInOrderAndOnlyForTheirWorld) {
  DrawList second;
  second.addRect({0, 0, 1, 1}, Affine2{}, Color::white());
  list.addImage({0, 0, 1, 1}, Affine2{}, SpriteRef{9}, Color::white());
  // This list is registered before the fixture's, which build() adds without an order, so its
  // later place in the pass comes from the order 5. The foreign list at -5 would come first if
  // worlds were not told apart.
  Overlays::add(&world, &second, 5);
  World other;
  DrawList foreign;
  foreign.addImage({0, 0, 1, 1}, Affine2{}, SpriteRef{3}, Color::white());
  Overlays::add(&other, &foreign, -5);
  OverlayPass pass = build();
  // Both lists are locals and have to leave the registry before they go out of scope.
  Overlays::remove(&second);
  Overlays::remove(&foreign);
  // The later list's rectangle covers the image, so it comes second.
  ASSERT_EQ(pass.batches.size(), 2u);
  EXPECT_EQ(pass.batches[0].kind, OverlayKind::Textured);
  EXPECT_EQ(pass.batches[0].texture, 9u);
  EXPECT_EQ(pass.batches[1].kind, OverlayKind::Flat);
  EXPECT_EQ(pass.vertices.size(), 12u);
}

}  // namespace
}  // namespace engine
