#include "cast/heroes/HeroProjectiles.h"

#include <memory>

#include "cast/ModelParts.h"
#include "cast/effects/EffectLifetime.h"
#include "cast/effects/RippleRing.h"
#include "cast/effects/TrailEmitter.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/MagicProjectileScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::PrimitiveType;
using engine::Vec3;
using Style = HeroProjectiles::MagicStyle;

void trigger(GameObject& go, Vec3 size) {
  auto& collider = go.addComponent<engine::BoxCollider>();
  collider.setSize(size);
  collider.setTrigger(true);
}

engine::ParticleSystem& particles(GameObject& go, const ParticleSettings& settings) {
  auto& system = go.addComponent<engine::ParticleSystem>();
  system.settings = settings;
  return system;
}

std::unique_ptr<GameObject> buildArrow(const std::string& name, const HeroProjectiles::ArrowStyle& s) {
  auto root = GameObject::createDetached("Arrow " + name);
  const float half = s.length * 0.5f;
  // Forward is +z, the point ahead.
  ModelParts::part(*root, "Shaft", PrimitiveType::Box, s.shaft, {0, 0, 0},
                   {s.thickness, s.thickness, s.length});
  ModelParts::part(*root, "Tip", PrimitiveType::Cone, s.tip, {0, 0, half + 0.2f},
                   {s.thickness * 3, 0.45f, s.thickness * 3}, {90, 0, 0});
  ModelParts::part(*root, "FletchingA", PrimitiveType::Box, s.fletching, {0, 0, -half + 0.3f},
                   {0.45f, 0.04f, 0.55f});
  ModelParts::part(*root, "FletchingB", PrimitiveType::Box, s.fletching, {0, 0, -half + 0.3f},
                   {0.04f, 0.45f, 0.55f});
  trigger(*root, {0.6f, 0.6f, s.length + 0.5f});
  root->addComponent<Arrow>();
  return root;
}

std::unique_ptr<GameObject> buildFlight(const Style& s) {
  auto root = GameObject::createDetached("MagicFlight");
  ParticleSettings glow;
  glow.burstCount = 6;
  glow.rate = 50;
  glow.duration = 1;
  glow.loop = true;
  glow.lifetimeMin = 0.15f;
  glow.lifetimeMax = 0.3f;
  glow.speedMin = 0.2f;
  glow.speedMax = 1.5f;
  glow.gravity = {};
  glow.startSize = 1.9f;
  glow.endSize = 0.4f;
  glow.startColor = s.glow.withAlpha(0.9f);
  glow.endColor = s.glow.withAlpha(0);
  glow.additive = true;
  glow.playOnAwake = true;
  particles(*root, glow);

  // Left behind in the world as the bolt flies; the strike lets it go and it fades where it lies.
  GameObject& trail = root->createChild(std::string(HeroProjectiles::TRAIL));
  ParticleSettings t;
  t.burstCount = 0;
  t.rate = 120;
  t.duration = 1;
  t.loop = true;
  t.lifetimeMin = 0.35f;
  t.lifetimeMax = 0.6f;
  t.speedMin = 0;
  t.speedMax = 0.6f;
  t.gravity = {0, 0.8f, 0};
  t.startSize = 0.9f;
  t.endSize = 0.05f;
  // Blended rather than added, so the trail keeps its colour over a bright board.
  t.startColor = s.glow.withAlpha(0.9f);
  t.endColor = s.spark.withAlpha(0);
  t.additive = false;
  particles(trail, t);
  trail.addComponent<TrailEmitter>();
  return root;
}

std::unique_ptr<GameObject> buildMuzzle(const Style& s) {
  auto root = GameObject::createDetached("MagicMuzzle");
  ParticleSettings flash;
  flash.burstCount = 1;
  flash.lifetimeMin = flash.lifetimeMax = 0.18f;
  flash.speedMin = flash.speedMax = 0;
  flash.gravity = {};
  flash.startSize = 3.4f;
  flash.endSize = 0.5f;
  flash.startColor = s.core;
  flash.endColor = s.glow.withAlpha(0);
  flash.additive = true;
  particles(*root, flash);
  root->addComponent<EffectLifetime>().lifetime = 0.5f;
  GameObject& sparks = root->createChild("Sparks");
  ParticleSettings k;
  k.burstCount = 22;
  k.lifetimeMin = 0.2f;
  k.lifetimeMax = 0.45f;
  k.speedMin = 5;
  k.speedMax = 11;
  k.direction = {0, 0, 1};
  k.spreadDegrees = 45;
  k.gravity = {};
  k.drag = 3;
  k.startSize = 0.5f;
  k.endSize = 0;
  k.startColor = s.spark;
  k.endColor = s.glow.withAlpha(0);
  k.additive = true;
  particles(sparks, k);
  return root;
}

std::unique_ptr<GameObject> buildImpact(const Style& s) {
  auto root = GameObject::createDetached("MagicImpact");
  root->addComponent<EffectLifetime>().lifetime = 1.2f;
  ParticleSettings flash;
  flash.burstCount = 1;
  flash.lifetimeMin = flash.lifetimeMax = 0.25f;
  flash.speedMin = flash.speedMax = 0;
  flash.gravity = {};
  flash.startSize = 5.0f;
  flash.endSize = 1.0f;
  flash.startColor = s.core;
  flash.endColor = s.glow.withAlpha(0);
  flash.additive = true;
  particles(root->createChild("Flash"), flash);
  ParticleSettings burst;
  burst.burstCount = 40;
  burst.lifetimeMin = 0.3f;
  burst.lifetimeMax = 0.8f;
  burst.speedMin = 6;
  burst.speedMax = 14;
  burst.gravity = {0, -6, 0};
  burst.drag = 2.5f;
  burst.startSize = 0.6f;
  burst.endSize = 0;
  burst.startColor = s.spark;
  burst.endColor = s.glow.withAlpha(0);
  burst.additive = true;
  particles(root->createChild("Burst"), burst);
  GameObject& ring = ModelParts::glow(*root, "Ring", PrimitiveType::Cylinder, s.glow.withAlpha(0), {0, 0, 0},
                                      {0.5f, 0.05f, 0.5f});
  auto& ripple = ring.addComponent<RippleRing>();
  ripple.duration = 0.45f;
  ripple.startSize = 1;
  ripple.endSize = 7;
  ripple.startAlpha = 0.7f;
  return root;
}

std::unique_ptr<GameObject> buildMagic(engine::Resources& resources, const std::string& name,
                                       const Style& s) {
  auto root = GameObject::createDetached("Magic " + name);
  ModelParts::glow(*root, "Core", PrimitiveType::Sphere, s.core, {0, 0, 0}, Vec3::one() * 0.7f);
  ModelParts::glow(*root, "Halo", PrimitiveType::Sphere, s.glow.withAlpha(0.45f), {0, 0, 0},
                   Vec3::one() * 1.25f);
  trigger(*root, {1.0f, 1.0f, 1.4f});
  auto& bolt = root->addComponent<MagicProjectileScript>();
  const GameObject* flight = resources.load(HeroProjectiles::magicEffectPath(name, "Flight"));
  bolt.projectileParticle.reset(flight);
  bolt.muzzleParticle.reset(resources.load(HeroProjectiles::magicEffectPath(name, "Muzzle")));
  bolt.impactParticle.reset(resources.load(HeroProjectiles::magicEffectPath(name, "Impact")));
  if (flight)
    if (const engine::Transform* trail = flight->transform().find(HeroProjectiles::TRAIL))
      bolt.trailParticles.emplace_back(&trail->gameObject());
  bolt.impactNormal = Vec3::up();
  return root;
}

}  // namespace

std::string HeroProjectiles::path(std::string_view name) { return "Heroes/Projectiles/" + std::string(name); }

std::string HeroProjectiles::magicEffectPath(std::string_view name, std::string_view part) {
  return "Effects/Magic/" + std::string(name) + "/" + std::string(part);
}

void HeroProjectiles::registerArrow(engine::Resources& resources, const std::string& name,
                                    const ArrowStyle& style) {
  resources.registerBuilder(path(name), [name, style] { return buildArrow(name, style); });
}

void HeroProjectiles::registerMagic(engine::Resources& resources, const std::string& name,
                                    const MagicStyle& style) {
  resources.registerBuilder(magicEffectPath(name, "Flight"), [style] { return buildFlight(style); });
  resources.registerBuilder(magicEffectPath(name, "Muzzle"), [style] { return buildMuzzle(style); });
  resources.registerBuilder(magicEffectPath(name, "Impact"), [style] { return buildImpact(style); });
  resources.registerBuilder(path(name),
                            [&resources, name, style] { return buildMagic(resources, name, style); });
}
