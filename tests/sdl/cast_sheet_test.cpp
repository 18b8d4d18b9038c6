// The cast on screen: every hero and every enemy kind (and a boss) in its idle pose on a patch of
// board, drawn by the real GL back end offscreen at the game's camera angle, and a sword fight and a
// bow fight frame by frame. The pictures are written to cast_sheet/ beside the test program (in the
// build directory) for a person to look at; the checks make sure that every figure is drawn where it stands
// and that no two of them share an outline or a colour scheme.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cast/enemies/EnemyModel.h"
#include "cast/enemies/EnemyModelAssets.h"
#include "cast/heroes/HeroModel.h"
#include "cast/heroes/HeroModelAssets.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/tween/TweenManager.h"
#include "progress/HeroHelper.h"
#include "progress/WeaponType.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/StagePrefabs.h"
#include "support/TestPaths.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec3;

constexpr float kCell = 5.0f;
// The game's camera: 74 up and 43 back from what it looks at, a 60 degree field of view.
constexpr float kCameraHeight = 74.0f;
constexpr float kCameraBack = 43.0f;
// Outline overlap from which two figures count as the same shape (a copy of a figure scores
// about 0.95 and more, different figures of the cast stay far below).
constexpr float kSameOutline = 0.85f;
// Colour-scheme gap below which two figures count as coloured alike (0: the same colours).
constexpr float kSameColours = 0.25f;
// How much nearer than its nominal distance the game's camera frames a board five cells wide.
constexpr float kPhoneDistance = 0.62f;
constexpr Color kBackground = Color::hex(0x314D79);
constexpr Color kGroundA = Color::hex(0x8CC152);
constexpr Color kGroundB = Color::hex(0x7AAD45);

/// cast_sheet/ beside the test program, in the build directory.
std::filesystem::path outputDir() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::filesystem::path dir =
      (error ? std::filesystem::current_path() : program.parent_path()) / "cast_sheet";
  std::filesystem::create_directories(dir);
  return dir;
}

/// The pictures side by side, `cols` to a row, each shrunk by `shrink`.
Image montage(const std::vector<Image>& pictures, int cols, int shrink) {
  if (pictures.empty()) return {};
  const int w = pictures[0].width / shrink, h = pictures[0].height / shrink;
  const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
  Image out = Image::filled(w * cols, h * rows, Color::black());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int ox = static_cast<int>(i) % cols * w, oy = static_cast<int>(i) / cols * h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out.set(ox + x, oy + y, pictures[i].at(x * shrink, y * shrink));
  }
  return out;
}

void save(const Image& image, const std::string& file) {
  std::string error;
  EXPECT_TRUE(engine::writePng((outputDir() / file).string(), image, error)) << error;
}

/// One figure placed on the sheet.
struct Figure {
  std::string name;
  GameObject* object = nullptr;
  Vec3 at;
  float radius = 2.6f;  // half the width of the ground it covers
  float height = 5.0f;
};

class CastSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  void SetUp() override {
    engine::WindowSettings window;
    window.width = 1080;
    window.height = 1920;
    window.vsync = false;
    ASSERT_TRUE(platform.open(window)) << platform.error();
    world.setScreenSize(platform.canvasSize());
    world.resources().setAssetRoot(testsupport::assetDir());
    StagePrefabs::registerWith(world.resources());
    HeroModelAssets::registerWith(world.resources());
    EnemyModelAssets::registerWith(world.resources());
  }

  /// The scene's light and camera, looking at `target` from `distance` times the game's distance.
  engine::Camera& stage(Vec3 target, float distance) {
    GameObject& light = world.createObject("Directional Light");
    light.transform().setEulerAngles({50, -30, 0});
    light.addComponent<engine::Light>();
    GameObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(target + Vec3{0, kCameraHeight, -kCameraBack} * distance);
    eye.transform().lookAt(target);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.farClip = 400;
    camera.backgroundColor = kBackground;
    return camera;
  }

  /// A checkered patch of ground blocks, `cols` x `rows` cells with its first cell centred at `origin`.
  void ground(Vec3 origin, int cols, int rows) {
    GameObject& patch = world.createObject("Ground");
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        GameObject& block = world.createObject("Block", &patch.transform());
        block.transform().setPosition(origin +
                                      Vec3{kCell * static_cast<float>(c), -1, kCell * static_cast<float>(r)});
        block.transform().setLocalScale({kCell, 2, kCell});
        block.addComponent<engine::MeshRenderer>(
            engine::PrimitiveType::Box, engine::makeMaterial((r + c) % 2 == 0 ? kGroundA : kGroundB));
      }
  }

  /// A copy of the template at `path` standing at `at`, turned to show its face to the camera.
  GameObject& place(const std::string& path, Vec3 at, float yaw = 200) {
    const GameObject* prefab = world.resources().load(path);
    EXPECT_NE(prefab, nullptr) << path << ": " << world.resources().lastError(path);
    GameObject& holder = world.createObject("At " + path);
    holder.transform().setPosition(at);
    holder.transform().setEulerAngles({0, yaw, 0});
    if (!prefab) return holder;
    return world.instantiate(*prefab, &holder.transform());
  }

  Image shot(const std::string& file) {
    platform.render(world);
    Image image = platform.readCanvas();
    std::string error;
    EXPECT_TRUE(engine::writePng((outputDir() / file).string(), image, error)) << error;
    return image;
  }

  /// The screen rectangle (in image pixels, top left origin) that holds the figure.
  struct Box {
    int x0, y0, x1, y1;
  };
  Box screenBox(const engine::Camera& camera, const Figure& f, const Image& image) const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float dx : {-f.radius, f.radius})
      for (float dz : {-f.radius, f.radius})
        for (float y : {0.0f, f.height}) {
          const Vec3 s = camera.worldToScreenPoint(f.at + Vec3{dx, y, dz});
          x0 = std::min(x0, s.x);
          x1 = std::max(x1, s.x);
          y0 = std::min(y0, static_cast<float>(image.height) - s.y);
          y1 = std::max(y1, static_cast<float>(image.height) - s.y);
        }
    auto clampX = [&](float v) { return std::clamp(static_cast<int>(v), 0, image.width - 1); };
    auto clampY = [&](float v) { return std::clamp(static_cast<int>(v), 0, image.height - 1); };
    return {clampX(x0), clampY(y0), clampX(x1), clampY(y1)};
  }

  engine::SdlPlatform platform;
  engine::World world;
};

float distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

/// What a figure looks like on screen: which pixels of its box it covers, and their mean colour.
struct Signature {
  std::vector<bool> mask;        // over a 32 x 40 grid of the figure's own extent
  std::vector<float> histogram;  // share of its pixels in each of 4 x 4 x 4 colour bins
  int covered = 0;
};

Signature signatureOf(const Image& withFigures, const Image& groundOnly, int x0, int y0, int x1, int y1) {
  // The figure's own extent inside its search box, so that outlines compare whatever their size
  // and place on the screen.
  int fx0 = x1, fy0 = y1, fx1 = x0, fy1 = y0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (distance(withFigures.at(x, y), groundOnly.at(x, y)) >= 0.12f) {
        fx0 = std::min(fx0, x);
        fy0 = std::min(fy0, y);
        fx1 = std::max(fx1, x);
        fy1 = std::max(fy1, y);
      }
  constexpr int kW = 32, kH = 40;
  Signature s;
  s.mask.assign(kW * kH, false);
  s.histogram.assign(64, 0.0f);
  if (fx1 <= fx0 || fy1 <= fy0) return s;
  int counted = 0;
  for (int gy = 0; gy < kH; ++gy)
    for (int gx = 0; gx < kW; ++gx) {
      const int x = fx0 + (fx1 - fx0) * gx / (kW - 1);
      const int y = fy0 + (fy1 - fy0) * gy / (kH - 1);
      const Color c = withFigures.at(x, y);
      if (distance(c, groundOnly.at(x, y)) < 0.12f) continue;
      s.mask[static_cast<size_t>(gy * kW + gx)] = true;
      auto bin = [](float v) { return std::clamp(static_cast<int>(v * 4), 0, 3); };
      s.histogram[static_cast<size_t>(bin(c.r) * 16 + bin(c.g) * 4 + bin(c.b))] += 1;
      ++counted;
    }
  s.covered = counted;
  for (float& h : s.histogram) h /= static_cast<float>(std::max(1, counted));
  return s;
}

/// How far apart two colour schemes are: 0 for the same, 1 for no colour in common.
float colourGap(const Signature& a, const Signature& b) {
  float sum = 0;
  for (size_t i = 0; i < a.histogram.size(); ++i) sum += std::abs(a.histogram[i] - b.histogram[i]);
  return sum * 0.5f;
}

/// Shared cells over cells covered by either: 1 for the same outline, 0 for none in common.
float overlap(const Signature& a, const Signature& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.mask.size(); ++i) {
    both += a.mask[i] && b.mask[i];
    either += a.mask[i] || b.mask[i];
  }
  return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
}

TEST_F(CastSheet, EveryHeroAndEnemyKindIsDrawnOnTheBoardInItsIdlePose) {
  // Four cells across as on a board: two rows of heroes in the order of the hero table, then the
  // enemy kinds, then a boss on the corner of its 2 x 2 block.
  const Vec3 origin{-7.5f, 0, -10};
  std::vector<Figure> figures;
  int i = 0;
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    const Vec3 at =
        origin + Vec3{kCell * static_cast<float>(i % 4), 0, kCell * static_cast<float>(4 - i / 4)};
    figures.push_back({hero.id + " " + hero.name, nullptr, at});
    ++i;
  }
  i = 0;
  for (EnemyKind kind : EnemyModelAssets::KINDS) {
    const int slot = i < 4 ? i : 4;
    const Vec3 at =
        origin + (slot < 4 ? Vec3{kCell * static_cast<float>(slot), 0, kCell * 2} : Vec3{0, 0, kCell});
    figures.push_back({std::string(EnemyModelAssets::nameOf(kind)), nullptr, at});
    ++i;
  }
  const Vec3 bossAt = origin + Vec3{kCell * 2.5f, 0, kCell * 0.5f};
  figures.push_back({"orc boss", nullptr, bossAt, 5.0f, 10.0f});

  engine::Camera& camera = stage(origin + Vec3{kCell * 1.5f, 0, kCell * 2.2f}, 0.42f);
  ground(origin, 4, 5);
  world.stepFrames(2);
  const Image bare = shot("ground.png");

  i = 0;
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    Figure& f = figures[static_cast<size_t>(i++)];
    f.object = &place(ResourceLoader::pathHeroModel(hero.id), f.at);
    if (auto* model = f.object->getComponent<HeroModel>()) model->useWeapon(WeaponType::Sword);
  }
  for (EnemyKind kind : EnemyModelAssets::KINDS) {
    Figure& f = figures[static_cast<size_t>(i++)];
    f.object = &place(EnemyModelAssets::path(kind, false), f.at);
  }
  figures.back().object = &place(EnemyModelAssets::path(EnemyKind::Orc, true), bossAt);
  // Half-way through a breath: the idle pose, not the rest pose the parts were built in.
  world.stepSeconds(0.7f);
  const Image sheet = shot("sheet_closeup.png");

  // Each figure drawn alone in its place, so that its neighbours do not count toward its look.
  std::vector<Signature> signatures;
  for (const Figure& f : figures) {
    for (const Figure& other : figures)
      other.object->transform().parent()->gameObject().setActive(&other == &f);
    platform.render(world);
    const Image alone = platform.readCanvas();
    const Box b = screenBox(camera, f, alone);
    signatures.push_back(signatureOf(alone, bare, b.x0, b.y0, b.x1, b.y1));
    EXPECT_GT(signatures.back().covered, 80) << f.name << " is not drawn where it stands";
  }
  for (const Figure& f : figures) f.object->transform().parent()->gameObject().setActive(true);

  // The same scene at the size the game shows a board five cells across on a phone (its camera
  // keeps such a board about three quarters of the screen wide).
  camera.transform().setPosition(origin + Vec3{kCell * 1.5f, 0, kCell * 2.2f} +
                                 Vec3{0, kCameraHeight, -kCameraBack} * kPhoneDistance);
  shot("sheet_phone.png");
}

/// Close views of one figure at a time: the hero card pictures and the enemy portraits.
class CastPortrait : public CastSheet {
 protected:
  void SetUp() override {
    engine::WindowSettings window;
    window.width = 640;
    window.height = 800;
    window.vsync = false;
    ASSERT_TRUE(platform.open(window)) << platform.error();
    world.setScreenSize(platform.canvasSize());
    world.resources().setAssetRoot(testsupport::assetDir());
    StagePrefabs::registerWith(world.resources());
    HeroModelAssets::registerWith(world.resources());
    EnemyModelAssets::registerWith(world.resources());
  }

  /// Where the camera of a picture stands.
  enum class View {
    Front,  // in front and a little above, as on a card
    Board,  // high above and behind, as the board camera sees a figure facing it
  };

  /// Draws the template at `path` alone, seen from `view`, framing a figure `size` high, after
  /// 0.7 s of its idle; `pose` runs on the copy first. `bare` receives the picture without it.
  Image picture(const std::string& path, View view, float size, const std::function<void(GameObject&)>& pose,
                Image* bare = nullptr) {
    engine::World local;
    local.setScreenSize(platform.canvasSize());
    local.resources().setAssetRoot(testsupport::assetDir());
    StagePrefabs::registerWith(local.resources());
    HeroModelAssets::registerWith(local.resources());
    EnemyModelAssets::registerWith(local.resources());
    GameObject& light = local.createObject("Directional Light");
    light.transform().setEulerAngles(view == View::Front ? Vec3{40, -35, 0} : Vec3{50, -30, 0});
    light.addComponent<engine::Light>();
    GameObject& eye = local.createObject("Main Camera");
    eye.setTag("MainCamera");
    const Vec3 look{0, size * 0.45f, 0};
    if (view == View::Front)
      eye.transform().setPosition(look + Vec3{0, size * 0.9f, size * 2.3f});
    else
      eye.transform().setPosition(look + Vec3{0, kCameraHeight, -kCameraBack} * (size * 0.035f));
    eye.transform().lookAt(look);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 40;
    camera.backgroundColor = Color::hex(0x3B5C8F);
    GameObject& block = local.createObject("Block");
    block.transform().setPosition({0, -1, 0});
    block.transform().setLocalScale({kCell * 1.6f, 2, kCell * 1.6f});
    block.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::makeMaterial(kGroundA));
    local.stepFrames(1);
    platform.render(local);
    if (bare) *bare = platform.readCanvas();
    const GameObject* prefab = local.resources().load(path);
    EXPECT_NE(prefab, nullptr) << path;
    if (prefab) {
      GameObject& copy = local.instantiate(*prefab);
      if (pose) pose(copy);
    }
    local.stepSeconds(0.7f);
    platform.render(local);
    return platform.readCanvas();
  }

  /// A front picture of the template at `path`, written to `file`; it must fill a fair share of it.
  Image portrait(const std::string& path, const std::string& file, float size,
                 const std::function<void(GameObject&)>& pose = {}) {
    Image bare;
    Image image = picture(path, View::Front, size, pose, &bare);
    save(image, file);
    int covered = 0;
    for (int y = 0; y < image.height; y += 4)
      for (int x = 0; x < image.width; x += 4) covered += distance(image.at(x, y), bare.at(x, y)) > 0.12f;
    const int samples = (image.height / 4) * (image.width / 4);
    EXPECT_GT(covered, samples / 12) << path << " fills too little of its picture";
    return image;
  }
};

TEST_F(CastPortrait, HeroCardPicturesAreDrawnFromTheModels) {
  std::filesystem::create_directories(outputDir() / "cards");
  std::vector<Image> pictures;
  std::vector<Image> all;
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    // A three-quarter view: the hero turned a little toward the light.
    auto holding = [](WeaponType weapon) {
      return [weapon](GameObject& go) {
        go.transform().setEulerAngles({0, -22, 0});
        if (auto* model = go.getComponent<HeroModel>()) model->useWeapon(weapon);
      };
    };
    pictures.push_back(portrait(ResourceLoader::pathHeroModel(hero.id), "cards/" + hero.id + ".png", 5.5f,
                                holding(WeaponType::Sword)));
    all.push_back(pictures.back());
    all.push_back(portrait(ResourceLoader::pathHeroModel(hero.id), "cards/" + hero.id + "_bow.png", 5.5f,
                           holding(WeaponType::Bow)));
  }
  save(montage(all, 4, 2), "cards.png");
  // No two cards are the same picture.
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      double diff = 0;
      for (int y = 0; y < pictures[a].height; y += 8)
        for (int x = 0; x < pictures[a].width; x += 8)
          diff += distance(pictures[a].at(x, y), pictures[b].at(x, y));
      EXPECT_GT(diff, 200.0) << "cards " << a << " and " << b << " are nearly the same";
    }
}

TEST_F(CastPortrait, EveryEnemyKindAndItsBossHasAPortrait) {
  std::vector<Image> all;
  for (EnemyKind kind : EnemyModelAssets::KINDS) {
    const std::string name(EnemyModelAssets::nameOf(kind));
    all.push_back(portrait(EnemyModelAssets::path(kind, false), "enemy_" + name + ".png", 5.5f));
    all.push_back(portrait(EnemyModelAssets::path(kind, true), "boss_" + name + ".png", 11.0f));
  }
  save(montage(all, 4, 2), "enemies.png");
}

/// Turns a model to `yaw` and shows a hero's sword.
std::function<void(GameObject&)> turnedTo(float yaw) {
  return [yaw](GameObject& go) {
    go.transform().setEulerAngles({0, yaw, 0});
    if (auto* model = go.getComponent<HeroModel>()) model->useWeapon(WeaponType::Sword);
  };
}

TEST_F(CastPortrait, SeenFromTheBoardCameraNoTwoFiguresShareAnOutlineOrAColourScheme) {
  // Facing the camera (down the board) and facing away from it (up the board).
  for (const float yaw : {200.0f, 20.0f}) {
    struct Seen {
      std::string name;
      Signature signature;
    };
    std::vector<Seen> seen;
    std::vector<Image> pictures;
    auto look = [&](const std::string& name, const std::string& path) {
      Image bare;
      Image image = picture(path, View::Board, 5.0f, turnedTo(yaw), &bare);
      seen.push_back({name, signatureOf(image, bare, 0, 0, image.width - 1, image.height - 1)});
      EXPECT_GT(seen.back().signature.covered, 200) << name << " is hardly drawn";
      pictures.push_back(std::move(image));
    };
    for (const HeroInfo& hero : HeroHelper::listHero())
      look(hero.id + " " + hero.name, ResourceLoader::pathHeroModel(hero.id));
    for (EnemyKind kind : EnemyModelAssets::KINDS)
      look(std::string(EnemyModelAssets::nameOf(kind)), EnemyModelAssets::path(kind, false));
    save(montage(pictures, 5, 2), yaw > 90 ? "board_views_front.png" : "board_views_back.png");
    for (size_t a = 0; a < seen.size(); ++a)
      for (size_t b = a + 1; b < seen.size(); ++b) {
        const float shape = overlap(seen[a].signature, seen[b].signature);
        const float colours = colourGap(seen[a].signature, seen[b].signature);
        EXPECT_LT(shape, kSameOutline)
            << seen[a].name << " and " << seen[b].name << " share an outline (yaw " << yaw << ")";
        EXPECT_GT(colours, kSameColours)
            << seen[a].name << " and " << seen[b].name << " share a colour scheme (yaw " << yaw << ")";
      }
  }
}

/// A fight between one hero model and one enemy model, frame by frame, at the game's camera angle.
class CastFight : public CastPortrait {
 protected:
  struct Stage {
    HeroModel* hero = nullptr;
    EnemyModel* enemy = nullptr;
    GameObject* enemyHolder = nullptr;
  };

  /// Puts hero `heroId` at the origin facing +z and `kind` `cells` cells ahead facing it, under the
  /// game's camera angle from closer in.
  Stage setUpFight(const std::string& heroId, EnemyKind kind, int cells, WeaponType weapon) {
    GameObject& light = world.createObject("Directional Light");
    light.transform().setEulerAngles({50, -30, 0});
    light.addComponent<engine::Light>();
    const Vec3 middle{0, 0, kCell * static_cast<float>(cells) * 0.5f};
    GameObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    const float near = 0.16f + 0.05f * static_cast<float>(cells);
    eye.transform().setPosition(middle + Vec3{6, kCameraHeight * near, -kCameraBack * near});
    eye.transform().lookAt(middle + Vec3{0, 1.5f, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.backgroundColor = kBackground;
    ground({-kCell, 0, -kCell}, 3, cells + 3);
    Stage s;
    GameObject& heroHolder = world.createObject("Hero");
    s.hero = world
                 .instantiate(*world.resources().load(ResourceLoader::pathHeroModel(heroId)),
                              &heroHolder.transform())
                 .getComponent<HeroModel>();
    s.hero->useWeapon(weapon);
    s.enemyHolder = &world.createObject("Enemy");
    s.enemyHolder->transform().setPosition({0, 0, kCell * static_cast<float>(cells)});
    s.enemyHolder->transform().setEulerAngles({0, 180, 0});
    auto& box = s.enemyHolder->addComponent<engine::BoxCollider>();
    box.setSize({4.5f, 4, 4.5f});
    box.setCenter({0, 2, 0});
    s.enemy = world
                  .instantiate(*world.resources().load(EnemyModelAssets::path(kind, false)),
                               &s.enemyHolder->transform())
                  .getComponent<EnemyModel>();
    world.stepFrames(1);
    return s;
  }

  /// The enemy dies as the game has it die: its death, then its removal with the death effect.
  void kill(Stage& s) {
    engine::Handle<GameObject> holder(s.enemyHolder);
    engine::World* w = &world;
    s.enemy->playAnimationDie([holder, w] {
      if (!holder) return;
      const Vec3 at = holder->transform().position();
      engine::destroy(*holder);
      w->instantiate(*w->resources().load(StagePrefabs::PATH_FX_ENEMY_DEATH), at, engine::Quat::identity());
    });
  }

  /// Frames at `times` (seconds from now), shrunk side by side into one picture.
  void film(const std::string& file, const std::vector<float>& times) {
    std::vector<Image> frames;
    float now = 0;
    for (float t : times) {
      if (t > now) world.stepSeconds(t - now);
      now = t;
      platform.render(world);
      frames.push_back(platform.readCanvas());
    }
    save(montage(frames, 4, 2), file);
  }
};

TEST_F(CastFight, PlayEffectFrames) {
  Stage s = setUpFight("h1", EnemyKind::Ghost, 1, WeaponType::Sword);
  engine::destroy(*s.enemyHolder);
  auto spawn = [&](std::string_view path, Vec3 at) {
    world.instantiate(*world.resources().load(path), at, engine::Quat::identity());
  };
  spawn(StagePrefabs::PATH_FX_COLLECT_STAR, {0, 7, 0});
  spawn(StagePrefabs::PATH_FX_ENEMY_DEATH, {0, 0, kCell});
  spawn(StagePrefabs::PATH_FX_FALLDOWN, {-kCell, 0, kCell * 0.5f});
  film("effects.png", {0.02f, 0.1f, 0.2f, 0.35f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f});
  EXPECT_EQ(world.find("FxCollectStar"), nullptr);
  EXPECT_EQ(world.find("FxEnemyDeath"), nullptr);
  EXPECT_EQ(world.find("FxFalldown"), nullptr);
}

TEST_F(CastFight, SwordFightFrames) {
  Stage s = setUpFight("h1", EnemyKind::Orc, 1, WeaponType::Sword);
  int blows = 0;
  s.hero->playAnimationAttackSword([&] {
    ++blows;
    kill(s);
  });
  film("fight_sword.png", {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.9f, 1.2f, 1.45f, 1.55f, 1.7f, 2.0f});
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(world.find("Enemy"), nullptr) << "the beaten orc is removed";
}

TEST_F(CastFight, SwordFightLostFrames) {
  Stage s = setUpFight("h5", EnemyKind::Mummy, 1, WeaponType::Sword);
  HeroModel* hero = s.hero;
  s.hero->playAnimationAttackSword(
      [&] { s.enemy->playAnimationHitBack([hero] { hero->playAnimationDie(nullptr); }); });
  film("fight_sword_lost.png", {0, 0.2f, 0.4f, 0.7f, 0.9f, 1.0f, 1.2f, 1.5f, 1.9f, 2.3f, 2.8f, 3.4f});
  EXPECT_EQ(hero->playingState(), "Die");
}

TEST_F(CastFight, MagicBoltFrames) {
  Stage s = setUpFight("h3", EnemyKind::Skeleton, 3, WeaponType::Bow);
  int hits = 0;
  s.hero->shootArrowToEnemy(
      *s.enemyHolder, {0, 0, 1},
      [&] {
        ++hits;
        kill(s);
      },
      nullptr);
  film("fight_magic.png", {0, 0.15f, 0.3f, 0.45f, 0.5f, 0.55f, 0.65f, 1.0f, 1.5f, 1.8f, 2.3f, 2.8f});
  EXPECT_EQ(hits, 1);
}

TEST_F(CastFight, BowFightLostFrames) {
  Stage s = setUpFight("h8", EnemyKind::Werewolf, 3, WeaponType::Bow);
  HeroModel* hero = s.hero;
  GameObject* holder = s.enemyHolder;
  EnemyModel* enemy = s.enemy;
  s.hero->shootArrowToEnemy(
      *s.enemyHolder, {0, 0, 1},
      [=] {
        enemy->playAnimationPanic([=] {
          // The charge: straight at the hero, halting in the cell in front of it.
          engine::tweens()
              .doMove(holder->transform(), {0, 0, kCell}, 2 * kCell / 60.0f)
              .setEase(engine::Ease::Linear)
              .onComplete([=] { enemy->playAnimationAttack([hero] { hero->playAnimationDie(nullptr); }); });
        });
      },
      nullptr);
  film("fight_bow_lost.png", {0, 0.2f, 0.36f, 0.45f, 0.6f, 0.9f, 1.2f, 1.35f, 1.5f, 1.7f, 2.2f, 2.9f});
  EXPECT_EQ(hero->playingState(), "Die");
}

}  // namespace
