#pragma once
// Draws a mesh at its object's transform with a material. Renderers that share a mesh and a kind
// of surface are drawn together in one instanced call, whatever their colours.

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {

class MeshRenderer : public Component {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  /// A renderer of a primitive with a material (nullptr: plain white, lit).
  explicit MeshRenderer(PrimitiveType type, MaterialPtr material = nullptr);
  /// Copies the settings; a renderer that owns its material gives the copy a material of its own.
  MeshRenderer(const MeshRenderer& other);
  ~MeshRenderer() override;

  /// The mesh drawn (nullptr draws nothing).
  MeshPtr mesh;
  /// Switches the mesh to a primitive.
  void setPrimitive(PrimitiveType type) { mesh = primitiveMesh(type); }

  /// The shared material (nullptr: plain white, lit).
  const MaterialPtr& sharedMaterial() const { return material_; }
  /// Uses a shared material; the renderer no longer owns one of its own.
  void setSharedMaterial(MaterialPtr material);
  /// The renderer's own material: the first call replaces the shared one by a private copy, so
  /// changes affect this renderer only.
  Material& material();

  /// Enabled renderers of every world.
  static const ComponentRegistry<MeshRenderer>& registry() { return list(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static ComponentRegistry<MeshRenderer>& list();
  MaterialPtr material_;
  bool ownsMaterial_ = false;
  RegistrySlot slot_;
};

}  // namespace engine
