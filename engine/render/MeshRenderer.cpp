/*
 * Lists enabled renderers in a static registry and keeps each material either shared or owned,
 * with material() swapping a shared one for a private copy on first use.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

ComponentRegistry<MeshRenderer>& MeshRenderer::list() {
  static ComponentRegistry<MeshRenderer> registry;
  return registry;
}

MeshRenderer::MeshRenderer(PrimitiveType type, MaterialPtr material)
    : mesh(primitiveMesh(type)), material_(std::move(material)) {}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh(other.mesh), material_(other.material_), ownsMaterial_(other.ownsMaterial_) {
  // The flag is copied along with the pointer, so without this copy both renderers would claim one
  // material and a change through either would show on both.
  if (ownsMaterial_ && material_) material_ = std::make_shared<Material>(*material_);
}

MeshRenderer::~MeshRenderer() { list().remove(slot_); }

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::onEnable() { list().add(this, slot_); }
void MeshRenderer::onDisable() { list().remove(slot_); }

}  // namespace engine
