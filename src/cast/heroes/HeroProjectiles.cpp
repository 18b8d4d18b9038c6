/*
 * Builds projectile templates out of primitive shapes and particle settings, and registers their
 * builders by resource path. An arrow is complete in itself, while a magic bolt refers to three
 * effects registered under paths of their own, which its builder loads through the same Resources.
 * The builders work on detached objects and return ownership of them. Path strings and the trail's
 * name link the pieces together, so the registering and the loading side must spell them alike.
 */
#include "cast/heroes/HeroProjectiles.h"

#include <memory>

#include "cast/ModelParts.h"
#include "cast/effects/EffectLifetime.h"
#include "cast/effects/EffectShapes.h"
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

using engine::GameObject;
using engine::ParticleSettings;
using engine::PrimitiveType;
using engine::Vec3;
using Shapes = EffectShapes;
using Style = HeroProjectiles::MagicStyle;

void trigger(GameObject& go, Vec3 size) {
  auto& collider = go.addComponent<engine::BoxCollider>();
  collider.setSize(size);
  collider.setTrigger(true);
}

std::unique_ptr<GameObject> buildArrow(const std::string& name, const HeroProjectiles::ArrowStyle& s) {
  auto root = GameObject::createDetached("Arrow " + name);
  // The shaft is centred on the root, so its ends lie at plus and minus half. With a length of 4,
  // half is 2: the tip sits at z 2.2, the fletchings at z -1.7, and the trigger is 4.5 long.
  const float half = s.length * 0.5f;
  // Forward is +z, the point ahead.
  ModelParts::part(*root, "Shaft", PrimitiveType::Box, s.shaft, {0, 0, 0},
                   {s.thickness, s.thickness, s.length});
  // The cone's height runs along y, so a quarter turn about x lays it along the flight direction.
  ModelParts::part(*root, "Tip", PrimitiveType::Cone, s.tip, {0, 0, half + 0.2f},
                   {s.thickness * 3, 0.45f, s.thickness * 3}, {90, 0, 0});
  // Two thin plates at the same spot, one wide in x and one tall in y, form a cross when seen from
  // behind.
  ModelParts::part(*root, "FletchingA", PrimitiveType::Box, s.fletching, {0, 0, -half + 0.3f},
                   {0.45f, 0.04f, 0.55f});
  ModelParts::part(*root, "FletchingB", PrimitiveType::Box, s.fletching, {0, 0, -half + 0.3f},
                   {0.04f, 0.45f, 0.55f});
  trigger(*root, {0.6f, 0.6f, s.length + 0.5f});
  root->addComponent<Arrow>();
  return root;
}

// Gets no EffectLifetime, unlike the muzzle and impact effects: both of its systems loop, so
// whoever carries the flight effect has to end it.
std::unique_ptr<GameObject> buildFlight(const Style& s) {
  auto root = GameObject::createDetached("MagicFlight");
  ParticleSettings glow = Shapes::burst(6, {0.15f, 0.3f}, {0.2f, 1.5f}, {1.9f, 0.4f}, s.glow.withAlpha(0.9f),
                                        s.glow.withAlpha(0));
  // Rate and loop turn the burst settings into a steady stream that lasts as long as the flight,
  // however long that is.
  glow.rate = 50;
  glow.duration = 1;
  glow.loop = true;
  glow.gravity = {};
  glow.additive = true;
  glow.playOnAwake = true;
  Shapes::particles(*root, glow);

  // Left behind in the world as the bolt flies; the strike lets it go and it fades where it lies.
  // Blended rather than added, so the trail keeps its colour over a bright board.
  ParticleSettings t =
      Shapes::burst(0, {0.35f, 0.6f}, {0, 0.6f}, {0.9f, 0.05f}, s.glow.withAlpha(0.9f), s.spark.withAlpha(0));
  t.rate = 120;
  t.duration = 1;
  t.loop = true;
  // The slight upward pull lets the trail drift up after the bolt has passed.
  t.gravity = {0, 0.8f, 0};
  t.additive = false;
  // The trail is a child of its own rather than part of the root's glow, so that it can be
  // detached at the strike while the glow stays with the bolt. buildMagic finds it by this name.
  Shapes::particles(*root, std::string(HeroProjectiles::TRAIL), {}, t)
      .gameObject()
      .addComponent<TrailEmitter>();
  return root;
}

std::unique_ptr<GameObject> buildMuzzle(const Style& s) {
  auto root = GameObject::createDetached("MagicMuzzle");
  Shapes::particles(*root, Shapes::flash(s.core, s.glow.withAlpha(0), {3.4f, 0.5f}, 0.18f));
  root->addComponent<EffectLifetime>().lifetime = 0.5f;
  ParticleSettings k = Shapes::burst(22, {0.2f, 0.45f}, {5, 11}, {0.5f, 0}, s.spark, s.glow.withAlpha(0));
  // Sparks fly along local +z, which is the bolt's heading because the script creates the muzzle
  // effect with the bolt's rotation.
  k.direction = {0, 0, 1};
  k.spreadDegrees = 45;
  k.gravity = {};
  k.drag = 3;
  k.additive = true;
  Shapes::particles(*root, "Sparks", {}, k);
  return root;
}

std::unique_ptr<GameObject> buildImpact(const Style& s) {
  auto root = GameObject::createDetached("MagicImpact");
  // The lifetime has to outlast the slowest part of the effect; the ring's ripple, for one, takes
  // 0.45 seconds.
  root->addComponent<EffectLifetime>().lifetime = 1.2f;
  Shapes::particles(*root, "Flash", {}, Shapes::flash(s.core, s.glow.withAlpha(0), {5.0f, 1.0f}, 0.25f));
  ParticleSettings burst = Shapes::burst(40, {0.3f, 0.8f}, {6, 14}, {0.6f, 0}, s.spark, s.glow.withAlpha(0));
  burst.gravity = {0, -6, 0};
  burst.drag = 2.5f;
  burst.additive = true;
  Shapes::particles(*root, "Burst", {}, burst);
  // The ring starts fully transparent and gets its visible alpha, 0.7 at first, from the ripple.
  // It is a flat disc across the y axis, so turning the effect's up axis onto the impact normal
  // lays it against the surface struck.
  GameObject& ring = ModelParts::glow(*root, "Ring", PrimitiveType::Cylinder, s.glow.withAlpha(0), {0, 0, 0},
                                      {0.5f, 0.05f, 0.5f});
  Shapes::ripple(ring, {.duration = 0.45f, .startSize = 1, .endSize = 7, .startAlpha = 0.7f});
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
  // The part names here must match those in registerMagic, and the three effects must be
  // registered by the time this builder runs.
  const GameObject* flight = resources.load(HeroProjectiles::magicEffectPath(name, "Flight"));
  bolt.projectileParticle.reset(flight);
  bolt.muzzleParticle.reset(resources.load(HeroProjectiles::magicEffectPath(name, "Muzzle")));
  bolt.impactParticle.reset(resources.load(HeroProjectiles::magicEffectPath(name, "Impact")));
  // This handle points at the trail inside the template, not at a live copy; the script uses its
  // name to find the copy. Without a flight effect or a trail child the list stays empty and no
  // trail is detached by name.
  if (flight)
    if (const engine::Transform* trail = flight->transform().find(HeroProjectiles::TRAIL))
      bolt.trailParticles.emplace_back(&trail->gameObject());
  bolt.impactNormal = Vec3::up();
  return root;
}

}  // namespace

// path("h1") gives the same text that HeroModelAssets::PATH_ARROW_H1 spells out, so the two must
// change together.
std::string HeroProjectiles::path(std::string_view name) { return "Heroes/Projectiles/" + std::string(name); }

std::string HeroProjectiles::magicEffectPath(std::string_view name, std::string_view part) {
  return "Effects/Magic/" + std::string(name) + "/" + std::string(part);
}

void HeroProjectiles::registerArrow(engine::Resources& resources, const std::string& name,
                                    const ArrowStyle& style) {
  // Name and style are captured by value, so the builder does not depend on the caller's arguments
  // still existing when it runs.
  resources.registerBuilder(path(name), [name, style] { return buildArrow(name, style); });
}

void HeroProjectiles::registerMagic(engine::Resources& resources, const std::string& name,
                                    const MagicStyle& style) {
  resources.registerBuilder(magicEffectPath(name, "Flight"), [style] { return buildFlight(style); });
  resources.registerBuilder(magicEffectPath(name, "Muzzle"), [style] { return buildMuzzle(style); });
  resources.registerBuilder(magicEffectPath(name, "Impact"), [style] { return buildImpact(style); });
  // Resources is captured by reference because the builder loads the effects from it, so it must
  // outlive this builder.
  resources.registerBuilder(path(name),
                            [&resources, name, style] { return buildMagic(resources, name, style); });
}
