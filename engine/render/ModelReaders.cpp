/*
 * Turns JSON settings into MeshRenderer and BlobShadow components and back, through four functions
 * that registerAll() hands to ModelFile. Each reader checks its settings first and adds the
 * component only when they are all valid, so a refused description adds nothing to the object.
 * Materials and texture names live in one static Shared, whose mutex guards both maps. The mesh
 * writer recognises meshes by pointer, which works because primitiveMesh() and roundedBoxMesh()
 * hand out one cached mesh per shape.
 */
#include "engine/render/ModelReaders.h"

#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {

constexpr PrimitiveType kPrimitives[] = {PrimitiveType::Box,  PrimitiveType::Sphere,  PrimitiveType::Cylinder,
                                         PrimitiveType::Cone, PrimitiveType::Capsule, PrimitiveType::Plane,
                                         PrimitiveType::Quad};

using MaterialKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, int, bool,
                               TextureId, std::uint32_t>;

struct Shared {
  std::mutex mutex;
  // Weak, so the table keeps no material alive once its last holder is gone.
  std::map<MaterialKey, std::weak_ptr<Material>> materials;
  std::map<std::string, TextureId, std::less<>> textures;
};

Shared& shared() {
  static Shared s;
  return s;
}

// Renderers read with the same description share one material, as the renderer batches by it.
MaterialPtr sharedMaterial(const Material& m) {
  // The floats enter the key as bit patterns, which gives a strict order for every value, NaN
  // included. Only equal bits match, so 0.0 and -0.0 make two materials.
  const MaterialKey key{std::bit_cast<std::uint32_t>(m.color.r),
                        std::bit_cast<std::uint32_t>(m.color.g),
                        std::bit_cast<std::uint32_t>(m.color.b),
                        std::bit_cast<std::uint32_t>(m.color.a),
                        static_cast<int>(m.shading),
                        m.greyscale,
                        m.texture,
                        std::bit_cast<std::uint32_t>(m.emission)};
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  // A new key gets an empty weak pointer, and lock() returns null for that as for an expired one,
  // so the single test below covers both.
  std::weak_ptr<Material>& slot = s.materials[key];
  MaterialPtr out = slot.lock();
  if (!out) {
    out = std::make_shared<Material>(m);
    slot = out;
  }
  return out;
}

// The radius of a rounded box mesh: the flat part of its +x face ends `radius` short of the edge.
std::optional<float> roundedRadius(const MeshPtr& mesh) {
  // Example: a radius of 0.3 puts the corners of the +x face at y = -0.2 and 0.2, so inner becomes
  // 0.2 and (0.5 - 0.2) * 100 rounds to 30, giving 0.3. It stays -1 when no vertex faces +x.
  float inner = -1;
  for (const MeshVertex& v : mesh->vertices)
    if (v.normal.x > 0.9999f) inner = std::max(inner, std::fabs(v.position.y));
  if (inner < 0) return std::nullopt;
  const long hundredths = std::lround((0.5f - inner) * 100.0f);
  const float radius = static_cast<float>(hundredths) / 100.0f;
  // The vertices only suggest a radius. The cache returns the same pointer for the same hundredth,
  // so this comparison confirms it and turns down other meshes that happen to have such a face.
  if (roundedBoxMesh(radius) != mesh) return std::nullopt;
  return radius;
}

bool readMeshRenderer(GameObject& object, const nlohmann::json& settings, ModelReadContext&,
                      std::string& error) {
  JsonFields f(settings, "");
  f.allowOnly({"mesh", "radius", "color", "shading", "greyscale", "emission", "texture"});
  const std::string meshName = f.text("mesh");
  MeshPtr mesh;
  if (meshName == "roundedBox") {
    const float radius = f.number("radius", 0.15f);
    if (radius < 0 || radius > 0.5f) f.fail("'radius' must lie in 0..0.5");
    mesh = roundedBoxMesh(radius);
  } else {
    if (f.has("radius")) f.fail("only a roundedBox has a 'radius'");
    for (PrimitiveType p : kPrimitives)
      if (meshName == primitiveName(p)) mesh = primitiveMesh(p);
    if (!mesh) f.fail("'mesh' must be box, roundedBox, sphere, cylinder, cone, capsule, plane or quad");
  }
  // Tells "no material settings" from "default ones": a mesh name alone leaves the renderer
  // without a material, while an explicit white colour gives it one.
  const bool hasMaterial =
      f.has("color") || f.has("shading") || f.has("greyscale") || f.has("emission") || f.has("texture");
  Material material;
  material.color = f.color("color", Color::white());
  const std::string shading = f.text("shading", "lit");
  if (shading == "unlit")
    material.shading = Shading::Unlit;
  else if (shading != "lit")
    f.fail("'shading' must be \"lit\" or \"unlit\"");
  material.greyscale = f.boolean("greyscale", false);
  material.emission = f.number("emission", 0.0f);
  const std::string texture = f.text("texture");
  if (!texture.empty()) {
    Shared& s = shared();
    // Held for this block only: sharedMaterial() below locks the same non-recursive mutex and must
    // not be called while it is held.
    std::lock_guard lock(s.mutex);
    const auto it = s.textures.find(texture);
    if (it == s.textures.end())
      f.fail("no texture called '" + texture + "'");
    else
      material.texture = it->second;
  }
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  auto& renderer = object.addComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  if (hasMaterial) renderer.setSharedMaterial(sharedMaterial(material));
  return true;
}

bool writeMeshRenderer(const MeshRenderer& renderer, nlohmann::json& settings, ModelWriteContext&,
                       std::string& error) {
  if (!renderer.mesh) {
    error = "a renderer without a mesh cannot be written";
    return false;
  }
  bool known = false;
  for (PrimitiveType p : kPrimitives)
    if (primitiveMesh(p) == renderer.mesh) {
      settings["mesh"] = primitiveName(p);
      known = true;
    }
  // A roundedBox of radius 0 gets here too: it has the box's shape but comes from the other cache,
  // so it is written as a roundedBox with radius 0.
  if (!known) {
    const std::optional<float> radius = roundedRadius(renderer.mesh);
    if (!radius) {
      error = "the mesh '" + renderer.mesh->name + "' is neither a primitive nor a rounded box";
      return false;
    }
    settings["mesh"] = "roundedBox";
    settings["radius"] = JsonFields::tidy(*radius);
  }
  if (const MaterialPtr& m = renderer.sharedMaterial()) {
    // Written even when white, so that reading it back creates a material again. Shading,
    // greyscale and emission are written only where they differ from the reader's defaults.
    settings["color"] = JsonFields::colorJson(m->color);
    if (m->shading == Shading::Unlit) settings["shading"] = "unlit";
    if (m->greyscale) settings["greyscale"] = true;
    if (m->emission != 0) settings["emission"] = JsonFields::tidy(m->emission);
    if (m->texture != 0) {
      Shared& s = shared();
      std::lock_guard lock(s.mutex);
      // The search runs on after a match, so a texture registered under several names is written
      // under the last one in the map's order.
      for (const auto& [name, id] : s.textures)
        if (id == m->texture) settings["texture"] = name;
      if (!settings.contains("texture")) {
        error = "its texture has no name (see ModelReaders::registerTexture)";
        return false;
      }
    }
  }
  return true;
}

bool readBlobShadow(GameObject& object, const nlohmann::json& settings, ModelReadContext&,
                    std::string& error) {
  JsonFields f(settings, "");
  f.allowOnly({"radius", "opacity", "groundHeight", "fadeHeight"});
  // Supplies the value of each setting the file leaves out.
  const BlobShadow defaults;
  const float radius = f.number("radius", defaults.radius);
  const float opacity = f.number("opacity", defaults.opacity);
  const float groundHeight = f.number("groundHeight", defaults.groundHeight);
  const float fadeHeight = f.number("fadeHeight", defaults.fadeHeight);
  if (radius <= 0) f.fail("'radius' must be above 0");
  if (opacity < 0 || opacity > 1) f.fail("'opacity' must lie in 0..1");
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  auto& shadow = object.addComponent<BlobShadow>();
  shadow.radius = radius;
  shadow.opacity = opacity;
  shadow.groundHeight = groundHeight;
  shadow.fadeHeight = fadeHeight;
  return true;
}

bool writeBlobShadow(const BlobShadow& shadow, nlohmann::json& settings, ModelWriteContext&, std::string&) {
  settings["radius"] = JsonFields::tidy(shadow.radius);
  settings["opacity"] = JsonFields::tidy(shadow.opacity);
  settings["groundHeight"] = JsonFields::tidy(shadow.groundHeight);
  settings["fadeHeight"] = JsonFields::tidy(shadow.fadeHeight);
  return true;
}

}  // namespace

void ModelReaders::registerAll() {
  ModelFile::registerComponent("MeshRenderer", readMeshRenderer);
  ModelFile::registerWriter<MeshRenderer>("MeshRenderer", writeMeshRenderer);
  ModelFile::registerComponent("BlobShadow", readBlobShadow);
  ModelFile::registerWriter<BlobShadow>("BlobShadow", writeBlobShadow);
}

void ModelReaders::registerTexture(std::string name, TextureId texture) {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  // Registering a name again replaces its id for later reads; materials already read keep the old
  // one.
  s.textures[std::move(name)] = texture;
}

int ModelReaders::liveMaterialCount() {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  int n = 0;
  // Expired entries stay in the map until the same description is read again, so the map's size
  // could count too many.
  for (const auto& [key, material] : s.materials) n += material.expired() ? 0 : 1;
  return n;
}

}  // namespace engine
