/*
 * Lays out a showcase with samples of the renderer's features: primitives, materials, sprites,
 * billboards, particles, world text and an overlay. Everything is created once, in
 * buildDemoScene(); later movement comes from the tweens, the DemoMotion components and the
 * particle systems. The background, the three boxes that compare materials and their red come from
 * the constants in DemoLandmarks, so changing those moves or recolours the objects here.
 */
#include "examples/demo/DemoScene.h"

#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TweenManager.h"
#include "examples/demo/DemoMotion.h"
#include "examples/demo/DemoOverlay.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

namespace {

// Takes the material pointer by value and moves it into the renderer. A caller that passes a named
// pointer keeps its own, which is how several objects come to share one material.
GameObject& primitive(World& world, const char* name, PrimitiveType type, MaterialPtr material, Vec3 position,
                      Vec3 scale = Vec3::one()) {
  GameObject& go = world.createObject(name);
  go.transform().setPosition(position);
  go.transform().setLocalScale(scale);
  go.addComponent<MeshRenderer>(type, std::move(material));
  return go;
}

// A little figure: a capsule body, a sphere head with two eyes, a shadow on the ground, bobbing.
void character(World& world, const char* name, Vec3 position, Color body, float delay) {
  GameObject& root = world.createObject(name);
  root.transform().setPosition(position);
  auto& shadow = root.addComponent<BlobShadow>();
  shadow.radius = 0.45f;
  // Only this child is moved by the bobbing tween. The root with the shadow stays on the ground.
  GameObject& figure = root.createChild("figure");
  auto bodyMat = makeMaterial(body);
  GameObject& torso = figure.createChild("body");
  torso.transform().setLocalPosition({0, 0.55f, 0});
  torso.transform().setLocalScale({0.6f, 0.4f, 0.6f});
  torso.addComponent<MeshRenderer>(PrimitiveType::Capsule, bodyMat);
  GameObject& head = figure.createChild("head");
  head.transform().setLocalPosition({0, 1.25f, 0});
  head.transform().setLocalScale({0.55f, 0.55f, 0.55f});
  head.addComponent<MeshRenderer>(PrimitiveType::Sphere, bodyMat);
  // Unlit, so the eyes keep the same dark tone whichever way the light falls.
  auto eyeMat = makeMaterial(Color::hex(0x111111), Shading::Unlit);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& eye = figure.createChild("eye");
    // About 0.278 from the head's centre, just at the surface of its 0.275 radius. Negative z is
    // the side towards the camera.
    eye.transform().setLocalPosition({0.11f * side, 1.3f, -0.25f});
    eye.transform().setLocalScale({0.08f, 0.1f, 0.05f});
    eye.addComponent<MeshRenderer>(PrimitiveType::Sphere, eyeMat);
  }
  // Rises 0.35 in 0.6 seconds and comes back the same way, without end. The link ties the tween to
  // the figure it moves.
  tweens()
      .doLocalMoveY(figure.transform(), 0.35f, 0.6f)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo)
      .setDelay(delay)
      .setLink(figure);
}

}  // namespace

void buildDemoScene(World& world) {
  using namespace DemoLandmarks;
  GameObject& camGo = world.createObject("Main Camera");
  camGo.setTag("MainCamera");
  auto& cam = camGo.addComponent<Camera>();
  cam.fieldOfView = 50;
  cam.backgroundColor = kBackground;
  // The camera stands high at negative z and looks towards the origin, so a larger z is farther
  // back: the shapes at 4.4 are the back row, the characters at -0.5 the front.
  camGo.transform().setPosition({0, 10.5f, -7.0f});
  camGo.transform().lookAt({0, 0, 0.2f});

  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<Light>().intensity = 0.85f;

  primitive(world, "Ground", PrimitiveType::Plane, makeMaterial(Color::hex(0x3d5a80)), {0, 0, 2},
            {0.66f, 1, 0.66f});

  // Back row: every primitive, lit, slowly turning.
  struct Shape {
    const char* name;
    PrimitiveType type;
    std::uint32_t color;
    Vec3 scale;
  };
  const Shape shapes[] = {
      {"Box", PrimitiveType::Box, 0xf4a261, {0.9f, 0.9f, 0.9f}},
      {"Rounded box", PrimitiveType::RoundedBox, 0xe9c46a, {0.9f, 0.9f, 0.9f}},
      {"Sphere", PrimitiveType::Sphere, 0x2a9d8f, {1, 1, 1}},
      {"Cylinder", PrimitiveType::Cylinder, 0x8ecae6, {0.8f, 0.5f, 0.8f}},
      {"Cone", PrimitiveType::Cone, 0xffb703, {0.9f, 1, 0.9f}},
      {"Capsule", PrimitiveType::Capsule, 0xb5838d, {0.6f, 0.5f, 0.6f}},
  };
  for (int i = 0; i < 6; ++i) {
    const Shape& s = shapes[i];
    // Six places 1.1 apart, centred on x = 0: from -2.75 to 2.75.
    float x = -2.75f + 1.1f * static_cast<float>(i);
    // Lifts each shape by half its height so that it stands on y = 0. Cylinder and capsule are two
    // units tall before scaling, hence the factor 2: the cylinder with scale 0.5 gets y = 0.5,
    // while the box with scale 0.9 gets 0.45. A new shape with another base height needs its own
    // case.
    float y = s.type == PrimitiveType::Sphere
                  ? 0.5f
                  : 0.5f * s.scale.y *
                        (s.type == PrimitiveType::Cylinder || s.type == PrimitiveType::Capsule ? 2 : 1);
    GameObject& go =
        primitive(world, s.name, s.type, makeMaterial(Color::hex(s.color)), {x, y, 4.4f}, s.scale);
    // At 25 degrees per second a full turn takes 14.4 seconds.
    go.addComponent<DemoMotion>().spinSpeed = 25;
  }
  // A textured quad standing up and an unlit quad lying down.
  auto checker = makeMaterial(Color::white(), Shading::Unlit);
  checker->texture = BuiltinTextures::checker();
  primitive(world, "Checker quad", PrimitiveType::Quad, checker, {2.2f, 0.6f, 2.9f}, {1.0f, 1.0f, 1});
  // Raised 0.02 above the ground plane, since two surfaces at the same height would flicker
  // through each other.
  GameObject& mat =
      primitive(world, "Mat", PrimitiveType::Quad, makeMaterial(Color::hex(0xffafcc), Shading::Unlit),
                {-2.2f, 0.02f, -0.4f}, {1.0f, 1.0f, 1});
  // A quad stands upright by default; a quarter turn about x lays it flat.
  mat.transform().setEulerAngles({90, 0, 0});

  // Middle row: one red box in each kind of material.
  const Color red = kUnlitColor;
  // The lit, unlit and greyscale boxes have the same red and the same size, so that only the
  // material tells them apart.
  primitive(world, "Lit", PrimitiveType::Box, makeMaterial(red), kLitBox, {0.9f, 0.9f, 0.9f});
  primitive(world, "Unlit", PrimitiveType::Box, makeMaterial(red, Shading::Unlit), kUnlitBox,
            {0.9f, 0.9f, 0.9f});
  primitive(world, "Greyscale", PrimitiveType::Box, makeMaterial(red, Shading::Lit, true), kGreyBox,
            {0.9f, 0.9f, 0.9f});
  // The alpha of 0.45 in the colour is the only thing that sets this material apart from the lit
  // box's.
  primitive(world, "Transparent", PrimitiveType::Box, makeMaterial(red.withAlpha(0.45f)),
            {1.95f, 0.45f, 1.3f}, {0.9f, 0.9f, 0.9f});
  auto glow = makeMaterial(Color::hex(0x9b5de5));
  glow->emission = 0.6f;
  primitive(world, "Glowing", PrimitiveType::Sphere, glow, {-2.2f, 0.45f, 2.9f}, {0.9f, 0.9f, 0.9f});
  // A shared material: the three small cubes change colour together.
  auto shared = makeMaterial(Color::hex(0x80ed99));
  // All three renderers get the same material, so a change to it shows on each cube. The centres
  // lie at x = -1.2, -0.5 and 0.2.
  for (int i = 0; i < 3; ++i)
    primitive(world, "Shared", PrimitiveType::RoundedBox, shared, {-1.2f + 0.7f * i, 0.25f, 2.9f},
              {0.5f, 0.5f, 0.5f});

  // Front: two characters standing on their shadows.
  character(world, "Hero", {-0.7f, 0, -0.5f}, Color::hex(0x4cc9f0), 0);
  // The delay of 0.3 seconds is half of one rise, so the two characters do not bob in step.
  character(world, "Monster", {0.7f, 0, -0.5f}, Color::hex(0xf72585), 0.3f);

  // Sprites: a flat one under a textured one (sorting order), and a translucent one on top.
  GameObject& flat = world.createObject("Flat sprite");
  flat.transform().setPosition({1.75f, 2.3f, 3.2f});
  auto& fs = flat.addComponent<SpriteRenderer>();
  fs.color = Color::hex(0xff9f1c);
  fs.size = {0.9f, 0.9f};
  fs.sortingOrder = 0;
  GameObject& tex = world.createObject("Textured sprite");
  tex.transform().setPosition({2.2f, 2.5f, 3.2f});
  auto& ts = tex.addComponent<SpriteRenderer>();
  ts.sprite.texture = BuiltinTextures::checker();
  ts.size = {0.8f, 0.8f};
  ts.sortingOrder = 1;
  GameObject& glass = world.createObject("Translucent sprite");
  glass.transform().setPosition({2.0f, 2.05f, 3.2f});
  auto& gs = glass.addComponent<SpriteRenderer>();
  gs.color = Color::hex(0x2ec4b6, 0.6f);
  gs.size = {1.4f, 0.35f};
  gs.sortingOrder = 2;

  // A row of stars over the board, always facing the camera.
  for (int i = 0; i < 5; ++i) {
    GameObject& star = world.createObject("Star");
    star.transform().setPosition({-1.6f + 0.8f * i, 1.05f, 5.4f});
    auto& b = star.addComponent<BillboardRenderer>();
    b.sprite.texture = BuiltinTextures::star();
    // The first three stars are gold and the last two grey, like a rating of three out of five.
    b.color = i < 3 ? Color::hex(0xffd166) : Color::hex(0x8d99ae);
    b.size = {0.6f, 0.6f};
  }

  // Particles: a steady fountain, a burst replayed every 1.4 seconds, and additive sparks.
  GameObject& fountain = world.createObject("Fountain");
  // Directly above the pink mat, which has the same x and z.
  fountain.transform().setPosition({-2.2f, 0.1f, -0.4f});
  auto& fp = fountain.addComponent<ParticleSystem>();
  // With no burst, particles come only from the steady rate, 40 per second here; looping keeps
  // that going past the one second duration.
  fp.settings.burstCount = 0;
  fp.settings.rate = 40;
  fp.settings.duration = 1;
  fp.settings.loop = true;
  fp.settings.spreadDegrees = 15;
  fp.settings.speedMin = 3;
  fp.settings.speedMax = 4;
  fp.settings.startSize = 0.18f;
  fp.settings.endSize = 0.05f;
  fp.settings.startColor = Color::hex(0x90e0ef);
  // The end colour has alpha 0, so particles fade out instead of vanishing at the end of their
  // life.
  fp.settings.endColor = Color::hex(0x0077b6, 0);
  // The three systems have different fixed seeds, 11, 12 and 13, so they do not start from the
  // same random sequence.
  fp.settings.seed = 11;
  GameObject& burst = world.createObject("Burst");
  burst.transform().setPosition({2.2f, 1.0f, -0.4f});
  auto& bp = burst.addComponent<ParticleSystem>();
  bp.settings.burstCount = 40;
  bp.settings.speedMin = 1.5f;
  bp.settings.speedMax = 3;
  bp.settings.gravity = {0, -3, 0};
  bp.settings.startColor = Color::hex(0xffbe0b);
  bp.settings.endColor = Color::hex(0xfb5607, 0);
  bp.settings.sprite.texture = BuiltinTextures::star();
  bp.settings.startSize = 0.3f;
  bp.settings.seed = 12;
  bp.settings.lifetimeMin = 1.0f;
  // Equal to the replay interval below, so the longest lived particles of one burst end about when
  // the next begins. A longer life would make bursts overlap.
  bp.settings.lifetimeMax = 1.4f;
  // DemoMotion looks for the particle system on its own object, so both components must sit on
  // `burst`. Its spin speed stays 0, so the object does not turn.
  burst.addComponent<DemoMotion>().burstEvery = 1.4f;
  GameObject& sparks = world.createObject("Sparks");
  // Above the glowing sphere, which has the same x and z and reaches up to y = 0.9.
  sparks.transform().setPosition({-2.2f, 1.2f, 2.9f});
  auto& sp = sparks.addComponent<ParticleSystem>();
  sp.settings.burstCount = 0;
  sp.settings.rate = 25;
  sp.settings.duration = 1;
  sp.settings.loop = true;
  sp.settings.additive = true;
  // Gravity points upwards here, so the sparks drift up instead of falling.
  sp.settings.gravity = {0, 0.5f, 0};
  sp.settings.speedMin = 0.3f;
  sp.settings.speedMax = 0.8f;
  sp.settings.startSize = 0.25f;
  sp.settings.startColor = Color::hex(0xff70a6, 0.9f);
  sp.settings.seed = 13;

  // World text: one facing the camera over the characters, one lying in its own plane.
  GameObject& label = world.createObject("Label");
  label.transform().setPosition({0, 0.35f, -1.7f});
  auto& lt = label.addComponent<WorldText>();
  lt.text = "World text <color=#ffd166>faces you</color>";
  lt.style.size = 0.32f;
  lt.faceCamera = true;
  // The box is relative to the object and centred on it: 3 units to each side, 0.3 up and down.
  lt.box = {-3, -0.3f, 6, 0.6f};
  GameObject& sign = world.createObject("Sign");
  sign.transform().setPosition({0, 0.02f, 3.7f});
  // Laid flat like the mat, and raised by the same 0.02 to stay clear of the ground.
  sign.transform().setEulerAngles({90, 0, 0});
  auto& st = sign.addComponent<WorldText>();
  st.text = "primitives";
  st.style.size = 0.35f;
  st.style.bold = true;
  st.style.color = Color::hex(0xedf2f4);

  // The overlay places itself in screen space, so its object needs no transform.
  world.createObject("Interface").addComponent<DemoOverlay>();
}

void registerDemoScene(SceneManager& scenes) { scenes.registerScene("demo", buildDemoScene); }

}  // namespace examples
