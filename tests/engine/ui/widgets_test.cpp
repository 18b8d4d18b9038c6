/*
 * Checks the widgets through what they leave behind: draw commands, component state and heard
 * callbacks. Most tests build a small UiWorld, set up components, send pointer events or step
 * frames, and then compare results, usually against numbers worked out from the box positions.
 * Draw lists are examined after a step, so a changed property or sibling order needs another step
 * before its commands are read. The later tests cover projection through a camera, canvases across
 * scene loads, tweens, and references inside copied templates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Overlays.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using namespace engine::uitest;

namespace {

using Type = DrawCommand::Type;

// Keeps just the kind of each command, so that a whole drawing order can be compared in one
// expectation.
std::vector<Type> typesOf(const DrawList& list) {
  std::vector<Type> out;
  for (const auto& c : list.commands()) out.push_back(c.type);
  return out;
}

TEST(UiWidgets, GraphicsDrawInSiblingOrderWithGroupAlphaMultipliedDown) {
  UiWorld w;
  GameObject& a = w.imageBox("a", {300, 300}, {100, 100});
  a.getComponent<UiImage>()->color = Color(1, 0, 0, 0.8f);
  GameObject& group = w.box("group", {540, 960}, {500, 500});
  group.addComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& b = w.imageBox(group.transform(), "b", {540, 960}, {100, 100});
  b.getComponent<UiImage>()->fade = 0.5f;
  GameObject& inner = w.box(group.transform(), "inner", {540, 960}, {100, 100});
  auto& innerGroup = inner.addComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  w.imageBox(inner.transform(), "c", {540, 960}, {50, 50});
  w.imageBox("d", {800, 300}, {100, 100});
  w.world.stepFrames(1);
  const auto& cmds = w.canvas->drawList().commands();
  // The two group boxes carry no graphic, so only a, b, c and d give commands, in that order.
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_FLOAT_EQ(cmds[0].color.a, 0.8f);
  EXPECT_FLOAT_EQ(cmds[0].color.r, 1);
  EXPECT_FLOAT_EQ(cmds[1].color.a, 0.25f);  // group 0.5 times fade 0.5
  EXPECT_FLOAT_EQ(cmds[2].color.a, 0.25f);  // two groups of 0.5
  EXPECT_FLOAT_EQ(cmds[3].color.a, 1.0f);
  // The command's transform maps the image's own rectangle to where it is on the canvas.
  Vec2 corner = cmds[3].transform.apply({cmds[3].local.x, cmds[3].local.y});
  // Box d is 100 wide and centred on (800, 300), so its lower corner lies 50 below the centre on
  // both axes.
  expectNear(corner, {750, 250});
  // Cuts c off from the outer group's 0.5 and leaves its own group's 0.5 as the only factor.
  innerGroup.ignoreParentGroups = true;
  b.transform().setAsLastSibling();  // now drawn after the inner group
  w.world.stepFrames(1);
  // The order is now a, c, b, d. Index 1 is therefore c at 0.5, and index 2 is b, still 0.5 times
  // 0.5.
  EXPECT_FLOAT_EQ(w.canvas->drawList().commands()[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(w.canvas->drawList().commands()[2].color.a, 0.25f);
}

// The mask's own picture comes before PushClip and is not clipped by it. PopClip must follow the
// last child, or the sibling drawn afterwards would be cut to the view as well.
TEST(UiWidgets, ClipMasksWrapTheChildrenTheyClip) {
  UiWorld w;
  GameObject& view = w.imageBox("view", {540, 960}, {400, 400});
  view.addComponent<ClipMask>();
  w.imageBox(view.transform(), "item", {540, 960}, {100, 100});
  w.imageBox("after", {540, 300}, {100, 100});
  w.world.stepFrames(1);
  EXPECT_EQ(typesOf(w.canvas->drawList()),
            (std::vector<Type>{Type::Rect, Type::PushClip, Type::Rect, Type::PopClip, Type::Rect}));
  const DrawCommand& clip = w.canvas->drawList().commands()[1];
  // The clip area is the view's own rectangle: 540 - 200 = 340 and 960 - 200 = 760, with sides of
  // 400.
  expectRect(UiGeometry::boundsOf(clip.local, clip.transform), {340, 760, 400, 400});
}

TEST(UiWidgets, ImagesCarryTheirShapeIntoTheDrawList) {
  UiWorld w;
  GameObject& go = w.box("icon", {540, 960}, {200, 100});
  auto& im = go.addComponent<UiImage>();
  // The sprite covers u from 0.25 to 0.5 of texture 7, and its 50 x 50 size gives the square
  // aspect used below.
  im.setSprite({7, {0.25f, 0}, {0.5f, 0.5f}}, {50, 50});
  im.cornerRadius = 80;  // more than half the height: limited to 50
  im.greyscale = true;
  im.outlineWidth = 4;
  im.outlineColor = Color::black();
  im.preserveAspect = true;  // a square sprite in a 200 x 100 box: 100 x 100 in the middle
  w.world.stepFrames(1);
  const auto& cmds = w.canvas->drawList().commands();
  ASSERT_EQ(typesOf(w.canvas->drawList()), (std::vector<Type>{Type::Image, Type::Rect}));
  expectRect(cmds[0].local, {-50, -50, 100, 100});
  EXPECT_EQ(cmds[0].sprite.texture, 7u);
  EXPECT_TRUE(cmds[0].greyscale);
  // The limit is half the shorter side of the fitted 100 x 100 picture, so 80 becomes 50.
  EXPECT_FLOAT_EQ(cmds[0].cornerRadius, 50);
  EXPECT_FLOAT_EQ(cmds[1].outlineWidth, 4);
  EXPECT_EQ(cmds[1].color.a, 0) << "the outline is drawn over the picture, unfilled";
  // A partial horizontal fill shows the matching part of the picture.
  im.preserveAspect = false;
  im.fill = ImageFill::Horizontal;
  im.fillAmount = 0.5f;
  w.world.stepFrames(1);
  const DrawCommand& filled = w.canvas->drawList().commands()[0];
  // Without the aspect fit the box spans x from -100 to 100, and half a fill keeps the left 100
  // units. The texture range is cut by the same share, 0.25 + 0.5 * (0.5 - 0.25) = 0.375, so the
  // picture is cropped and not squeezed.
  expectRect(filled.local, {-100, -50, 100, 100});
  EXPECT_FLOAT_EQ(filled.sprite.uvMax.x, 0.375f);
}

// The state is checked straight after the press, but tint and scale only after 0.3 seconds,
// because they move to their targets over time. The button tints the image on its own object
// without targetGraphic being set here.
TEST(UiWidgets, ButtonsTintAndShrinkWhileHeldAndGreyOutWhenDisabled) {
  UiWorld w;
  GameObject& go = w.imageBox("button", {540, 960}, {300, 120});
  auto& b = go.addComponent<Button>();
  auto& image = *go.getComponent<UiImage>();
  int clicks = 0;
  int id = b.onClick.addListener([&] { ++clicks; });
  w.press({540, 960});
  EXPECT_TRUE(b.isPressed());
  EXPECT_EQ(b.state(), SelectableState::Pressed);
  w.world.stepSeconds(0.3f);
  EXPECT_EQ(image.tint, b.pressedColor);
  EXPECT_NEAR(go.transform().localScale().x, b.pressScale, 1e-4f);
  w.release({540, 960});
  EXPECT_EQ(clicks, 1);
  w.world.stepSeconds(0.3f);
  EXPECT_EQ(image.tint, b.normalColor);
  EXPECT_NEAR(go.transform().localScale().x, 1, 1e-4f);
  b.interactable = false;
  w.world.stepSeconds(0.3f);
  EXPECT_EQ(image.tint, b.disabledColor);
  b.click();
  EXPECT_EQ(clicks, 1) << "a disabled button ignores clicks from code too";
  b.interactable = true;
  b.click();
  EXPECT_EQ(clicks, 2);
  // The id from addListener is what takes the listener off again; the click after it must leave
  // the count at 2.
  b.onClick.removeListener(id);
  b.click();
  EXPECT_EQ(clicks, 2);
}

// Starts from a scale of 2 so that a return to a fixed 1 would show. A tap that took the
// half-restored scale as its resting size would make the button smaller with each quick tap.
TEST(UiWidgets, ButtonPressScaleReturnsToTheScaleItHadBeforeThePress) {
  UiWorld w;
  GameObject& go = w.imageBox("button", {540, 960}, {300, 120});
  go.transform().setLocalScale({2, 2, 1});
  go.addComponent<Button>();
  for (int i = 0; i < 3; ++i) {  // quick taps, each interrupting the way back
    w.tap({540, 960});
  }
  w.world.stepSeconds(0.5f);
  EXPECT_NEAR(go.transform().localScale().x, 2, 1e-4f);
}

// A slider with fill and handle whose notifications are collected in heard. Members are
// initialised in declaration order, so go must stay above slider, fill and handle, which use it.
// The listener captures this, so the fixture must stay where it was built.
struct SliderFixture : UiWorld {
  GameObject& go = w().imageBox("slider", {540, 960}, {400, 40});  // the track spans x 340..740
  Slider& slider = go.addComponent<Slider>();
  RectTransform& fill = UiFactory::rectOf(UiFactory::createObject(go.transform(), "fill"));
  RectTransform& handle =
      UiFactory::rectOf(UiFactory::createObject(go.transform(), "handle", {0, 0.5f}, {0, 0}, {40, 60}));
  std::vector<float> heard;
  SliderFixture() {
    fill.gameObject().addComponent<UiImage>();
    handle.gameObject().addComponent<UiImage>();
    slider.fillRect.reset(&fill);
    slider.handleRect.reset(&handle);
    slider.onValueChanged.addListener([this](float v) { heard.push_back(v); });
    // Sets the start value without an entry in heard, so the first entry comes from the test's own
    // input.
    slider.setValueWithoutNotify(0);
  }
  // Usable in the member initialisers above because the UiWorld base is fully built before them.
  UiWorld& w() { return *this; }
};

// The value is the share of the track left of the pointer: (440 - 340) / 400 = 0.25. The drag goes
// on at y 990, outside the track's 940 to 980, and x 900 would give 1.4 before the clamp.
TEST(UiWidgets, SliderValueFollowsPressAndDragAlongItsTrack) {
  SliderFixture f;
  f.press({440, 960});  // a quarter along, pressed on the handle's row
  EXPECT_NEAR(f.slider.value(), 0.25f, 1e-4f);
  expectRect(worldRect(f.fill.gameObject()), {340, 940, 100, 40});
  EXPECT_NEAR(f.handle.position().x, 440, 1e-3f);
  f.moveTo({640, 990});
  f.moveTo({900, 990});  // past the end: clamped
  EXPECT_FLOAT_EQ(f.slider.value(), 1);
  f.release({900, 990});
  ASSERT_FALSE(f.heard.empty());
  EXPECT_FLOAT_EQ(f.heard.front(), 0.25f);
  EXPECT_FLOAT_EQ(f.heard.back(), 1);
  size_t n = f.heard.size();
  // The silent setter still moves the handle, to 340 + 0.5 * 400 = 540, while the count of
  // notifications stays the same.
  f.slider.setValueWithoutNotify(0.5f);
  f.slider.setValue(0.5f);  // no change, no notification
  EXPECT_EQ(f.heard.size(), n);
  EXPECT_NEAR(f.handle.position().x, 540, 1e-3f);
}

TEST(UiWidgets, SliderRangesDirectionsAndWholeNumbers) {
  SliderFixture f;
  f.slider.minValue = 0;
  f.slider.maxValue = 10;
  f.slider.wholeNumbers = true;
  f.tap({440, 960});
  // Rounding halves to the even number would give 2 here.
  EXPECT_FLOAT_EQ(f.slider.value(), 3);  // 2.5 rounds to the nearest whole number away from zero
  f.slider.direction = SliderDirection::RightToLeft;
  f.tap({440, 960});
  // Measured from the right, the same point is 0.75 along, so 7.5 rounds to 8.
  EXPECT_FLOAT_EQ(f.slider.value(), 8);
  f.slider.interactable = false;
  // An enabled slider would go to 1 here, since x 700 is a tenth of the way from the right end.
  f.tap({700, 960});
  EXPECT_FLOAT_EQ(f.slider.value(), 8) << "a disabled slider does not move";
}

TEST(UiWidgets, WorldCanvasLabelsAreDrawnWhereTheCameraSeesThem) {
  UiWorld w;
  GameObject& cam = w.world.createObject("cam");
  cam.setTag("MainCamera");
  Camera& camera = cam.addComponent<Camera>();
  cam.transform().setPosition({0, 5, -20});
  Canvas& wc = UiFactory::createCanvas(w.world, "counter", 0, CanvasMode::World);
  wc.rectTransform().setSizeDelta({200, 60});
  wc.transform().setLocalScale({0.01f, 0.01f, 0.01f});  // 200 x 60 units make a 2 x 0.6 sign
  wc.transform().setPosition({3, 2, 0});
  auto& label = wc.gameObject().addComponent<Label>();
  label.text = "x3";
  w.world.stepFrames(1);
  const auto& cmds = wc.drawList().commands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].type, Type::Text);
  // The label sits on the canvas object itself, so the middle of its rectangle should land where
  // the camera projects the canvas position.
  Vec3 expected = camera.worldToScreenPoint({3, 2, 0});
  expectNear(cmds[0].transform.apply(cmds[0].local.center()), {expected.x, expected.y}, 0.05f);
  // At a scale of 0.01, 100 canvas units are one world unit, so they must cover the same screen
  // distance as the step from x 3 to x 4.
  Vec3 right = camera.worldToScreenPoint({4, 2, 0});
  EXPECT_NEAR(cmds[0].transform.apply({100, 0}).x - cmds[0].transform.apply({0, 0}).x, right.x - expected.x,
              0.5f);
  cam.transform().setPosition({0, 5, 20});  // now behind the camera: not drawn
  cam.transform().setEulerAngles({0, 0, 0});
  w.world.stepFrames(1);
  EXPECT_TRUE(wc.drawList().commands().empty());
}

TEST(UiWidgets, GlobalCanvasSurvivesSceneLoadsAndSceneCanvasesDoNot) {
  World world;
  Canvas* sceneCanvas = nullptr;
  // Both scene builders write to the same captured pointer, so after each load it names that
  // scene's canvas.
  world.scenes().registerScene("a", [&](World& w) { sceneCanvas = &UiFactory::createCanvas(w, "scene"); });
  world.scenes().registerScene("b", [&](World& w) { sceneCanvas = &UiFactory::createCanvas(w, "scene b"); });
  Canvas& global = UiFactory::createCanvas(world, "global", 100, CanvasMode::Screen, true);
  world.scenes().loadScene("a");
  world.stepFrames(1);
  // Taken before scene b overwrites the pointer. The handle turns false once its canvas is gone,
  // whereas a raw pointer could not tell.
  Handle<Canvas> first(sceneCanvas);
  UiSystem* ui = &UiSystem::of(world);
  // The global canvas was created first but is listed last, as its order of 100 puts it on top.
  EXPECT_EQ(ui->canvases(), (std::vector<Canvas*>{sceneCanvas, &global}));
  EXPECT_EQ(Overlays::listsFor(&world),
            (std::vector<const DrawList*>{&sceneCanvas->drawList(), &global.drawList()}));
  world.scenes().loadScene("b");
  world.stepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(&UiSystem::of(world), ui) << "the interface layer itself is kept";
  EXPECT_EQ(ui->canvases(), (std::vector<Canvas*>{sceneCanvas, &global}));
  EXPECT_EQ(Overlays::listsFor(&world).size(), 2u);
}

TEST(UiWidgets, CanvasGroupAndImageFadesTween) {
  UiWorld w;
  GameObject& popup = w.box("popup", {540, 960}, {600, 600});
  auto& group = popup.addComponent<CanvasGroup>();
  group.alpha = 0;
  GameObject& backdrop = w.imageBox(popup.transform(), "backdrop", {540, 960}, {600, 600});
  auto& image = *backdrop.getComponent<UiImage>();
  image.color = Color(0, 0, 0, 0.8f);
  image.fade = 0;
  doFade(group, 1, 0.2f);
  doFadeFactor(image, 0.8f, 0.4f);
  // Half a second outlasts both the 0.2 and the 0.4 second tween, so the end values are exact.
  w.world.stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_FLOAT_EQ(image.fade, 0.8f);
  EXPECT_NEAR(w.canvas->drawList().commands()[0].color.a, 0.64f, 1e-5f);  // alpha times fade
  doAnchorPosY(UiFactory::rectOf(popup), 100, 0.3f);
  // Destroyed at the start of a 0.3 second move, so the following half second would step a tween
  // without a target if it were still running. The backdrop goes with its parent, which empties
  // the draw list.
  destroy(popup);  // the tween dies with it, quietly
  w.world.stepSeconds(0.5f);
  EXPECT_EQ(w.canvas->drawList().commands().size(), 0u);
}

// A template built outside the world (as a popup asset would be) and copied in twice.
TEST(UiWidgets, CopiesOfATemplateKeepTheirLayoutAndPointIntoThemselves) {
  UiWorld w;
  auto tmpl = GameObject::createDetachedWith<RectTransform>("popup");
  auto& rt = static_cast<RectTransform&>(tmpl->transform());
  rt.setAnchors({1, 0}, {1, 0});
  rt.setPivot({1, 0});
  rt.setSizeDelta({300, 200});
  rt.setAnchoredPosition({-20, 40});
  auto list = GameObject::createDetachedWith<RectTransform>("list");
  auto& view = list->addComponent<ScrollView>();
  auto content = GameObject::createDetachedWith<RectTransform>("content");
  // Taken before content is moved into the tree; the unique owner is empty afterwards, but the
  // object keeps its address.
  RectTransform* contentRect = static_cast<RectTransform*>(&content->transform());
  GameObject& listRef = tmpl->addChild(std::move(list));
  listRef.addChild(std::move(content));
  view.content.reset(contentRect);
  auto& button = tmpl->addComponent<Button>();
  auto& image = tmpl->addComponent<UiImage>();
  button.targetGraphic.reset(&image);
  GameObject& a = w.world.instantiate(*tmpl, &w.root());
  GameObject& b = w.world.instantiate(*tmpl, &w.root());
  for (GameObject* copy : {&a, &b}) {
    // Anchor and pivot are both the lower right corner, so the offset of -20 puts the right edge
    // at 1060 and the left one at 760.
    expectRect(worldRect(*copy), {1080 - 20 - 300, 40, 300, 200});
    ScrollView* v = copy->getComponentInChildren<ScrollView>();
    ASSERT_NE(v, nullptr);
    // A reference copied as it stands would still name the template's content, which is no child
    // of the copy. The button's target graphic is held to the same rule.
    EXPECT_TRUE(v->content.get() && v->content->transform().isChildOf(copy->transform()));
    EXPECT_EQ(copy->getComponent<Button>()->targetGraphic.get(), copy->getComponent<UiImage>());
  }
  EXPECT_NE(&a, &b);
}

}  // namespace
