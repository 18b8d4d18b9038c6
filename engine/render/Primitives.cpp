#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace engine {

namespace {

// Adds a triangle so that its winding agrees with the vertex normals; zero-area triangles (at poles
// and apexes) are dropped since they draw nothing.
void addOutward(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const MeshVertex& va = m.vertices[a];
  const MeshVertex& vb = m.vertices[b];
  const MeshVertex& vc = m.vertices[c];
  Vec3 face = cross(vb.position - va.position, vc.position - va.position);
  if (face.lengthSquared() < 1e-14f) return;
  if (dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  m.addTriangle(a, b, c);
}

// A (nu + 1) x (nv + 1) vertex grid from a function of (u, v) in 0..1, joined into quads.
template <class F>
void addGrid(Mesh& m, int nu, int nv, F f) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      MeshVertex v = f(static_cast<float>(i) / nu, static_cast<float>(j) / nv);
      m.vertices.push_back(v);
    }
  auto at = [&](int i, int j) { return base + static_cast<std::uint32_t>(j * (nu + 1) + i); };
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      addOutward(m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
      addOutward(m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
}

// A flat disc of radius 0.5 at height y facing along `normalY` (+1 or -1).
void addCap(Mesh& m, int slices, float y, float normalY) {
  Vec3 n{0, normalY, 0};
  std::uint32_t centre = m.addVertex({0, y, 0}, n, {0.5f, 0.5f});
  auto first = static_cast<std::uint32_t>(m.vertices.size());
  for (int i = 0; i <= slices; ++i) {
    float a = 2 * kPi * i / slices;
    float c = std::cos(a), s = std::sin(a);
    m.addVertex({0.5f * c, y, 0.5f * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  for (int i = 0; i < slices; ++i) addOutward(m, centre, first + i, first + i + 1);
}

MeshPtr finished(Mesh m) {
  m.computeBounds();
  return std::make_shared<const Mesh>(std::move(m));
}

// A mesh with a coarse stand-in for when it is small on screen. Below about 48 pixels across, eight
// steps around a curve look as round as sixteen.
MeshPtr finished(Mesh fine, Mesh coarse) {
  fine.coarse = finished(std::move(coarse));
  fine.coarseBelowPixels = 48;
  return finished(std::move(fine));
}

// The same with a third, tiny stand-in for the coarse one below 6 pixels across (eyes, far details),
// where six steps around stray from the circle by less than half a pixel.
MeshPtr finished(Mesh fine, Mesh coarse, Mesh tiny) {
  coarse.coarse = finished(std::move(tiny));
  coarse.coarseBelowPixels = 6;
  fine.coarse = finished(std::move(coarse));
  fine.coarseBelowPixels = 48;
  return finished(std::move(fine));
}

}  // namespace

Mesh buildBox() { return buildRoundedBox(0, 1); }

Mesh buildRoundedBox(float radius, int segments) {
  Mesh m;
  m.name = radius > 0 ? "roundedBox" : "box";
  const float r = std::clamp(radius, 0.0f, 0.5f);
  const float inner = 0.5f - r;
  const int s = std::max(1, segments);
  // Texture coordinates come from the two axes across the direction the surface faces most.
  auto vertex = [&](Vec3 centre, Vec3 n) {
    Vec3 p = centre + n * r;
    float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    Vec2 uv = ax >= ay && ax >= az ? Vec2{p.z + 0.5f, p.y + 0.5f}
                                   : (ay >= az ? Vec2{p.x + 0.5f, p.z + 0.5f} : Vec2{p.x + 0.5f, p.y + 0.5f});
    return MeshVertex{p, n, uv};
  };
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // Six flat faces, each one quad inside the rounded band.
  for (int k = 0; k < 3; ++k)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n = axes[k] * sign, u = axes[(k + 1) % 3], v = axes[(k + 2) % 3];
      addGrid(m, 1, 1, [&](float fu, float fv) {
        Vec3 c = n * inner + u * ((fu * 2 - 1) * inner) + v * ((fv * 2 - 1) * inner);
        return MeshVertex{c + n * r, n, {fu, fv}};
      });
    }
  if (r <= 0) return m;

  // Twelve edges: quarter cylinders around the inner box's edges.
  for (int c = 0; c < 3; ++c) {
    Vec3 a = axes[(c + 1) % 3], b = axes[(c + 2) % 3], along = axes[c];
    for (float sa : {-1.0f, 1.0f})
      for (float sb : {-1.0f, 1.0f})
        addGrid(m, s, 1, [&](float fu, float fv) {
          float th = fu * 0.5f * kPi;
          Vec3 n = a * (sa * std::cos(th)) + b * (sb * std::sin(th));
          Vec3 centre = a * (sa * inner) + b * (sb * inner) + along * ((fv * 2 - 1) * inner);
          return vertex(centre, n);
        });
  }
  // Eight corners: octants of a sphere around the inner box's corners.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f})
        addGrid(m, s, s, [&](float fu, float fv) {
          float th = fu * 0.5f * kPi, ph = fv * 0.5f * kPi;
          Vec3 n{sx * std::sin(ph) * std::cos(th), sy * std::cos(ph), sz * std::sin(ph) * std::sin(th)};
          return vertex({sx * inner, sy * inner, sz * inner}, n);
        });
  return m;
}

Mesh buildSphere(int slices, int stacks) {
  Mesh m;
  m.name = "sphere";
  addGrid(m, slices, stacks, [](float u, float v) {
    float theta = u * 2 * kPi, phi = v * kPi;
    Vec3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
    return MeshVertex{n * 0.5f, n, {u, v}};
  });
  return m;
}

Mesh buildCylinder(int slices) {
  Mesh m;
  m.name = "cylinder";
  addGrid(m, slices, 1, [](float u, float v) {
    float a = u * 2 * kPi;
    Vec3 n{std::cos(a), 0, std::sin(a)};
    return MeshVertex{{0.5f * n.x, -1 + 2 * v, 0.5f * n.z}, n, {u, v}};
  });
  addCap(m, slices, 1, 1);
  addCap(m, slices, -1, -1);
  return m;
}

Mesh buildCone(int slices) {
  Mesh m;
  m.name = "cone";
  // The side normal leans outwards by the slope of a cone 1 high with radius 0.5.
  addGrid(m, slices, 1, [](float u, float v) {
    float a = u * 2 * kPi;
    Vec3 n = Vec3{std::cos(a), 0.5f, std::sin(a)}.normalized();
    float rad = 0.5f * (1 - v);
    return MeshVertex{{rad * std::cos(a), -0.5f + v, rad * std::sin(a)}, n, {u, v}};
  });
  addCap(m, slices, -0.5f, -1);
  return m;
}

Mesh buildCapsule(int slices, int stacks) {
  Mesh m;
  m.name = "capsule";
  int half = std::max(1, stacks / 2);
  // Rows 0..half are the lower half sphere, half+1..2*half+1 the upper one; the quads between the two
  // equator rows form the cylinder.
  int rows = 2 * half + 1;
  addGrid(m, slices, rows, [&](float u, float v) {
    int row = static_cast<int>(std::lround(v * rows));
    float phi = row <= half ? 0.5f * kPi * row / half : 0.5f * kPi + 0.5f * kPi * (row - half - 1) / half;
    float centreY = row <= half ? -0.5f : 0.5f;
    float theta = u * 2 * kPi;
    Vec3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
    Vec3 p = n * 0.5f + Vec3{0, centreY, 0};
    return MeshVertex{p, n, {u, (p.y + 1) * 0.5f}};
  });
  return m;
}

Mesh buildPlane(int subdivisions) {
  Mesh m;
  m.name = "plane";
  addGrid(m, subdivisions, subdivisions, [](float u, float v) {
    return MeshVertex{{-5 + 10 * u, 0, -5 + 10 * v}, {0, 1, 0}, {u, v}};
  });
  return m;
}

Mesh buildQuad() {
  Mesh m;
  m.name = "quad";
  addGrid(m, 1, 1, [](float u, float v) { return MeshVertex{{u - 0.5f, v - 0.5f, 0}, {0, 0, -1}, {u, v}}; });
  return m;
}

const char* primitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box:
      return "box";
    case PrimitiveType::RoundedBox:
      return "roundedBox";
    case PrimitiveType::Sphere:
      return "sphere";
    case PrimitiveType::Cylinder:
      return "cylinder";
    case PrimitiveType::Cone:
      return "cone";
    case PrimitiveType::Capsule:
      return "capsule";
    case PrimitiveType::Plane:
      return "plane";
    case PrimitiveType::Quad:
      return "quad";
  }
  return "?";
}

MeshPtr roundedBoxMesh(float radius) {
  static std::mutex mutex;
  static std::map<int, MeshPtr> cache;
  int key = static_cast<int>(std::lround(std::clamp(radius, 0.0f, 0.5f) * 100));
  std::lock_guard lock(mutex);
  MeshPtr& slot = cache[key];
  if (!slot)
    slot = key == 0 ? finished(buildBox())
                    : finished(buildRoundedBox(key / 100.0f, 2), buildRoundedBox(key / 100.0f, 1));
  return slot;
}

MeshPtr primitiveMesh(PrimitiveType type) {
  static std::mutex mutex;
  static std::map<PrimitiveType, MeshPtr> cache;
  if (type == PrimitiveType::RoundedBox) return roundedBoxMesh(0.15f);
  std::lock_guard lock(mutex);
  MeshPtr& slot = cache[type];
  if (!slot) {
    switch (type) {
      case PrimitiveType::Box:
        slot = finished(buildBox());
        break;
      case PrimitiveType::Sphere:
        slot = finished(buildSphere(16, 10), buildSphere(8, 6), buildSphere(6, 4));
        break;
      case PrimitiveType::Cylinder:
        slot = finished(buildCylinder(16), buildCylinder(8));
        break;
      case PrimitiveType::Cone:
        slot = finished(buildCone(16), buildCone(8));
        break;
      case PrimitiveType::Capsule:
        slot = finished(buildCapsule(16, 8), buildCapsule(8, 4), buildCapsule(6, 2));
        break;
      case PrimitiveType::Plane:
        slot = finished(buildPlane(10));
        break;
      case PrimitiveType::Quad:
        slot = finished(buildQuad());
        break;
      case PrimitiveType::RoundedBox:
        break;
    }
  }
  return slot;
}

}  // namespace engine
