// The effects and projectiles the cast builds in code, written out part by part (placement, mesh,
// colours, every particle setting, ring, lifetime and collider) and compared with the record in
// tests/fixtures/cast/built_effects.txt, so that reworking the builders cannot change what they
// build unnoticed. A change to an effect's look is meant to change the record: run the test with
// $BUILT_EFFECTS_RECORD set to a file name, look at the difference, and copy the file over the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CastWorld.h"
#include "cast/effects/EffectAssets.h"
#include "cast/effects/EffectLifetime.h"
#include "cast/effects/RippleRing.h"
#include "cast/effects/TrailEmitter.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModelAssets.h"
#include "cast/heroes/HeroProjectiles.h"
#include "cast/heroes/MagicProjectileScript.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestPaths.h"

namespace {

using engine::GameObject;

// Writes a float with nine significant digits, which is enough to tell any two different floats
// apart, so even the smallest change in a setting alters the text. For example 0.1f becomes
// 0.100000001, while 2.0f stays a plain 2.
std::string num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}
std::string vec(engine::Vec3 v) { return "(" + num(v.x) + " " + num(v.y) + " " + num(v.z) + ")"; }
std::string color(engine::Color c) {
  return "rgba(" + num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + num(c.a) + ")";
}

// Sums a mesh up by its name, its counts and the box around its vertices instead of listing each
// vertex, which keeps the record to one line per renderer.
void describeMesh(std::ostream& out, const engine::MeshRenderer& r) {
  out << "  mesh";
  if (const engine::Mesh* mesh = r.mesh.get()) {
    // The box starts inside out, so the first vertex sets both corners. A mesh with no vertices
    // would be written with these starting values, 1e+09 down to -1e+09.
    engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const engine::MeshVertex& v : mesh->vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    out << " '" << mesh->name << "' vertices " << mesh->vertices.size() << " triangles "
        << mesh->triangleCount() << " bounds " << vec(lo) << ".." << vec(hi);
  } else {
    out << " none";
  }
  // A renderer without a material skips this part, and its line goes straight on to the enabled
  // flag.
  if (const engine::Material* m = r.sharedMaterial().get())
    out << " material " << color(m->color) << " shading " << static_cast<int>(m->shading) << " grey "
        << m->greyscale << " texture " << m->texture << " emission " << num(m->emission);
  out << " enabled " << r.enabled() << "\n";
}

// Puts all settings on one line in a fixed order. A setting that is added to the particle system
// goes unrecorded until it is written here too, and any change to the wording or order calls for a
// new record.
void describeParticles(std::ostream& out, const engine::ParticleSettings& s) {
  out << "  particles burst " << s.burstCount << " rate " << num(s.rate) << " duration " << num(s.duration)
      << " loop " << s.loop << " life " << num(s.lifetimeMin) << ".." << num(s.lifetimeMax) << " speed "
      << num(s.speedMin) << ".." << num(s.speedMax) << " direction " << vec(s.direction) << " spread "
      << num(s.spreadDegrees) << " radius " << num(s.emitRadius) << " gravity " << vec(s.gravity) << " drag "
      << num(s.drag) << " size " << num(s.startSize) << ".." << num(s.endSize) << " colour "
      << color(s.startColor) << ".." << color(s.endColor) << " sprite " << s.sprite.texture << " "
      << num(s.sprite.uvMin.x) << "," << num(s.sprite.uvMin.y) << "," << num(s.sprite.uvMax.x) << ","
      << num(s.sprite.uvMax.y) << " additive " << s.additive << " awake " << s.playOnAwake << " done "
      << s.destroyWhenDone << " unscaled " << s.unscaledTime << " order " << s.sortingOrder << " seed "
      << s.seed << "\n";
}

// The first cast that fits decides the line, so a class derived from one of these types needs its
// branch ahead of its base's. A type without a branch still leaves a line, so that adding or
// removing such a component shows up in the comparison.
void describeComponent(std::ostream& out, const engine::Component& c) {
  if (dynamic_cast<const engine::Transform*>(&c)) {
    // The placement is written with the object.
  } else if (auto* r = dynamic_cast<const engine::MeshRenderer*>(&c)) {
    describeMesh(out, *r);
  } else if (auto* p = dynamic_cast<const engine::ParticleSystem*>(&c)) {
    describeParticles(out, p->settings);
  } else if (auto* ring = dynamic_cast<const RippleRing*>(&c)) {
    out << "  ripple delay " << num(ring->delay) << " duration " << num(ring->duration) << " size "
        << num(ring->startSize) << ".." << num(ring->endSize) << " alpha " << num(ring->startAlpha)
        << " thickness " << num(ring->thickness) << "\n";
  } else if (auto* life = dynamic_cast<const EffectLifetime*>(&c)) {
    out << "  lifetime " << num(life->lifetime) << "\n";
  } else if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
    out << "  box " << vec(box->size()) << " at " << vec(box->center()) << " trigger " << box->isTrigger()
        << "\n";
  } else if (dynamic_cast<const TrailEmitter*>(&c)) {
    out << "  trail emitter\n";
  } else if (dynamic_cast<const Arrow*>(&c)) {
    out << "  arrow\n";
  } else if (auto* bolt = dynamic_cast<const MagicProjectileScript*>(&c)) {
    // Linked objects are written by name because their addresses differ from run to run; an empty
    // handle is written as "none".
    auto name = [](const engine::Handle<const GameObject>& h) { return h ? h->name() : std::string("none"); };
    out << "  bolt flight " << name(bolt->projectileParticle) << " muzzle " << name(bolt->muzzleParticle)
        << " impact " << name(bolt->impactParticle) << " trails " << bolt->trailParticles.size() << " normal "
        << vec(bolt->impactNormal) << "\n";
  } else {
    out << "  another component\n";
  }
}

// Writes the object's placement, then its components, then its children depth first, each under
// its parent's path: a child B of root A appears as "A/B". The order of components and children is
// part of the record, so swapping two of them counts as a change.
void describe(std::ostream& out, const GameObject& go, const std::string& path) {
  const engine::Transform& t = go.transform();
  const engine::Quat q = t.localRotation();
  out << path << " at " << vec(t.localPosition()) << " turned (" << num(q.x) << " " << num(q.y) << " "
      << num(q.z) << " " << num(q.w) << ") scale " << vec(t.localScale()) << " active " << go.activeSelf()
      << "\n";
  for (const auto& c : go.components()) describeComponent(out, *c);
  for (int i = 0; i < t.childCount(); ++i)
    describe(out, t.child(i)->gameObject(), path + "/" + t.child(i)->gameObject().name());
}

// Every asset the effect and projectile builders make, in a fixed order.
std::vector<std::string> builtPaths() {
  std::vector<std::string> paths = {std::string(EffectAssets::PATH_FX_COLLECT_STAR),
                                    std::string(EffectAssets::PATH_FX_ENEMY_DEATH),
                                    std::string(EffectAssets::PATH_FX_FALLDOWN)};
  // A hero with magic adds four paths, the projectile and its three effects, and any other hero
  // adds one. The sections follow the roster, so reordering it moves them in the record.
  for (const HeroModelAssets::Entry& hero : HeroModelAssets::roster()) {
    paths.push_back(HeroProjectiles::path(hero.id));
    if (hero.magic)
      for (const char* part : {"Flight", "Muzzle", "Impact"})
        paths.push_back(HeroProjectiles::magicEffectPath(hero.id, part));
  }
  return paths;
}

// Describes the prefabs themselves, without placing a copy or running a frame, so the text holds
// the values as the builders left them.
TEST(BuiltEffects, EveryEffectAndProjectileIsBuiltAsRecorded) {
  casttest::CastWorld cw;
  std::ostringstream out;
  for (const std::string& path : builtPaths()) {
    const GameObject* prefab = cw.world.resources().load(path);
    ASSERT_NE(prefab, nullptr) << path;
    out << "== " << path << "\n";
    describe(out, *prefab, prefab->name());
  }
  const std::string built = out.str();
  // The new text is saved before the comparison, so a run that fails still leaves the file to look
  // at. Binary mode keeps line ends as a bare "\n" on every platform, and a variable that is set
  // but empty saves nothing.
  if (const char* record = std::getenv("BUILT_EFFECTS_RECORD"); record && *record)
    std::ofstream(record, std::ios::binary) << built;
  const std::string recorded = testsupport::readFixture("cast/built_effects.txt");
  ASSERT_FALSE(recorded.empty()) << "no record at " << testsupport::fixturePath("cast/built_effects.txt");
  // Line by line, so that a difference names the part it is in.
  std::istringstream a(recorded), b(built);
  std::string want, got, last;
  int line = 0;
  while (true) {
    // Both texts are read on every pass, so that they stay level. If the record has 10 lines and
    // the build 12, pass 11 finds only the build going on and stops there.
    const bool moreWanted = static_cast<bool>(std::getline(a, want));
    const bool moreBuilt = static_cast<bool>(std::getline(b, got));
    ++line;
    if (!moreWanted && !moreBuilt) break;
    ASSERT_EQ(moreWanted, moreBuilt) << "line " << line << ": the record and the build end apart, after "
                                     << last;
    ASSERT_EQ(want, got) << "line " << line << ", after " << last;
    // Remembers the latest heading or placement line for the failure message. Searching backwards
    // from position 0 matches "==" at the start of the line alone; " at " is found in object lines
    // and also in those of box colliders.
    if (got.rfind("==", 0) == 0 || got.find(" at ") != std::string::npos) last = got;
  }
}

}  // namespace
