// An interface image showing a camera: the camera's texture follows the image's size in screen
// pixels, and the camera is drawn only while the image is: not while it is inactive, faded out or
// clipped away by the mask of a pager whose page is elsewhere.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "examples/ui/ModelInUiScene.h"

namespace engine {
namespace {

TEST(CameraImagePixels, TheTextureSizeIsTheRectanglesSizeOnTheScreen) {
  struct Case {
    const char* what;
    Vec2 size;
    Affine2 toScreen;
    Vec2 pixels;
  };
  const Case cases[] = {
      {"at half scale", {400, 300}, Affine2::scaling({0.5f, 0.5f}), {200, 150}},
      {"moved only", {400, 300}, Affine2::translation({123.4f, -50}), {400, 300}},
      {"stretched sideways", {400, 300}, Affine2::scaling({2, 1}), {800, 300}},
      {"turned a quarter", {400, 300}, Affine2::rotation(90), {400, 300}},
      {"rounded to whole pixels", {101, 33}, Affine2::scaling({0.5f, 0.5f}), {51, 17}},
      {"too big for a texture", {5000, 100}, {}, {CameraImage::kMaxPixels, 100}},
      {"flattened to nothing", {400, 300}, Affine2::scaling({1, 0}), {400, 0}},
      {"less than half a pixel", {0.4f, 300}, {}, {0, 300}},
  };
  for (const Case& c : cases) {
    Vec2 got = CameraImage::pixelSizeFor(c.size, c.toScreen);
    EXPECT_EQ(got.x, c.pixels.x) << c.what;
    EXPECT_EQ(got.y, c.pixels.y) << c.what;
  }
}

// A 540 x 960 window (half the design canvas) with a pager of two 500 x 400 pages behind a clip
// mask; the second page holds an image of the model camera.
struct PagerWorld {
  PagerWorld() {
    world.setScreenSize({540, 960});
    GameObject& m = world.createObject("main camera");
    m.setTag("MainCamera");
    m.addComponent<Camera>().cullingMask = ~(1 << 8);
    m.transform().setPosition({0, 10, -10});
    m.transform().lookAt({0, 0, 0});
    GameObject& c = world.createObject("model camera");
    camera = &c.addComponent<Camera>();
    camera->cullingMask = 1 << 8;
    c.transform().setPosition({0, 1, -5});
    c.transform().lookAt({0, 0, 0});
    GameObject& model = world.createObject("model");
    model.setLayer(8);
    model.addComponent<MeshRenderer>(PrimitiveType::Sphere, makeMaterial(Color::hex(0xdd2244)));

    Canvas& canvas = UiFactory::createCanvas(world, "Canvas");
    GameObject& viewport =
        UiFactory::createObject(canvas.transform(), "pager", {0.5f, 0.5f}, {0, 0}, {500, 400});
    viewport.addComponent<ClipMask>();
    GameObject& content =
        UiFactory::createObject(viewport.transform(), "pages", {0, 0.5f}, {0, 0}, {1000, 400});
    pages = &UiFactory::rectOf(content);
    pages->setPivot({0, 0.5f});
    pages->setAnchoredPosition({0, 0});
    UiFactory::createObject(content.transform(), "first", {0, 0.5f}, {250, 0}, {500, 400})
        .addComponent<UiImage>();
    GameObject& second =
        UiFactory::createObject(content.transform(), "second", {0, 0.5f}, {750, 0}, {500, 400});
    page = &second;
    GameObject& holder =
        UiFactory::createObject(second.transform(), "model", {0.5f, 0.5f}, {0, 0}, {400, 300});
    image = &holder.addComponent<CameraImage>();
    image->setCamera(camera);
  }

  // Lays out and paints the interface, then builds the frame.
  RenderFrame frame() {
    UiSystem::of(world).refreshNow();
    RenderFrame f;
    builder.build(world, f);
    return f;
  }
  void showSecondPage() { pages->setAnchoredPosition({-500, 0}); }

  World world;
  FrameBuilder builder;
  Camera* camera = nullptr;
  RectTransform* pages = nullptr;
  GameObject* page = nullptr;
  CameraImage* image = nullptr;
};

TEST(CameraImage, TheCameraDrawsIntoTheImageAtTheImagesSizeInPixels) {
  PagerWorld t;
  EXPECT_TRUE(t.camera->rendersToTexture());
  EXPECT_TRUE(TextureRegistry::isRenderTarget(t.image->texture()));
  t.showSecondPage();
  RenderFrame f = t.frame();
  ASSERT_EQ(f.targets.size(), 1u);
  EXPECT_EQ(f.targets[0].target, t.image->texture());
  EXPECT_EQ(f.targets[0].targetWidth, 200);
  EXPECT_EQ(f.targets[0].targetHeight, 150);
  EXPECT_EQ(f.targets[0].opaque.size(), 1u) << "the model";
  EXPECT_TRUE(f.cameras[0].opaque.empty()) << "the main camera does not draw the model";
  EXPECT_FLOAT_EQ(t.camera->aspect(), 200.0f / 150.0f);
  // A bigger image gets a bigger texture.
  UiFactory::rectOf(t.image->gameObject()).setSizeDelta({480, 360});
  f = t.frame();
  ASSERT_EQ(f.targets.size(), 1u);
  EXPECT_EQ(f.targets[0].targetWidth, 240);
  EXPECT_EQ(f.targets[0].targetHeight, 180);
}

TEST(CameraImage, WhileTheImageIsHiddenNothingIsDrawnAndTheTextureIsLeftAlone) {
  struct Case {
    const char* what;
    void (*hide)(PagerWorld&);
    bool painted;  // a clipped image is still painted: it follows its size, but nothing is drawn
  };
  const Case cases[] = {
      {"its page is not the pager's",
       [](PagerWorld& t) {
         t.pages->setAnchoredPosition({0, 0});
       },
       true},
      {"its page is inactive", [](PagerWorld& t) { t.page->setActive(false); }, false},
      {"its page's group is faded out", [](PagerWorld& t) { t.page->addComponent<CanvasGroup>().alpha = 0; },
       false},
      {"the image is faded out", [](PagerWorld& t) { t.image->fade = 0; }, false},
  };
  for (const Case& c : cases) {
    PagerWorld t;
    t.showSecondPage();
    ASSERT_EQ(t.frame().targets.size(), 1u) << c.what;
    c.hide(t);
    Vec2 before = t.camera->targetSize;
    ASSERT_EQ(before, (Vec2{200, 150}));
    // Resized while hidden: no pass, so the texture on the card keeps its old size until it shows.
    UiFactory::rectOf(t.image->gameObject()).setSizeDelta({480, 360});
    RenderFrame f = t.frame();
    EXPECT_TRUE(f.targets.empty()) << c.what;
    EXPECT_EQ(t.camera->targetSize, (c.painted ? Vec2{240, 180} : before)) << c.what;
    for (const OverlayBatch& b : f.overlay.batches) EXPECT_NE(b.texture, t.image->texture()) << c.what;
  }
}

TEST(CameraImage, ACopiedImageShowsNoCameraAndHasATextureOfItsOwn) {
  PagerWorld t;
  GameObject& copy = t.world.instantiate(t.image->gameObject(), &t.page->transform());
  auto* other = copy.getComponent<CameraImage>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->camera(), nullptr);
  EXPECT_NE(other->texture(), t.image->texture());
  EXPECT_EQ(t.camera->targetTexture, t.image->texture());
}

// The demo scene runs headless: its figure is drawn by its own camera only, into the window's image.
TEST(CameraImage, TheModelInUiDemoDrawsItsFigureOnlyIntoTheWindow) {
  World world;
  world.setScreenSize({540, 960});
  examples::registerModelInUiScene(world.scenes());
  world.scenes().loadScene("model-in-ui");
  world.stepFrames(3);
  FrameBuilder builder;
  RenderFrame frame;
  builder.build(world, frame);
  ASSERT_EQ(frame.targets.size(), 1u);
  ASSERT_EQ(frame.cameras.size(), 1u);
  auto instances = [](const CameraPass& p) {
    int n = 0;
    for (const MeshBatch& b : p.opaque) n += b.instanceCount;
    return n;
  };
  EXPECT_EQ(instances(frame.cameras[0]), 7 * 7) << "the board's tiles and nothing of the figure";
  // Body, head, hat, two sleeves and the stage.
  EXPECT_EQ(instances(frame.targets[0]), 6);
}

}  // namespace
}  // namespace engine
