// Cameras that draw into render textures: their pass is built only in frames where an interface
// image shows the texture, it sees only its own layers, and it is never the screen's camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlays.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {

// Builds frames from a world with a screen camera and a camera that draws into a render texture,
// and reads the passes and overlay batches that come out. The fixture makes both cameras, one
// block for each to see, and an overlay list; a test adds images to the list and calls build(). A
// pass in frame.targets means the texture camera was drawn. Layer 8 keeps the two views apart: the
// main camera's mask is every bit but that one, the page camera's is that bit alone.
constexpr int kModelLayer = 8;

class RenderTargetTest : public ::testing::Test {
 protected:
  RenderTargetTest() {
    world.setScreenSize({1080, 1920});
    GameObject& m = world.createObject("main camera");
    m.setTag("MainCamera");
    mainCamera = &m.addComponent<Camera>();
    mainCamera->cullingMask = ~(1 << kModelLayer);
    m.transform().setPosition({0, 10, -10});
    // Aiming comes after placing, because the direction depends on where the camera stands.
    m.transform().lookAt({0, 0, 0});

    target = TextureRegistry::createRenderTarget();
    GameObject& p = world.createObject("page camera");
    pageCamera = &p.addComponent<Camera>();
    pageCamera->cullingMask = 1 << kModelLayer;
    pageCamera->targetTexture = target;
    pageCamera->targetSize = {300, 400};
    pageCamera->backgroundColor = Color::clear();
    // It looks at the same place as the main camera, so only the masks keep the two apart.
    p.transform().setPosition({0, 2, -6});
    p.transform().lookAt({0, 0, 0});

    board = &block("board", {0, 0, 0}, Color::hex(0x33aa33), Layer::Default);
    model = &block("model", {0, 0.5f, 0}, Color::hex(0xdd2244), kModelLayer);
    // Overlays is given the list's address, so images added to it later show up in the next
    // build().
    Overlays::add(&world, &list, 0);
  }
  ~RenderTargetTest() override {
    // A destructor's body runs before the members are destroyed, so the list is taken out while it
    // still exists.
    Overlays::remove(&list);
    TextureRegistry::release(target);
  }

  GameObject& block(const char* name, Vec3 at, Color color, int layer) {
    GameObject& go = world.createObject(name);
    go.setLayer(layer);
    go.transform().setPosition(at);
    go.addComponent<MeshRenderer>(PrimitiveType::Box, makeMaterial(color, Shading::Unlit));
    return go;
  }

  RenderFrame build() {
    // Each call starts from an empty frame, while the builder is the same one for the whole test.
    RenderFrame frame;
    builder.build(world, frame);
    return frame;
  }

  World world;
  DrawList list;
  FrameBuilder builder;
  // These point at things that live in the world above, so they must not be used after an object
  // is destroyed.
  Camera* mainCamera = nullptr;
  Camera* pageCamera = nullptr;
  TextureId target = 0;
  GameObject* board = nullptr;
  GameObject* model = nullptr;
};

TEST_F(RenderTargetTest, TheTextureCameraIsDrawnOnlyWhenAnImageOfItsTextureLeavesPixels) {
  struct Case {
    const char* what;
    Rect image;   // in canvas pixels
    float alpha;  // of the image's colour
    Rect clip;    // w == 0: no clip
    bool drawn;
  };
  const SpriteRef shown{0, {0, 1}, {1, 0}};
  // Rects are x, y, width, height. The image spans x 100 to 400, so a clip from 350 leaves 50
  // pixels and one from 500 leaves none. The screen is 1080 wide, so 1100 is off it, and a bottom
  // of -500 plus a height of 400 ends at -100, under the lower edge.
  const Case cases[] = {
      {"on the screen", {100, 100, 300, 400}, 1, {}, true},
      {"partly inside its clip", {100, 100, 300, 400}, 1, {350, 0, 500, 2000}, true},
      {"faded out", {100, 100, 300, 400}, 0, {}, false},
      {"wholly outside its clip", {100, 100, 300, 400}, 1, {500, 0, 500, 2000}, false},
      {"inside an empty clip", {100, 100, 300, 400}, 1, {100, 100, 0, 400}, false},
      {"off the right of the screen", {1100, 100, 300, 400}, 1, {}, false},
      {"below the screen", {100, -500, 300, 400}, 1, {}, false},
  };
  for (const Case& c : cases) {
    list.clear();
    // One positive side is enough for a clip to be pushed, so {100, 100, 0, 400} is a real but
    // empty clip and only a size of zero both ways means none. The pop below repeats the condition
    // to stay paired with the push.
    if (c.clip.w > 0 || c.clip.h > 0) list.pushClip(c.clip, {});
    SpriteRef s = shown;
    s.texture = target;
    list.addImage(c.image, {}, s, Color(1, 1, 1, c.alpha));
    if (c.clip.w > 0 || c.clip.h > 0) list.popClip();
    RenderFrame frame = build();
    // The screen's camera draws either way, and never the page camera.
    ASSERT_EQ(frame.cameras.size(), 1u) << c.what;
    EXPECT_EQ(frame.cameras[0].target, 0u) << c.what;
    ASSERT_EQ(frame.targets.size(), c.drawn ? 1u : 0u) << c.what;
    // The image's batch has to come and go with the pass: a batch alone would show a texture not
    // drawn this frame, a pass alone would draw for nobody.
    bool listed = false;
    for (const OverlayBatch& b : frame.overlay.batches) listed = listed || b.texture == target;
    EXPECT_EQ(listed, c.drawn) << c.what;
    if (!c.drawn) continue;
    const CameraPass& pass = frame.targets[0];
    EXPECT_EQ(pass.target, target);
    EXPECT_EQ(pass.targetWidth, 300);
    EXPECT_EQ(pass.targetHeight, 400);
    EXPECT_EQ(pass.background.a, 0.0f) << "a transparent background stays transparent";
  }
}

TEST_F(RenderTargetTest, WithNoImageOfItsTextureTheCameraCostsNothing) {
  list.addImage({100, 100, 300, 400}, {}, SpriteRef{}, Color::white());  // some other image
  RenderFrame frame = build();
  EXPECT_TRUE(frame.targets.empty());
  ASSERT_EQ(frame.cameras.size(), 1u);
  // The sum leaves out any target pass, so equality below shows that the idle camera added no draw
  // call.
  int screenCalls = static_cast<int>(frame.cameras[0].opaque.size() + frame.cameras[0].quads.size() +
                                     frame.overlay.batches.size());
  EXPECT_EQ(frame.drawCalls(), screenCalls);
}

TEST_F(RenderTargetTest, TheCameraTargetsAreListedAndMaskedApartFromTheScreensCamera) {
  list.addImage({100, 100, 300, 400}, {}, SpriteRef{target, {0, 1}, {1, 0}}, Color::white());
  RenderFrame frame = build();
  ASSERT_EQ(frame.targets.size(), 1u);
  ASSERT_EQ(frame.cameras.size(), 1u);
  auto colours = [](const CameraPass& pass) {
    std::string out;
    // The board's red is 0x33, or 0.2, and the model's 0xdd, about 0.87, so 0.5 tells them apart.
    // Joining the names also catches a block listed twice.
    for (const MeshInstance& i : pass.instances) out += i.color[0] > 0.5f ? "model " : "board ";
    return out;
  };
  EXPECT_EQ(colours(frame.cameras[0]), "board ");
  EXPECT_EQ(colours(frame.targets[0]), "model ");
  // This time the target's own opaque calls belong to the total as well.
  EXPECT_EQ(frame.drawCalls(),
            static_cast<int>(frame.cameras[0].opaque.size() + frame.targets[0].opaque.size() +
                             frame.overlay.batches.size()));
}

TEST_F(RenderTargetTest, ACameraDrawingIntoATextureIsNeverTheMainCamera) {
  // Untagged cameras in a world of their own (the newest world is the current one); the page camera
  // comes first, so it would be the fallback if drawing into a texture did not rule it out.
  World other;
  GameObject& page = other.createObject("page camera");
  Camera& pc = page.addComponent<Camera>();
  pc.targetTexture = target;
  GameObject& screen = other.createObject("screen camera");
  Camera& sc = screen.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &sc);
  EXPECT_EQ(pc.pixelSize(), (Vec2{0, 0})) << "its size is its texture's, not the screen's";
}

TEST_F(RenderTargetTest, ATargetSizeOfZeroOrAReleasedTextureDrawsNothing) {
  list.addImage({100, 100, 300, 400}, {}, SpriteRef{target, {0, 1}, {1, 0}}, Color::white());
  // One side of zero is enough to leave the texture without pixels, even though its image is still
  // on the screen.
  pageCamera->targetSize = {300, 0};
  EXPECT_TRUE(build().targets.empty());
  pageCamera->targetSize = {300, 400};
  // Shows that the pass is back, so its absence after the release can only come from the release.
  ASSERT_EQ(build().targets.size(), 1u);
  // The fixture's destructor releases this id again, so release() must accept one that is already
  // gone.
  TextureRegistry::release(target);
  // The camera and the image both still hold the old id, so the builder cannot go by a nonzero id
  // alone.
  EXPECT_TRUE(build().targets.empty());
  EXPECT_FALSE(TextureRegistry::isRenderTarget(target));
}

}  // namespace
}  // namespace engine
