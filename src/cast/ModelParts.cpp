/*
 * Builds the visible parts of models as child objects. Each public builder goes through `placed`,
 * which creates the child and sets its local transform, and then adds the renderer that suits it;
 * `pivot` adds none. The returned reference is to the new child, so callers can hang further parts
 * below it.
 */
#include "cast/ModelParts.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

engine::GameObject& placed(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           engine::Vec3 scale, engine::Vec3 euler) {
  engine::GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(position);
  go.transform().setLocalScale(scale);
  go.transform().setLocalEulerAngles(euler);
  return go;
}

}  // namespace

engine::GameObject& ModelParts::part(engine::GameObject& parent, std::string name, engine::PrimitiveType type,
                                     engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                                     engine::Vec3 euler) {
  engine::GameObject& go = placed(parent, std::move(name), position, scale, euler);
  go.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(color));
  return go;
}

engine::GameObject& ModelParts::rounded(engine::GameObject& parent, std::string name, float radius,
                                        engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                                        engine::Vec3 euler) {
  engine::GameObject& go = placed(parent, std::move(name), position, scale, euler);
  auto& renderer =
      go.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::makeMaterial(color));
  // The renderer is created as a plain box, then given the rounded mesh in its place.
  renderer.mesh = engine::roundedBoxMesh(radius);
  return go;
}

engine::GameObject& ModelParts::glow(engine::GameObject& parent, std::string name, engine::PrimitiveType type,
                                     engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                                     engine::Vec3 euler) {
  engine::GameObject& go = placed(parent, std::move(name), position, scale, euler);
  go.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(color, engine::Shading::Unlit));
  return go;
}

engine::GameObject& ModelParts::pivot(engine::GameObject& parent, std::string name, engine::Vec3 position,
                                      engine::Vec3 euler) {
  // Unit scale keeps the sizes of the parts below the pivot undistorted.
  return placed(parent, std::move(name), position, engine::Vec3::one(), euler);
}

// Blends towards white or black by the size of `amount`. With -0.25 the target is black and t is
// 0.25, so a channel of 0.8 becomes 0.6; 0 leaves the colour as it is.
engine::Color ModelParts::shade(engine::Color color, float amount) {
  const engine::Color target = amount >= 0 ? engine::Color::white() : engine::Color::black();
  const float t = amount >= 0 ? amount : -amount;
  engine::Color out = engine::lerp(color, target, t);
  // The blend can change alpha too, so the original is put back and a translucent colour stays as
  // translucent.
  out.a = color.a;
  return out;
}
