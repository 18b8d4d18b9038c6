#include "stage/StagePrefabs.h"

#include <memory>
#include <string>

#include "cast/effects/EffectAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/BuiltinTextures.h"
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

}  // namespace

void StagePrefabs::registerWith(engine::Resources& resources) {
  resources.registerBuilder(std::string(ResourceLoader::PATH_OBJECT_STAR_COUNTER), buildStarCounter);
  resources.registerBuilder(std::string(ResourceLoader::PATH_OBJECT_STAR), buildStar);
  // The play effects (collect star, enemy death, fall) are made with the cast's other effects.
  EffectAssets::registerWith(resources);
}
