#include "stage/StagePrefabs.h"

#include <memory>
#include <string>

#include "cast/effects/EffectAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/WorldText.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/ObjectStarCounter.h"

namespace {

constexpr float kStarSize = 1.3f;
constexpr float kRimScale = 1.4f;  // the dark rim behind a star, as a share of the star
// The whole row is drawn at this scale: a row of three stars then takes about three quarters of a
// cell, so two rows on neighbouring cells keep a gap of about a star between them and never read as
// one longer row.
constexpr float kRowScale = 0.8f;

void addRim(engine::GameObject& star, float size);

// The compact form: one star and the count beside it, about as wide as three icons, so that
// neighbours' rows never meet.
engine::GameObject& buildCompactRow(engine::GameObject& root, ObjectStarCounter& counter) {
  engine::GameObject& compact = root.createChild("compact");
  engine::GameObject& star = compact.createChild("star");
  star.transform().setLocalPosition({-0.85f, 0, 0});
  auto& look = star.addComponent<engine::BillboardRenderer>();
  look.sprite.texture = engine::BuiltinTextures::star();
  look.color = engine::Color::hex(0xFFD23F);
  look.size = {kStarSize * 1.25f, kStarSize * 1.25f};
  look.sortingOrder = 10;
  addRim(star, kStarSize * 1.25f);
  engine::GameObject& count = compact.createChild("count");
  count.transform().setLocalPosition({0.75f, 0, 0});
  auto& text = count.addComponent<engine::WorldText>();
  text.faceCamera = true;
  text.style.size = 1.45f;
  text.style.bold = true;
  text.style.color = engine::Color::hex(0xFFF3C4);
  text.style.outlineColor = engine::Color::hex(0x3A2A10);
  text.style.outlineWidth = 0.16f;
  text.style.hAlign = engine::HAlign::Left;
  text.box = {-0.4f, -0.9f, 3.0f, 1.8f};
  text.sortingOrder = 11;
  counter.compactCount.reset(&text);
  compact.setActive(false);
  return compact;
}

std::unique_ptr<engine::GameObject> buildStarCounter() {
  auto root = engine::GameObject::createDetached("ObjectStarCounter");
  engine::GameObject& container = root->createChild("starContainer");
  auto& counter = root->addComponent<ObjectStarCounter>();
  counter.starContainer.reset(&container.transform());
  counter.compactRow.reset(&buildCompactRow(*root, counter));
  root->transform().setLocalScale({kRowScale, kRowScale, kRowScale});
  return root;
}

// A dark star a little larger than the star in front of it: the rim that lets a yellow star read
// over pale ground and over the piece behind it.
void addRim(engine::GameObject& star, float size) {
  engine::GameObject& rim = star.createChild("rim");
  auto& look = rim.addComponent<engine::BillboardRenderer>();
  look.sprite.texture = engine::BuiltinTextures::star();
  look.color = engine::Color::hex(0x3A2A10);
  look.size = {size * kRimScale, size * kRimScale};
  look.sortingOrder = 9;
}

std::unique_ptr<engine::GameObject> buildStar() {
  auto star = engine::GameObject::createDetached("ObjectStar");
  auto& look = star->addComponent<engine::BillboardRenderer>();
  look.sprite.texture = engine::BuiltinTextures::star();
  look.color = engine::Color::hex(0xFFD23F);
  look.size = {kStarSize, kStarSize};
  look.sortingOrder = 10;
  addRim(*star, kStarSize);
  return star;
}

}  // namespace

void StagePrefabs::registerWith(engine::Resources& resources) {
  resources.registerBuilder(std::string(ResourceLoader::PATH_OBJECT_STAR_COUNTER), buildStarCounter);
  resources.registerBuilder(std::string(ResourceLoader::PATH_OBJECT_STAR), buildStar);
  // The play effects (collect star, enemy death, fall) are made with the cast's other effects.
  EffectAssets::registerWith(resources);
}
