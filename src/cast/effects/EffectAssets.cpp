#include "cast/effects/EffectAssets.h"

#include <memory>
#include <string>

#include "cast/ModelParts.h"
#include "cast/effects/EffectLifetime.h"
#include "cast/effects/RippleRing.h"
#include "engine/core/GameObject.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::PrimitiveType;
using engine::Vec3;

std::unique_ptr<GameObject> effectRoot(const char* name, float lifetime) {
  auto root = GameObject::createDetached(name);
  root->addComponent<EffectLifetime>().lifetime = lifetime;
  return root;
}

void particles(GameObject& parent, const char* name, Vec3 at, const ParticleSettings& settings) {
  GameObject& go = parent.createChild(name);
  go.transform().setLocalPosition(at);
  go.addComponent<engine::ParticleSystem>().settings = settings;
}

void ring(GameObject& parent, const char* name, Vec3 at, Color color, float delay, float duration, float from,
          float to, float alpha) {
  // Starts invisible: the ring shows itself once it begins to spread.
  GameObject& go =
      ModelParts::glow(parent, name, PrimitiveType::Cylinder, color.withAlpha(0), at, {from, 0.05f, from});
  auto& r = go.addComponent<RippleRing>();
  r.delay = delay;
  r.duration = duration;
  r.startSize = from;
  r.endSize = to;
  r.startAlpha = alpha;
}

/// A single large soft glow that flares and shrinks.
ParticleSettings flare(Color color, float size, float life) {
  ParticleSettings s;
  s.burstCount = 1;
  s.lifetimeMin = s.lifetimeMax = life;
  s.speedMin = s.speedMax = 0;
  s.gravity = {};
  s.startSize = size;
  s.endSize = size * 0.3f;
  s.startColor = color;
  s.endColor = color.withAlpha(0);
  s.additive = true;
  return s;
}

std::unique_ptr<GameObject> buildCollectStar() {
  auto root = effectRoot("FxCollectStar", EffectAssets::COLLECT_STAR_LIFETIME);
  ParticleSettings stars;
  stars.burstCount = 16;
  stars.lifetimeMin = 0.5f;
  stars.lifetimeMax = 0.9f;
  stars.speedMin = 4;
  stars.speedMax = 8;
  stars.spreadDegrees = 75;
  stars.gravity = {0, -7, 0};
  stars.drag = 1;
  stars.startSize = 0.9f;
  stars.endSize = 0.3f;
  stars.startColor = Color::hex(0xFFE566);
  stars.endColor = Color::hex(0xFFA000, 0);
  stars.sprite.texture = engine::BuiltinTextures::star();
  particles(*root, "Stars", {}, stars);
  ParticleSettings sparkle;
  sparkle.burstCount = 24;
  sparkle.lifetimeMin = 0.25f;
  sparkle.lifetimeMax = 0.55f;
  sparkle.speedMin = 2;
  sparkle.speedMax = 6;
  sparkle.gravity = {};
  sparkle.drag = 2;
  sparkle.startSize = 0.35f;
  sparkle.endSize = 0;
  sparkle.startColor = Color::hex(0xFFFDE7);
  sparkle.endColor = Color::hex(0xFFD54F, 0);
  sparkle.additive = true;
  particles(*root, "Sparkle", {}, sparkle);
  particles(*root, "Glow", {}, flare(Color::hex(0xFFE082, 0.9f), 3.6f, 0.3f));
  ring(*root, "Ring", {}, Color::hex(0xFFD54F), 0, 0.45f, 0.6f, 4.5f, 0.8f);
  return root;
}

std::unique_ptr<GameObject> buildEnemyDeath() {
  auto root = effectRoot("FxEnemyDeath", EffectAssets::ENEMY_DEATH_LIFETIME);
  ParticleSettings smoke;
  smoke.burstCount = 16;
  smoke.lifetimeMin = 0.7f;
  smoke.lifetimeMax = 1.3f;
  smoke.speedMin = 1.5f;
  smoke.speedMax = 4;
  smoke.emitRadius = 1.3f;
  smoke.gravity = {0, 2.5f, 0};
  smoke.drag = 2;
  smoke.startSize = 1.8f;
  smoke.endSize = 3.2f;
  smoke.startColor = Color::hex(0x8E7CC3, 0.85f);
  smoke.endColor = Color::hex(0x3C2F57, 0);
  particles(*root, "Smoke", {0, 1.5f, 0}, smoke);
  ParticleSettings sparks;
  sparks.burstCount = 26;
  sparks.lifetimeMin = 0.3f;
  sparks.lifetimeMax = 0.7f;
  sparks.speedMin = 7;
  sparks.speedMax = 13;
  sparks.gravity = {0, -10, 0};
  sparks.drag = 2.5f;
  sparks.startSize = 0.45f;
  sparks.endSize = 0;
  sparks.startColor = Color::hex(0xFFF3C4);
  sparks.endColor = Color::hex(0xB388FF, 0);
  sparks.additive = true;
  particles(*root, "Sparks", {0, 1.8f, 0}, sparks);
  // A few wisps rise slowly after the puff, the last of the monster leaving.
  ParticleSettings wisps;
  wisps.burstCount = 6;
  wisps.lifetimeMin = 0.9f;
  wisps.lifetimeMax = 1.4f;
  wisps.speedMin = 2;
  wisps.speedMax = 3.5f;
  wisps.spreadDegrees = 25;
  wisps.emitRadius = 1;
  wisps.gravity = {0, 1, 0};
  wisps.startSize = 0.7f;
  wisps.endSize = 0.1f;
  wisps.startColor = Color::hex(0xE1D5FF, 0.9f);
  wisps.endColor = Color::hex(0x9575CD, 0);
  wisps.additive = true;
  particles(*root, "Wisps", {0, 2, 0}, wisps);
  particles(*root, "Flash", {0, 2, 0}, flare(Color::hex(0xFFFFFF, 0.95f), 6, 0.22f));
  ring(*root, "Ring", {0, 0.15f, 0}, Color::hex(0xB39DDB), 0, 0.5f, 1, 7, 0.7f);
  return root;
}

std::unique_ptr<GameObject> buildFalldown() {
  auto root = effectRoot("FxFalldown", EffectAssets::FALLDOWN_LIFETIME);
  ParticleSettings column;
  column.burstCount = 46;
  column.lifetimeMin = 0.6f;
  column.lifetimeMax = 1.0f;
  column.speedMin = 9;
  column.speedMax = 16;
  column.spreadDegrees = 22;
  column.emitRadius = 1.2f;
  column.gravity = {0, -32, 0};
  column.startSize = 0.95f;
  column.endSize = 0.45f;
  column.startColor = Color::hex(0xE3F6FF);
  column.endColor = Color::hex(0x4FC3F7, 0);
  particles(*root, "Column", {0, -1, 0}, column);
  ParticleSettings spray;
  spray.burstCount = 30;
  spray.lifetimeMin = 0.4f;
  spray.lifetimeMax = 0.8f;
  spray.speedMin = 4;
  spray.speedMax = 9;
  spray.spreadDegrees = 80;
  spray.emitRadius = 1.5f;
  spray.gravity = {0, -20, 0};
  spray.startSize = 0.65f;
  spray.endSize = 0.25f;
  spray.startColor = Color::hex(0xB3E5FC);
  spray.endColor = Color::hex(0x29B6F6, 0);
  particles(*root, "Spray", {0, -1, 0}, spray);
  ParticleSettings foam;
  foam.burstCount = 10;
  foam.lifetimeMin = 0.6f;
  foam.lifetimeMax = 1.1f;
  foam.speedMin = 1;
  foam.speedMax = 2.5f;
  foam.spreadDegrees = 90;
  foam.emitRadius = 1.2f;
  foam.gravity = {};
  foam.drag = 2;
  foam.startSize = 1.3f;
  foam.endSize = 2.0f;
  foam.startColor = Color::hex(0xFFFFFF, 0.8f);
  foam.endColor = Color::hex(0xE1F5FE, 0);
  particles(*root, "Foam", {0, -0.9f, 0}, foam);
  ring(*root, "Ripple", {0, -0.9f, 0}, Color::hex(0xE1F5FE), 0, 0.9f, 1.5f, 8, 0.75f);
  ring(*root, "Ripple2", {0, -0.9f, 0}, Color::hex(0xE1F5FE), 0.25f, 0.9f, 1, 6, 0.55f);
  return root;
}

}  // namespace

void EffectAssets::registerWith(engine::Resources& resources) {
  resources.registerBuilder(std::string(PATH_FX_COLLECT_STAR), buildCollectStar);
  resources.registerBuilder(std::string(PATH_FX_ENEMY_DEATH), buildEnemyDeath);
  resources.registerBuilder(std::string(PATH_FX_FALLDOWN), buildFalldown);
}
