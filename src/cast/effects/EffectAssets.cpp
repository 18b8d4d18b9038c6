/*
 * Builds three short visual effects out of particle bursts, soft flashes and spreading rings. Each
 * builder starts with `effectRoot`, hangs its layers below that root through EffectShapes, and
 * returns the detached tree to the caller, who owns it. A layer's settings start from a general
 * burst and are adjusted before they are handed over. `registerWith` ties each builder to a
 * resource path, so effects are requested by path like other resources.
 */
#include "cast/effects/EffectAssets.h"

#include <memory>
#include <string>

#include "cast/ModelParts.h"
#include "cast/effects/EffectLifetime.h"
#include "cast/effects/EffectShapes.h"
#include "engine/core/GameObject.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::PrimitiveType;
using engine::Vec3;
using Shapes = EffectShapes;

// The lifetime sits on the root, so one component covers all the layers below it.
std::unique_ptr<GameObject> effectRoot(const char* name, float lifetime) {
  auto root = GameObject::createDetached(name);
  root->addComponent<EffectLifetime>().lifetime = lifetime;
  return root;
}

// Makes a flat disc: a cylinder with a height scale of 0.05, as wide as the ripple's starting
// size. The alpha of `color` is replaced by 0, so the opacity wanted has to be given as the
// ripple's `startAlpha`.
void ring(GameObject& parent, const char* name, Vec3 at, Color color, const Shapes::Ripple& ripple) {
  // Starts invisible: the ring shows itself once it begins to spread.
  GameObject& go = ModelParts::glow(parent, name, PrimitiveType::Cylinder, color.withAlpha(0), at,
                                    {ripple.startSize, 0.05f, ripple.startSize});
  Shapes::ripple(go, ripple);
}

/// A single large soft glow that flares and shrinks.
ParticleSettings flare(Color color, float size, float life) {
  // Fades to alpha 0 while shrinking to 30% of its size; the 3.6 glow of the star effect ends at
  // 1.08.
  return Shapes::flash(color, color.withAlpha(0), {size, size * 0.3f}, life);
}

std::unique_ptr<GameObject> buildCollectStar() {
  auto root = effectRoot("FxCollectStar", EffectAssets::COLLECT_STAR_LIFETIME);
  ParticleSettings stars =
      Shapes::burst(16, {0.5f, 0.9f}, {4, 8}, {0.9f, 0.3f}, Color::hex(0xFFE566), Color::hex(0xFFA000, 0));
  stars.spreadDegrees = 75;
  stars.gravity = {0, -7, 0};
  stars.drag = 1;
  stars.sprite.texture = engine::BuiltinTextures::star();
  Shapes::particles(*root, "Stars", {}, stars);
  ParticleSettings sparkle =
      Shapes::burst(24, {0.25f, 0.55f}, {2, 6}, {0.35f, 0}, Color::hex(0xFFFDE7), Color::hex(0xFFD54F, 0));
  // Cleared outright, so the sparkle floats whatever pull the burst settings came with.
  sparkle.gravity = {};
  sparkle.drag = 2;
  sparkle.additive = true;
  Shapes::particles(*root, "Sparkle", {}, sparkle);
  Shapes::particles(*root, "Glow", {}, flare(Color::hex(0xFFE082, 0.9f), 3.6f, 0.3f));
  ring(*root, "Ring", {}, Color::hex(0xFFD54F),
       {.duration = 0.45f, .startSize = 0.6f, .endSize = 4.5f, .startAlpha = 0.8f});
  return root;
}

std::unique_ptr<GameObject> buildEnemyDeath() {
  auto root = effectRoot("FxEnemyDeath", EffectAssets::ENEMY_DEATH_LIFETIME);
  ParticleSettings smoke = Shapes::burst(16, {0.7f, 1.3f}, {1.5f, 4}, {1.8f, 3.2f},
                                         Color::hex(0x8E7CC3, 0.85f), Color::hex(0x3C2F57, 0));
  smoke.emitRadius = 1.3f;
  // The upward pull makes the smoke climb, while the sparks below get a downward one and drop.
  smoke.gravity = {0, 2.5f, 0};
  smoke.drag = 2;
  Shapes::particles(*root, "Smoke", {0, 1.5f, 0}, smoke);
  ParticleSettings sparks =
      Shapes::burst(26, {0.3f, 0.7f}, {7, 13}, {0.45f, 0}, Color::hex(0xFFF3C4), Color::hex(0xB388FF, 0));
  sparks.gravity = {0, -10, 0};
  sparks.drag = 2.5f;
  // Additive blending can only brighten what is behind it, which suits sparks and wisps; the smoke
  // above ends in a dark colour that would hardly show that way.
  sparks.additive = true;
  Shapes::particles(*root, "Sparks", {0, 1.8f, 0}, sparks);
  // A few wisps rise slowly after the puff, the last of the monster leaving.
  ParticleSettings wisps = Shapes::burst(6, {0.9f, 1.4f}, {2, 3.5f}, {0.7f, 0.1f}, Color::hex(0xE1D5FF, 0.9f),
                                         Color::hex(0x9575CD, 0));
  wisps.spreadDegrees = 25;
  wisps.emitRadius = 1;
  wisps.gravity = {0, 1, 0};
  wisps.additive = true;
  Shapes::particles(*root, "Wisps", {0, 2, 0}, wisps);
  Shapes::particles(*root, "Flash", {0, 2, 0}, flare(Color::hex(0xFFFFFF, 0.95f), 6, 0.22f));
  // Lifted 0.15 above the root's origin, clear of a floor at that height.
  ring(*root, "Ring", {0, 0.15f, 0}, Color::hex(0xB39DDB),
       {.duration = 0.5f, .startSize = 1, .endSize = 7, .startAlpha = 0.7f});
  return root;
}

std::unique_ptr<GameObject> buildFalldown() {
  auto root = effectRoot("FxFalldown", EffectAssets::FALLDOWN_LIFETIME);
  ParticleSettings column =
      Shapes::burst(46, {0.6f, 1.0f}, {9, 16}, {0.95f, 0.45f}, Color::hex(0xE3F6FF), Color::hex(0x4FC3F7, 0));
  // A spread of 22 degrees keeps the column narrow, against 80 for the spray, and its stronger
  // pull of -32 against -20 brings it down faster.
  column.spreadDegrees = 22;
  column.emitRadius = 1.2f;
  column.gravity = {0, -32, 0};
  // The layers of this effect start about one unit below the root's origin, with the foam and both
  // ripples 0.1 above the column and spray.
  Shapes::particles(*root, "Column", {0, -1, 0}, column);
  ParticleSettings spray =
      Shapes::burst(30, {0.4f, 0.8f}, {4, 9}, {0.65f, 0.25f}, Color::hex(0xB3E5FC), Color::hex(0x29B6F6, 0));
  spray.spreadDegrees = 80;
  spray.emitRadius = 1.5f;
  spray.gravity = {0, -20, 0};
  Shapes::particles(*root, "Spray", {0, -1, 0}, spray);
  ParticleSettings foam = Shapes::burst(10, {0.6f, 1.1f}, {1, 2.5f}, {1.3f, 2.0f}, Color::hex(0xFFFFFF, 0.8f),
                                        Color::hex(0xE1F5FE, 0));
  foam.spreadDegrees = 90;
  foam.emitRadius = 1.2f;
  foam.gravity = {};
  foam.drag = 2;
  Shapes::particles(*root, "Foam", {0, -0.9f, 0}, foam);
  ring(*root, "Ripple", {0, -0.9f, 0}, Color::hex(0xE1F5FE),
       {.duration = 0.9f, .startSize = 1.5f, .endSize = 8, .startAlpha = 0.75f});
  // Follows the first ripple by 0.25 seconds and ends at 0.25 + 0.9 = 1.15. It is smaller and
  // fainter, so the two read as one wave after another while they overlap.
  ring(*root, "Ripple2", {0, -0.9f, 0}, Color::hex(0xE1F5FE),
       {.delay = 0.25f, .duration = 0.9f, .startSize = 1, .endSize = 6, .startAlpha = 0.55f});
  return root;
}

}  // namespace

void EffectAssets::registerWith(engine::Resources& resources) {
  // The builders are passed as functions, and each call makes a new tree, so no state is shared
  // between copies built this way.
  resources.registerBuilder(std::string(PATH_FX_COLLECT_STAR), buildCollectStar);
  resources.registerBuilder(std::string(PATH_FX_ENEMY_DEATH), buildEnemyDeath);
  resources.registerBuilder(std::string(PATH_FX_FALLDOWN), buildFalldown);
}
