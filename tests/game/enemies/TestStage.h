#pragma once
// A small hand-built stage for the enemy and lever tests: a world with the star row templates, an
// effect holder whose effects can be counted, a stage controller that keeps the live-enemy count,
// and builders for ground, walls, the hero and enemies laid out on 5-unit cells. Cell (col, row)
// has its centre at (5 col, 0, 5 row); rows grow toward +z.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Constant.h"
#include "cast/enemies/EnemyModel.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBoss.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/sound/SoundManager.h"
#include "stage/GameManager.h"
#include "stage/StageMap.h"
#include "stage/StagePrefabs.h"

namespace enemytest {

using engine::GameObject;
using engine::Vec3;

/// Centre of cell (col, row) on the walkable surface.
inline Vec3 cellAt(float col, float row) { return {5.0f * col, 0, 5.0f * row}; }

/// Yaws that face the four board directions.
inline constexpr float FACE_UP = 0, FACE_RIGHT = 90, FACE_DOWN = 180, FACE_LEFT = -90;

/// Model timings used by every test enemy.
inline constexpr float DIE_DELAY = 0.8f, HIT_BACK_DELAY = 0.5f, PANIC_DELAY = 0.4f, ATTACK_DELAY = 0.3f;

/// The stage index the test controller runs; its board is empty.
inline constexpr int TEST_STAGE = 102;

class TestStage {
 public:
  TestStage() {
    StagePrefabs::registerWith(world.resources());
    world.resources().registerBuilder("Levels/" + std::to_string(TEST_STAGE), [] {
      auto root = GameObject::createDetached("Empty board");
      root->addComponent<StageMap>().duration = 900;
      return root;
    });

    deathFx_ = GameObject::createDetached("FxEnemyDeath");
    fallFx_ = GameObject::createDetached("FxFalldown");
    GameObject& holderObject = world.createObject("PrefabHolder");
    holderObject.setActive(false);
    auto& holder = holderObject.addComponent<PrefabHolder>();
    holder.prefabFxEnemyDeath.reset(deathFx_.get());
    holder.prefabFxFalldown.reset(fallFx_.get());
    holderObject.setActive(true);

    GameObject& managerObject = world.createObject("GameManager");
    managerObject.setActive(false);
    auto& manager = managerObject.addComponent<GameManager>();
    manager.testLevel = true;
    manager.levelToTest = TEST_STAGE;
    manager.heroStarsToTest = 0;
    managerObject.setActive(true);
    manager_ = &manager;
  }

  engine::Mixer mixer;  // declared before the world: it outlives the world's audio sources
  engine::World world;

  /// The stage controller.
  GameManager& manager() const { return *manager_; }
  /// The live-enemy count.
  int liveEnemies() const { return manager_->numEnemies(); }

  /// A floor block whose top is the walkable surface.
  GameObject& ground(int col, int row) {
    GameObject& go = world.createObject("Ground " + std::to_string(col) + "," + std::to_string(row));
    go.transform().setPosition(cellAt(float(col), float(row)));
    box(go, {0, -1, 0}, {5, 2, 5});
    return go;
  }
  /// Floor on every cell of a column from `rowFrom` to `rowTo`.
  void groundColumn(int col, int rowFrom, int rowTo) {
    for (int row = rowFrom; row <= rowTo; ++row) ground(col, row);
  }
  /// A wall block filling a cell.
  GameObject& wallBlock(int col, int row) {
    GameObject& go = world.createObject("Wall " + std::to_string(col) + "," + std::to_string(row));
    go.setTag(std::string(Constant::TAG_WALL));
    go.transform().setPosition(cellAt(float(col), float(row)));
    box(go, {0, 2.5f, 0}, {5, 5, 5});
    return go;
  }
  /// A wall on the edge between cell (col, row) and (col, row + 1).
  GameObject& wallEdgeAbove(int col, int row) {
    GameObject& go = world.createObject("Wall edge above " + std::to_string(col) + "," + std::to_string(row));
    go.setTag(std::string(Constant::TAG_WALL));
    go.transform().setPosition(cellAt(float(col), float(row) + 0.5f));
    box(go, {0, 2.5f, 0}, {5, 5, 0.4f});
    return go;
  }
  /// A wall on the edge between cell (col, row) and (col + 1, row).
  GameObject& wallEdgeRight(int col, int row) {
    GameObject& go =
        world.createObject("Wall edge right of " + std::to_string(col) + "," + std::to_string(row));
    go.setTag(std::string(Constant::TAG_WALL));
    go.transform().setPosition(cellAt(float(col) + 0.5f, float(row)));
    box(go, {0, 2.5f, 0}, {0.4f, 5, 5});
    return go;
  }
  /// A stand-in for the hero: an object tagged "Player" with the hero's collider.
  GameObject& hero(int col, int row) { return heroAt(cellAt(float(col), float(row))); }
  /// The same at any point.
  GameObject& heroAt(Vec3 position) {
    GameObject& go = world.createObject("Hero");
    go.setTag(std::string(Constant::TAG_HERO));
    go.transform().setPosition(position);
    box(go, {0, 2, 0}, {4.5f, 4, 4.5f});
    return go;
  }
  /// An ordinary enemy on a cell centre, facing along `yaw`.
  Enemy& enemy(int col, int row, int level, float yaw = FACE_DOWN) {
    return makeEnemy<Enemy>(cellAt(float(col), float(row)), level, yaw, {4.5f, 4, 4.5f});
  }
  /// A boss on a cell corner, facing along `yaw`.
  EnemyBoss& boss(Vec3 corner, int level, float yaw) {
    return makeEnemy<EnemyBoss>(corner, level, yaw, {9.5f, 6, 9.5f});
  }

  /// Live copies of the enemy-death effect.
  int deathEffects() const { return countNamed(deathFx_->name()); }
  /// Live copies of the fall effect.
  int fallEffects() const { return countNamed(fallFx_->name()); }
  /// Positions of the live copies of the fall effect.
  std::vector<Vec3> fallEffectPositions() const {
    std::vector<Vec3> out;
    for (GameObject* go : world.allObjects())
      if (go->name() == fallFx_->name() && !go->isDestroyRequested())
        out.push_back(go->transform().position());
    return out;
  }

  /// Creates a sound service with one voice whose splash clip is a short tone; returns the voice.
  engine::AudioSource& soundServiceWithSplash() {
    GameObject& root = world.createObject("SoundManager");
    root.setActive(false);
    auto& service = root.addComponent<SoundManager>();
    auto& voice = root.createChild("Voice").addComponent<engine::AudioSource>();
    service.soundSources.emplace_back(&voice);
    std::vector<float> samples(4800, 0.25f);
    service.waterSplash = engine::AudioClip::fromFloats("splash", 48000, 1, samples);
    root.setActive(true);
    return voice;
  }

 private:
  static void box(GameObject& go, Vec3 centre, Vec3 size) {
    auto& c = go.addComponent<engine::BoxCollider>();
    c.setCenter(centre);
    c.setSize(size);
  }

  template <class T>
  T& makeEnemy(Vec3 position, int level, float yaw, Vec3 size) {
    GameObject& go = world.createObject("Enemy " + std::to_string(++enemies_));
    go.setTag(std::string(Constant::TAG_ENEMY));
    go.transform().setPosition(position);
    go.transform().setEulerAngles({0, yaw, 0});
    box(go, {0, size.y / 2, 0}, size);
    go.setActive(false);
    T& enemy = go.addComponent<T>();
    enemy.level = level;
    enemy.starOffset = {0, 7, 0};
    auto& model = go.createChild("Model").addComponent<EnemyModel>();
    model.animIdle = {"Idle", 1, 0};
    model.animDie = {"Die", 1, DIE_DELAY};
    model.animHitBack = {"HitBack", 1.5f, HIT_BACK_DELAY};
    model.animPanic = {"Panic", 1, PANIC_DELAY};
    model.animAttack = {"Attack", 2, ATTACK_DELAY};
    enemy.enemyModel.reset(&model);
    go.setActive(true);
    return enemy;
  }

  int countNamed(const std::string& name) const {
    int n = 0;
    for (GameObject* go : world.allObjects())
      if (go->name() == name && !go->isDestroyRequested()) ++n;
    return n;
  }

  std::unique_ptr<GameObject> deathFx_;
  std::unique_ptr<GameObject> fallFx_;
  GameManager* manager_ = nullptr;
  int enemies_ = 0;
};

/// What a charge ended in, from the hero's side of the callbacks.
struct ChargeOutcome {
  int heroStruck = 0;    // onHitBackHero(true)
  int stoppedShort = 0;  // onHitBackHero(false)
  int enemyKilled = 0;   // onDiedCallback()

  /// Callbacks that record into this outcome.
  std::function<void()> onDied() {
    return [this] { ++enemyKilled; };
  }
  std::function<void(bool)> onHitBack() {
    return [this](bool struck) { ++(struck ? heroStruck : stoppedShort); };
  }
  /// Total callbacks received.
  int total() const { return heroStruck + stoppedShort + enemyKilled; }
};

}  // namespace enemytest
