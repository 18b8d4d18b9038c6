#include "stage/StagePrefabs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/ParticleSystem.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/ObjectStarCounter.h"

namespace {

constexpr float kStarSize = 1.3f;

std::unique_ptr<engine::GameObject> buildStarCounter() {
  auto root = engine::GameObject::createDetached("ObjectStarCounter");
  engine::GameObject& container = root->createChild("starContainer");
  root->addComponent<ObjectStarCounter>().starContainer.reset(&container.transform());
  return root;
}

std::unique_ptr<engine::GameObject> buildStar() {
  auto star = engine::GameObject::createDetached("ObjectStar");
  auto& look = star->addComponent<engine::BillboardRenderer>();
  look.sprite.texture = engine::BuiltinTextures::star();
  look.color = engine::Color::hex(0xFFD23F);
  look.size = {kStarSize, kStarSize};
  look.sortingOrder = 10;
  return star;
}

/// A one-shot burst that removes its object once its particles have died out.
std::unique_ptr<engine::GameObject> buildBurst(const char* name, engine::ParticleSettings settings) {
  auto fx = engine::GameObject::createDetached(name);
  settings.playOnAwake = true;
  settings.destroyWhenDone = true;
  fx->addComponent<engine::ParticleSystem>().settings = settings;
  return fx;
}

std::unique_ptr<engine::GameObject> buildCollectStar() {
  engine::ParticleSettings s;
  s.burstCount = 24;
  s.lifetimeMin = 0.4f;
  s.lifetimeMax = 0.8f;
  s.speedMin = 3;
  s.speedMax = 7;
  s.spreadDegrees = 70;
  s.gravity = {0, -4, 0};
  s.startSize = 0.6f;
  s.startColor = engine::Color::hex(0xFFE066);
  s.endColor = engine::Color::hex(0xFFAA00, 0);
  s.sprite.texture = engine::BuiltinTextures::star();
  s.additive = true;
  return buildBurst("FxCollectStar", s);
}

std::unique_ptr<engine::GameObject> buildEnemyDeath() {
  engine::ParticleSettings s;
  s.burstCount = 30;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 1.0f;
  s.speedMin = 2;
  s.speedMax = 5;
  s.emitRadius = 1.2f;
  s.gravity = {0, 1.5f, 0};
  s.drag = 1.5f;
  s.startSize = 1.4f;
  s.endSize = 0.2f;
  s.startColor = engine::Color::hex(0x9B7FCF, 0.9f);
  s.endColor = engine::Color::hex(0x3C2F57, 0);
  return buildBurst("FxEnemyDeath", s);
}

std::unique_ptr<engine::GameObject> buildFalldown() {
  engine::ParticleSettings s;
  s.burstCount = 36;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 0.9f;
  s.speedMin = 5;
  s.speedMax = 10;
  s.spreadDegrees = 35;
  s.emitRadius = 1.5f;
  s.gravity = {0, -20, 0};
  s.startSize = 0.7f;
  s.endSize = 0.3f;
  s.startColor = engine::Color::hex(0xBFE9FF);
  s.endColor = engine::Color::hex(0x3FA7E0, 0);
  return buildBurst("FxFalldown", s);
}

}  // namespace

void StagePrefabs::registerWith(engine::Resources& resources) {
  resources.registerBuilder(std::string(ResourceLoader::PATH_OBJECT_STAR_COUNTER), buildStarCounter);
  resources.registerBuilder(std::string(ResourceLoader::PATH_OBJECT_STAR), buildStar);
  resources.registerBuilder(std::string(PATH_FX_COLLECT_STAR), buildCollectStar);
  resources.registerBuilder(std::string(PATH_FX_ENEMY_DEATH), buildEnemyDeath);
  resources.registerBuilder(std::string(PATH_FX_FALLDOWN), buildFalldown);
}
