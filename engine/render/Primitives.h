#pragma once
// The built-in meshes. Sizes follow the usual editor conventions so models built from primitives
// keep their proportions: box 1 x 1 x 1, sphere of diameter 1, cylinder and capsule 2 high and 1
// across, cone 1 high on a base 1 across, plane 10 x 10 on the ground facing up, quad 1 x 1 facing
// the default camera (normal -z). All are centred on the origin. Curved shapes are tessellated
// lightly (16 around): triangles are what a software GL driver pays for most, and at the size
// objects appear in a portrait view more would not show.

#include "engine/render/Mesh.h"

namespace engine {

/// The built-in shapes.
enum class PrimitiveType { Box, RoundedBox, Sphere, Cylinder, Cone, Capsule, Plane, Quad };

/// The shared mesh of a primitive (a rounded box gets the default corner radius 0.15).
MeshPtr primitiveMesh(PrimitiveType type);
/// A shared unit box whose edges are rounded with `radius` (0..0.5, quantised to 0.01).
MeshPtr roundedBoxMesh(float radius);
/// The name of a primitive ("box", "roundedBox", ...).
const char* primitiveName(PrimitiveType type);

/// Builds a box; exposed for tests.
Mesh buildBox();
/// Builds a rounded box with `segments` steps around each rounded edge and corner.
Mesh buildRoundedBox(float radius, int segments);
/// Builds a sphere of `slices` around and `stacks` from pole to pole.
Mesh buildSphere(int slices, int stacks);
/// Builds a capped cylinder.
Mesh buildCylinder(int slices);
/// Builds a cone with its base on y = -0.5 and its apex at y = 0.5.
Mesh buildCone(int slices);
/// Builds a capsule: two half spheres of radius 0.5 joined by a cylinder 1 high.
Mesh buildCapsule(int slices, int stacks);
/// Builds a subdivided ground plane.
Mesh buildPlane(int subdivisions);
/// Builds a quad in the x-y plane.
Mesh buildQuad();

}  // namespace engine
