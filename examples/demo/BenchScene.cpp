/*
 * Fills a world with a fixed load: a camera and a light, a board of blocks, ten animated
 * characters and an interface layer. The helpers build single parts, figures, panels and labels,
 * and buildBenchScene() places them. After that nothing here runs per frame: the movement comes
 * from endless tweens, six for each character, started while the scene is built.
 */
#include "examples/demo/BenchScene.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

namespace {

// Position and scale are local to `parent`, so a part follows whatever moves or turns its parent.
GameObject& part(GameObject& parent, const char* name, PrimitiveType type, const MaterialPtr& m, Vec3 pos,
                 Vec3 scale) {
  GameObject& go = parent.createChild(name);
  go.transform().setLocalPosition(pos);
  go.transform().setLocalScale(scale);
  go.addComponent<MeshRenderer>(type, m);
  return go;
}

// A character of eight parts: the body bobs, the arms and legs swing and the whole figure turns.
void character(World& world, int index, Vec3 at, const MaterialPtr& skin, const MaterialPtr& dark) {
  GameObject& root = world.createObject("character " + std::to_string(index));
  root.transform().setPosition(at);
  root.addComponent<BlobShadow>().radius = 0.35f;
  GameObject& body = root.createChild("body");
  part(body, "torso", PrimitiveType::Capsule, skin, {0, 0.55f, 0}, {0.45f, 0.3f, 0.45f});
  part(body, "head", PrimitiveType::Sphere, skin, {0, 1.05f, 0}, {0.42f, 0.42f, 0.42f});
  // The eyes sit about 0.212 from the head's centre, just at the surface of its 0.21 radius, on
  // the side of negative z.
  part(body, "eye", PrimitiveType::Sphere, dark, {-0.08f, 1.1f, -0.19f}, {0.06f, 0.08f, 0.04f});
  part(body, "eye", PrimitiveType::Sphere, dark, {0.08f, 1.1f, -0.19f}, {0.06f, 0.08f, 0.04f});
  // Staggers the limbs and the bobbing from one character to the next: index 0 starts at once,
  // index 9 after 0.63 seconds. The turning of the whole figure has no delay.
  float delay = 0.07f * static_cast<float>(index);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& arm = body.createChild("arm pivot");
    arm.transform().setLocalPosition({0.27f * side, 0.75f, 0});
    // The arm hangs below its pivot, so rotating the pivot swings it from the shoulder instead of
    // about its own middle.
    part(arm, "arm", PrimitiveType::Capsule, skin, {0, -0.18f, 0}, {0.12f, 0.18f, 0.12f});
    // The starting angle must be set before the tween is made towards the opposite one. For side =
    // 1 the arm goes from -35 to 35 degrees while the leg goes from 25 to -25, so arm and leg on
    // one side swing against each other.
    arm.transform().setLocalEulerAngles({-35 * side, 0, 0});
    tweens()
        .doLocalRotate(arm.transform(), {35 * side, 0, 0}, 0.4f)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setDelay(delay);
    // The legs hang from the root and not from the body, so they do not rise and fall with the
    // bobbing.
    GameObject& leg = root.createChild("leg pivot");
    leg.transform().setLocalPosition({0.12f * side, 0.3f, 0});
    part(leg, "leg", PrimitiveType::Capsule, dark, {0, -0.14f, 0}, {0.14f, 0.15f, 0.14f});
    leg.transform().setLocalEulerAngles({25 * side, 0, 0});
    tweens()
        .doLocalRotate(leg.transform(), {-25 * side, 0, 0}, 0.4f)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setDelay(delay);
  }
  // One way takes 0.2 seconds, half a limb swing, so the body goes up and down once for each swing
  // of 0.4 seconds.
  tweens()
      .doLocalMoveY(body.transform(), 0.08f, 0.2f)
      .setEase(Ease::OutQuad)
      .setLoops(-1, LoopType::Yoyo)
      .setDelay(delay);
  // A full turn ends where it began, so restarting shows no jump, and the linear ease keeps the
  // speed at 60 degrees per second across the restart.
  tweens()
      .doRotate(root.transform(), {0, 360, 0}, 6.0f, RotateMode::FastBeyond360)
      .setEase(Ease::Linear)
      .setLoops(-1, LoopType::Restart);
}

GameObject& panel(Transform& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Color color,
                  float radius, float outline = 0) {
  GameObject& go = UiFactory::createObject(parent, name, anchor, pos, size);
  auto& img = go.addComponent<UiImage>();
  img.color = color;
  img.cornerRadius = radius;
  img.outlineWidth = outline;
  img.outlineColor = Color::white().withAlpha(0.8f);
  return go;
}

void label(Transform& parent, const std::string& text, float size, Color color) {
  GameObject& go = UiFactory::createStretched(parent, "label");
  auto& l = go.addComponent<Label>();
  l.text = text;
  l.style.size = size;
  l.style.color = color;
  l.style.bold = true;
}

}  // namespace

void buildBenchScene(World& world) {
  GameObject& camGo = world.createObject("Main Camera");
  camGo.setTag("MainCamera");
  auto& cam = camGo.addComponent<Camera>();
  cam.fieldOfView = 45;
  cam.backgroundColor = Color::hex(0x1b263b);
  camGo.transform().setPosition({0, 17, -10});
  camGo.transform().lookAt({0, 0, 0.5f});
  world.createObject("Sun").addComponent<Light>().transform().setEulerAngles({55, 25, 0});

  // The board: 15 x 20 blocks in four shared materials.
  MaterialPtr colours[] = {makeMaterial(Color::hex(0x8d99ae)), makeMaterial(Color::hex(0x6c8ebf)),
                           makeMaterial(Color::hex(0xa3b18a)), makeMaterial(Color::hex(0xe9c46a))};
  for (int i = 0; i < 300; ++i) {
    // Column 0 to 14 and row 0 to 19. Subtracting 7 and 9.5 centres the board on the origin, with
    // x from -4.2 to 4.2 and z from -5.7 to 5.7.
    int x = i % 15, z = i / 15;
    GameObject& b = world.createObject("block");
    b.transform().setPosition(
        {(static_cast<float>(x) - 7) * 0.6f, -0.25f, (static_cast<float>(z) - 9.5f) * 0.6f});
    // Blocks 0.56 wide on a 0.6 grid leave gaps of 0.04. With a height of 0.5 and a centre at
    // -0.25 their tops lie at y = 0, where the characters stand.
    b.transform().setLocalScale({0.56f, 0.5f, 0.56f});
    // Neighbours along a row or column never share a colour: a step in x adds 7 and a step in z
    // adds 3, both 3 modulo 4. Blocks (1, 0) and (0, 1) both get colour 3, which makes diagonal
    // stripes.
    b.addComponent<MeshRenderer>(PrimitiveType::Box, colours[(x * 7 + z * 3) % 4]);
  }
  auto dark = makeMaterial(Color::hex(0x22223b));
  for (int i = 0; i < 10; ++i) {
    // Every character gets a skin material of its own, although there are only two colours; `dark`
    // is shared by all ten.
    auto skin = makeMaterial(Color::hex(i % 2 ? 0x4cc9f0 : 0xf72585));
    // Two rows of five: index 7 is column 2, row 1, and stands at x = 0, z = 1.5.
    character(world, i,
              {(static_cast<float>(i % 5) - 2) * 1.5f, 0, (static_cast<float>(i / 5) - 0.5f) * 3.0f}, skin,
              dark);
  }

  // The interface: a top bar with counters, three buttons, a bottom bar of five tabs.
  Canvas& canvas = UiFactory::createCanvas(world, "HUD");
  Transform& root = canvas.transform();
  GameObject& top =
      panel(root, "top bar", {0.5f, 1}, {0, -90}, {1040, 150}, Color::hex(0x0d1b2a, 0.85f), 30, 4);
  label(top.transform(), "Stage 12 <color=#ffd166>\xE2\x98\x85 3</color>", 56, Color::white());
  const char* counters[] = {"1234", "56", "7"};
  for (int i = 0; i < 3; ++i) {
    // Centres 330 apart with a width of 300 leave 30 between counters.
    GameObject& c =
        panel(root, "counter", {0.5f, 1}, {-330 + 330.0f * i, -220}, {300, 80}, Color::hex(0x415a77), 40);
    label(c.transform(), counters[i], 40, Color::hex(0xe0e1dd));
  }
  const char* tabs[] = {"Shop", "Heroes", "Play", "World", "Settings"};
  GameObject& bottom =
      panel(root, "bottom bar", {0.5f, 0}, {0, 90}, {1080, 180}, Color::hex(0x0d1b2a, 0.9f), 0);
  for (int i = 0; i < 5; ++i) {
    // The tabs are children of the bar, with centres from -420 to 420. The outermost edges reach
    // 515, inside the bar's half width of 540. The middle tab alone has the highlight colour.
    GameObject& tab = panel(bottom.transform(), "tab", {0.5f, 0.5f}, {-420 + 210.0f * i, 0}, {190, 150},
                            i == 2 ? Color::hex(0xf4a261) : Color::hex(0x1b263b), 24, 3);
    label(tab.transform(), tabs[i], 34, Color::white());
  }
  for (int i = 0; i < 3; ++i) {
    // A radius of 70 on a 140 square makes each button a circle.
    GameObject& b =
        panel(root, "button", {1, 0.5f}, {-90, 200 - 160.0f * i}, {140, 140}, Color::hex(0x2a9d8f), 70, 5);
    label(b.transform(), i == 0 ? "II" : (i == 1 ? "?" : "\xE2\x86\xBA"), 60, Color::white());
  }
}

void registerBenchScene(SceneManager& scenes) { scenes.registerScene("bench", buildBenchScene); }

}  // namespace examples
