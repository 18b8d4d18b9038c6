/*
 * Turns a world into the plain vertex, instance and batch lists of a RenderFrame, joining draws
 * where the drawing order allows it. The interface overlay is built first because it finds out
 * which render textures are visible, and that decides which texture cameras get a pass. For each
 * camera kept, buildCamera stores the view in members that the mesh and quad collectors read, so
 * it has to set them before calling either. The pending lists and scratch buffers are also
 * members, reused from pass to pass, so they are emptied before being filled and one builder
 * cannot serve two builds at once.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlays.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/WorldText.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

// Layer a shadow sorts in: below every sprite, so discs lie on the ground under everything else.
constexpr int kShadowLayer = -1000000;

// A point p is on the inner side when dot(n, p) + d >= 0. With n at unit length that sum is a
// distance in world units.
struct Plane {
  Vec3 n;
  float d;
};

// The six clip planes of a view-projection matrix, pointing inwards.
void frustumPlanes(const Mat4& m, Plane out[6]) {
  // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Row 3 plus row 0,
  // applied to the point, is w + x, which is >= 0 exactly on the inner side of one plane; the
  // minus sign gives the opposite plane.
  auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Vec4 p[6] = {{r3.x + r0.x, r3.y + r0.y, r3.z + r0.z, r3.w + r0.w},
               {r3.x - r0.x, r3.y - r0.y, r3.z - r0.z, r3.w - r0.w},
               {r3.x + r1.x, r3.y + r1.y, r3.z + r1.z, r3.w + r1.w},
               {r3.x - r1.x, r3.y - r1.y, r3.z - r1.z, r3.w - r1.w},
               {r3.x + r2.x, r3.y + r2.y, r3.z + r2.z, r3.w + r2.w},
               {r3.x - r2.x, r3.y - r2.y, r3.z - r2.z, r3.w - r2.w}};
  for (int i = 0; i < 6; ++i) {
    Vec3 n{p[i].x, p[i].y, p[i].z};
    float len = n.length();
    // Scaling by the normal's length makes the distances comparable with a sphere's radius. A
    // plane with almost no normal is left unscaled instead of being divided by zero.
    if (len < 1e-20f) len = 1;
    out[i] = {n / len, p[i].w / len};
  }
}

// Drops a sphere only when it lies wholly beyond one plane: 3 units outside, a radius of 2 is
// dropped and a radius of 4 is kept. A sphere near a corner of the view can pass while being out
// of sight, which costs a draw but loses nothing.
bool sphereVisible(const Plane planes[6], Vec3 c, float r) {
  for (int i = 0; i < 6; ++i)
    if (dot(planes[i].n, c) + planes[i].d < -r) return false;
  return true;
}

// The lengths of the first three matrix columns are the scales along the object's axes. Taking the
// largest keeps a bounding sphere big enough under uneven scale: scales 1, 3 and 2 give 3.
float maxAxisScale(const Mat4& m) {
  float sx = Vec3{m.m[0], m.m[1], m.m[2]}.length();
  float sy = Vec3{m.m[4], m.m[5], m.m[6]}.length();
  float sz = Vec3{m.m[8], m.m[9], m.m[10]}.length();
  return std::max(sx, std::max(sy, sz));
}

void fillInstance(MeshInstance& inst, const Mat4& model, Color c) {
  // Copies as many bytes as inst.model holds, so the two arrays must keep the same element type
  // and layout.
  std::memcpy(inst.model, model.m, sizeof inst.model);
  inst.color[0] = c.r;
  inst.color[1] = c.g;
  inst.color[2] = c.b;
  inst.color[3] = c.a;
}

// Glyph raster densities are kept to quarter octaves so a moving label does not rasterise anew at
// every small change of its screen size.
float quantiseScale(float s) {
  // Written as a negated test so that NaN gives 1 as well as zero and negative scales. Otherwise
  // the exponent is rounded to a quarter: 1.05 becomes 1, while 1.1 becomes 2^0.25, about 1.19.
  if (!(s > 0)) return 1;
  return std::exp2(std::round(std::log2(s) * 4) / 4);
}

// One shared instance for renderers without a material; its equal settings also let them share
// batches.
const Material& defaultMaterial() {
  static const Material m;
  return m;
}

// How many batches back an overlay quad may look for one it can join.
constexpr int kOverlayLookBack = 16;

// Touching counts as overlapping: a shared edge may still share a row of pixels.
bool touches(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Whether a quad with these corners covers any of the canvas inside the clip (when clipped).
bool leavesPixels(const Vec2 p[4], Vec2 canvas, bool clipped, const ClipRect& clip) {
  // Compares the quad's bounding box with the canvas, so a turned quad may count as visible when
  // only its box reaches in. The final tests are strict: a box of no area, or one that merely
  // meets the edge, leaves no pixels.
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  float ax0 = 0, ay0 = 0, ax1 = canvas.x, ay1 = canvas.y;
  if (clipped) {
    ax0 = std::max(ax0, static_cast<float>(clip.x));
    ay0 = std::max(ay0, static_cast<float>(clip.y));
    ax1 = std::min(ax1, static_cast<float>(clip.x + clip.w));
    ay1 = std::min(ay1, static_cast<float>(clip.y + clip.h));
  }
  return std::min(x1, ax1) > std::max(x0, ax0) && std::min(y1, ay1) > std::max(y0, ay0);
}

// The box around `count` points.
Rect boundsOf(const Vec2* p, int count) {
  float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether |v| is a power of two (a half, one, two...).
bool isPowerOfTwo(float v) {
  int exponent = 0;
  // frexp splits a number into a fraction from 0.5 up to 1 and an exponent: 2 gives 0.5, 3 gives
  // 0.75. Zero gives 0, so a scale of zero is refused too.
  return std::frexp(std::fabs(v), &exponent) == 0.5f;
}

// Whether both coordinates are whole or half pixels.
bool onHalfPixel(Vec2 p) { return std::nearbyint(p.x * 2) == p.x * 2 && std::nearbyint(p.y * 2) == p.y * 2; }

// A rounded shape's inside is drawn apart from its edge only when it covers at least this many
// pixels: below that, the draw call it takes costs more than the edge program saves.
constexpr float kMinShapeInsidePixels = 4096;

// The result may cover ground that neither rectangle does, so an overlap test against it can only
// err towards reporting an overlap.
Rect unite(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The bytes lie in memory as r, g, b, a whatever the machine's byte order. On a little-endian
// machine alpha is therefore the top byte of the integer, which is where addShapedPieces looks for
// it.
std::uint32_t packColor(Color c) {
  std::uint8_t b[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  std::uint32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

// Counts one call per batch, over the overlay and both kinds of camera pass. Instances and quads
// inside a batch add nothing.
int RenderFrame::drawCalls() const {
  int n = static_cast<int>(overlay.batches.size());
  for (const auto* passes : {&targets, &cameras})
    for (const CameraPass& c : *passes)
      n += static_cast<int>(c.opaque.size() + c.transparent.size() + c.quads.size());
  return n;
}

// Mixes the mesh address with the material values that split batches. Colour is absent because it
// travels with each instance, so differently coloured copies of a mesh can share a draw.
std::size_t FrameBuilder::BatchKeyHash::operator()(const BatchKey& k) const {
  std::size_t h = std::hash<const void*>()(k.mesh);
  h ^= (static_cast<std::size_t>(k.shading) * 31u + (k.greyscale ? 7u : 0u) + k.texture * 131u) +
       0x9e3779b9u + (h << 6) + (h >> 2);
  h ^= std::hash<float>()(k.emission) + 0x9e3779b9u + (h << 6) + (h >> 2);
  return h;
}

// Falls back to the shared layout at first use and remembers it, so later calls only follow the
// pointer.
TextLayout& FrameBuilder::text() {
  if (!text_) text_ = &TextLayout::shared();
  return *text_;
}

void FrameBuilder::build(const World& world, RenderFrame& frame) {
  frame.canvasSize = world.screenSize();
  // The interface goes first: it tells which render textures are on the screen this frame.
  buildOverlays(world, frame.overlay);
  std::vector<Camera*> cameras = Camera::allCameras();
  // The camera list spans worlds, so those of other worlds are taken out of this local copy before
  // any pass is made.
  std::erase_if(cameras, [&](Camera* c) { return c->world() != &world; });
  std::vector<Camera*> onScreen, intoTargets;
  for (Camera* c : cameras) {
    if (!c->rendersToTexture()) {
      onScreen.push_back(c);
      continue;
    }
    // A camera whose picture nobody sees costs nothing: no pass, so no draw and no texture work.
    bool shown =
        std::find(shownTargets_.begin(), shownTargets_.end(), c->targetTexture) != shownTargets_.end();
    // A side below 1 would truncate to 0 pixels in the casts further down, so such a target gets
    // no pass.
    if (shown && TextureRegistry::isRenderTarget(c->targetTexture) && c->targetSize.x >= 1 &&
        c->targetSize.y >= 1)
      intoTargets.push_back(c);
  }
  // Resizing keeps the passes that are already there, along with the capacity of their vectors.
  // Their old contents stay too, so buildCamera has to overwrite them.
  frame.cameras.resize(onScreen.size());
  for (size_t i = 0; i < onScreen.size(); ++i) buildCamera(world, *onScreen[i], frame.cameras[i]);
  frame.targets.resize(intoTargets.size());
  for (size_t i = 0; i < intoTargets.size(); ++i) {
    CameraPass& pass = frame.targets[i];
    buildCamera(world, *intoTargets[i], pass);
    // Set after buildCamera, which resets the target fields to 0; the other order would lose them.
    pass.target = intoTargets[i]->targetTexture;
    pass.targetWidth = static_cast<int>(intoTargets[i]->targetSize.x);
    pass.targetHeight = static_cast<int>(intoTargets[i]->targetSize.y);
  }
}

void FrameBuilder::buildCamera(const World& world, const Camera& camera, CameraPass& pass) {
  const Transform& ct = camera.transform();
  // These members describe the current camera to collectMeshes and collectQuads. They hold one
  // camera at a time, so both collectors must finish before the next camera is started.
  view_ = camera.viewMatrix();
  pass.viewProjection = camera.projectionMatrix() * view_;
  cameraPosition_ = ct.position();
  Quat rot = ct.rotation();
  cameraRight_ = rot * Vec3::right();
  cameraUp_ = rot * Vec3::up();
  cameraForward_ = rot * Vec3::forward();
  pass.cameraPosition = cameraPosition_;
  pass.background = camera.backgroundColor;
  pass.clearColor = camera.clearColor;
  // Passes are reused between frames, so a target left by an earlier camera has to be cleared;
  // build fills it in again for texture cameras.
  pass.target = 0;
  pass.targetWidth = pass.targetHeight = 0;

  const RenderSettings& settings = RenderSettings::current();
  pass.ambient = settings.ambient;
  if (const Light* light = Light::mainFor(&world)) {
    // The light's direction is its object's forward axis. Intensity is multiplied into the colour
    // here, so the pass carries a single value and its alpha stays 1.
    pass.lightDirection = light->transform().forward().normalized();
    Color c = light->color;
    pass.lightColor = {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1};
  } else {
    pass.lightDirection = settings.defaultLightDirection.normalized();
    Color c = settings.defaultLightColor;
    float k = settings.defaultLightIntensity;
    pass.lightColor = {c.r * k, c.g * k, c.b * k, 1};
  }

  collectMeshes(world, camera, pass);
  collectQuads(world, camera, pass);
}

// Culls the world's meshes, picks their level of detail, and groups opaque ones by mesh and
// material values so that each group is one instanced draw. Transparent ones stay separate because
// they must be drawn far to near. Instances of both kinds go into one array, which the batches
// index.
void FrameBuilder::collectMeshes(const World& world, const Camera& camera, CameraPass& pass) {
  Plane planes[6];
  frustumPlanes(pass.viewProjection, planes);
  // Screen pixels covered by one world unit at distance 1 (perspective) or anywhere (orthographic).
  const float screenH = camera.pixelSize().y;
  // An orthographic view shows 2 * orthographicSize units over its height: size 5 on 1000 pixels
  // gives 100 pixels per unit. In perspective the height seen at distance 1 is 2 * tan(half the
  // field of view), and the division by depth follows per mesh.
  const float pixelsPerUnit = camera.orthographic
                                  ? screenH / (2 * camera.orthographicSize)
                                  : screenH / (2 * std::tan(camera.fieldOfView * kDeg2Rad * 0.5f));
  // Only the instances go; the groups and their index entries stay, so a scene that changes little
  // finds its groups ready with their storage.
  for (PendingBatch& p : pending_) p.instances.clear();
  transparent_.clear();

  for (MeshRenderer* r : MeshRenderer::registry().items()) {
    if (r->world() != &world || !r->mesh) continue;
    const GameObject& go = r->gameObject();
    if (!(camera.cullingMask & (1 << go.layer()))) continue;
    const Material& mat = r->sharedMaterial() ? *r->sharedMaterial() : defaultMaterial();
    const Mat4& model = r->transform().localToWorldMatrix();
    // The translation column is the object's origin, so a mesh's radius has to be measured from
    // its own origin for the sphere to enclose it.
    Vec3 centre{model.m[12], model.m[13], model.m[14]};
    const MeshPtr* mesh = &r->mesh;
    // A negative radius means no bounds are known: such a mesh is neither culled nor swapped for a
    // coarser one.
    if ((*mesh)->radius >= 0) {
      float radius = (*mesh)->radius * maxAxisScale(model);
      if (!sphereVisible(planes, centre, radius)) continue;
      if ((*mesh)->coarse) {
        float depth =
            camera.orthographic ? 1.0f : std::max(1e-3f, dot(centre - cameraPosition_, cameraForward_));
        // The sphere's diameter on screen: radius 1 at 100 pixels per unit and depth 4 covers 50
        // pixels. The depth floor above keeps this finite for a mesh at or behind the camera
        // plane.
        float pixels = 2 * radius * pixelsPerUnit / depth;
        // Each stand-in may have a coarser one of its own for when it is smaller still.
        while ((*mesh)->coarse && pixels < (*mesh)->coarseBelowPixels) mesh = &(*mesh)->coarse;
      }
    }

    if (mat.isTransparent()) {
      TransparentMesh t;
      // Depth runs along the view direction from the object's origin, so large or crossing
      // transparent meshes are ordered by their origins alone.
      t.depth = dot(centre - cameraPosition_, cameraForward_);
      t.batch.mesh = *mesh;
      t.batch.shading = mat.shading;
      t.batch.greyscale = mat.greyscale;
      t.batch.texture = mat.texture;
      t.batch.emission = mat.emission;
      fillInstance(t.instance, model, mat.color);
      transparent_.push_back(std::move(t));
      continue;
    }
    // Keyed by the chosen level of detail and by material values, not by the material object, so
    // two materials with equal settings share a batch when only their colours differ.
    BatchKey key{mesh->get(), mat.shading, mat.greyscale, mat.texture, mat.emission};
    // The new index is the position the group takes when pushed below; try_emplace leaves an
    // existing entry alone, so one lookup serves both cases.
    auto [it, inserted] = batchIndex_.try_emplace(key, static_cast<int>(pending_.size()));
    if (inserted) {
      PendingBatch p;
      p.batch.shading = mat.shading;
      p.batch.greyscale = mat.greyscale;
      p.batch.texture = mat.texture;
      p.batch.emission = mat.emission;
      pending_.push_back(std::move(p));
    }
    PendingBatch& p = pending_[static_cast<size_t>(it->second)];
    p.batch.mesh = *mesh;  // keeps the mesh alive for the frame
    p.instances.emplace_back();
    fillInstance(p.instances.back(), model, mat.color);
  }

  pass.instances.clear();
  pass.opaque.clear();
  pass.transparent.clear();
  bool stale = false;
  for (PendingBatch& p : pending_) {
    // An empty group makes no draw. It is only noted here, because erasing it now would shift the
    // groups still to be visited.
    if (p.instances.empty()) {
      stale = true;
      continue;
    }
    MeshBatch b = p.batch;
    b.firstInstance = static_cast<int>(pass.instances.size());
    b.instanceCount = static_cast<int>(p.instances.size());
    // Laying a group's instances end to end lets its batch name them by start and count: groups of
    // 3 and 2 start at 0 and 3.
    pass.instances.insert(pass.instances.end(), p.instances.begin(), p.instances.end());
    pass.opaque.push_back(std::move(b));
  }
  // Batches nobody used this frame are dropped, so a freed mesh is not kept alive by its key.
  if (stale) {
    std::erase_if(pending_, [](const PendingBatch& p) { return p.instances.empty(); });
    // Erasing shifts the groups that remain, so the stored positions are wrong and the index is
    // rebuilt from the batches. The fields must match those of the key made above, or a group
    // would not be found again.
    batchIndex_.clear();
    for (size_t i = 0; i < pending_.size(); ++i) {
      const MeshBatch& b = pending_[i].batch;
      batchIndex_[{b.mesh.get(), b.shading, b.greyscale, b.texture, b.emission}] = static_cast<int>(i);
    }
  }

  // Farther meshes come first so that nearer ones blend over them. Stability keeps meshes of equal
  // depth in registry order, so a tie does not flip from the sort itself.
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const TransparentMesh& a, const TransparentMesh& b) { return a.depth > b.depth; });
  for (TransparentMesh& t : transparent_) {
    MeshBatch b = std::move(t.batch);
    b.firstInstance = static_cast<int>(pass.instances.size());
    b.instanceCount = 1;
    pass.instances.push_back(t.instance);
    pass.transparent.push_back(std::move(b));
  }
}

// Stores the four vertices in scratch_ and an item that points at them. Sorting then moves small
// items instead of vertices; the firstVertex and quadCount that callers pass as 0 are filled in
// here.
void FrameBuilder::pushQuad(const Vec3 corners[4], Vec2 uvMin, Vec2 uvMax, Color color, QuadItem item,
                            bool flipV) {
  std::uint32_t rgba = packColor(color);
  // Corners run bottom left, bottom right, top right, top left; v = 0 is the top of a picture.
  float vTop = flipV ? uvMax.y : uvMin.y, vBottom = flipV ? uvMin.y : uvMax.y;
  const Vec2 uv[4] = {{uvMin.x, vBottom}, {uvMax.x, vBottom}, {uvMax.x, vTop}, {uvMin.x, vTop}};
  item.firstVertex = static_cast<int>(scratch_.size());
  item.quadCount = 1;
  for (int i = 0; i < 4; ++i)
    scratch_.push_back({corners[i].x, corners[i].y, corners[i].z, uv[i].x, uv[i].y, rgba});
  items_.push_back(item);
}

// Gathers shadows, sprites, billboards, particles and world text as quads, sorts them together,
// and copies the vertices out in that order so that neighbours with the same texture, blend and
// greyscale become one batch.
void FrameBuilder::collectQuads(const World& world, const Camera& camera, CameraPass& pass) {
  items_.clear();
  scratch_.clear();
  auto visible = [&](const Component& c) {
    return c.world() == &world && (camera.cullingMask & (1 << c.gameObject().layer()));
  };
  auto depthOf = [&](Vec3 p) { return dot(p - cameraPosition_, cameraForward_); };

  for (BlobShadow* s : BlobShadow::registry().items()) {
    if (!visible(*s)) continue;
    Vec3 p = s->transform().position();
    // An object below the ground counts as standing on it. With fadeHeight 3 and a height of 1.5
    // the fade is 0.5: the radius drops to 75% and the opacity to half. At full height the radius
    // is still half, but the opacity is 0.
    float height = std::max(0.0f, p.y - s->groundHeight);
    float fade = s->fadeHeight > 0 ? clamp01(height / s->fadeHeight) : 0.0f;
    float r = s->radius * (1 - 0.5f * fade);
    // Lifted slightly so the disc does not share a plane with ground drawn at groundHeight, where
    // the two would fight for the same depth.
    float y = s->groundHeight + 0.01f;
    Vec3 c[4] = {{p.x - r, y, p.z - r}, {p.x + r, y, p.z - r}, {p.x + r, y, p.z + r}, {p.x - r, y, p.z + r}};
    QuadItem item{kShadowLayer, 0, depthOf(p), BuiltinTextures::shadowDisc(), BlendMode::Alpha, false, 0, 0};
    pushQuad(c, {0, 0}, {1, 1}, Color(1, 1, 1, s->opacity * (1 - fade)), item);
  }

  for (SpriteRenderer* s : SpriteRenderer::registry().items()) {
    if (!visible(*s)) continue;
    const Mat4& m = s->transform().localToWorldMatrix();
    // The pivot is a fraction of the size and lands on the object's origin: width 2 with pivot 0.5
    // spans -1 to 1, with pivot 0 it spans 0 to 2.
    float x0 = -s->pivot.x * s->size.x, x1 = (1 - s->pivot.x) * s->size.x;
    float y0 = -s->pivot.y * s->size.y, y1 = (1 - s->pivot.y) * s->size.y;
    Vec3 c[4] = {m.transformPoint({x0, y0, 0}), m.transformPoint({x1, y0, 0}), m.transformPoint({x1, y1, 0}),
                 m.transformPoint({x0, y1, 0})};
    QuadItem item{s->sortingLayer,
                  s->sortingOrder,
                  depthOf(s->transform().position()),
                  s->sprite.texture,
                  BlendMode::Alpha,
                  s->greyscale,
                  0,
                  0};
    pushQuad(c, s->sprite.uvMin, s->sprite.uvMax, s->color, item);
  }

  // Builds the corners in the order pushQuad expects, from the camera's axes or, when upright,
  // from the world's vertical and the level part of the view direction.
  auto facing = [&](Vec3 centre, Vec2 half, float spinDeg, bool upright, Vec3 out[4]) {
    Vec3 right = cameraRight_, up = cameraUp_;
    if (upright) {
      Vec3 flat{cameraForward_.x, 0, cameraForward_.z};
      // Looking straight up or down leaves no level direction to normalise, so a fixed one stands
      // in.
      if (flat.lengthSquared() < 1e-8f) flat = Vec3::forward();
      right = cross(Vec3::up(), flat.normalized()).normalized();
      up = Vec3::up();
    }
    if (spinDeg != 0) {
      float a = spinDeg * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
      // Both axes turn together and stay perpendicular. r2 holds the new right axis because the
      // line for up still needs the old one.
      Vec3 r2 = right * cs + up * sn;
      up = up * cs - right * sn;
      right = r2;
    }
    Vec3 rx = right * half.x, uy = up * half.y;
    out[0] = centre - rx - uy;
    out[1] = centre + rx - uy;
    out[2] = centre + rx + uy;
    out[3] = centre - rx + uy;
  };

  for (BillboardRenderer* b : BillboardRenderer::registry().items()) {
    if (!visible(*b)) continue;
    Vec3 centre = b->transform().position();
    Vec3 scale = b->transform().lossyScale();
    Vec3 c[4];
    // Only the object's scale is used; its rotation has no effect, as facing supplies the
    // orientation.
    facing(centre, {0.5f * b->size.x * scale.x, 0.5f * b->size.y * scale.y}, b->rotation, b->upright, c);
    QuadItem item{
        b->sortingLayer, b->sortingOrder, depthOf(centre), b->sprite.texture, BlendMode::Alpha, false, 0, 0};
    pushQuad(c, b->sprite.uvMin, b->sprite.uvMax, b->color, item);
  }

  for (ParticleSystem* ps : ParticleSystem::registry().items()) {
    if (!visible(*ps) || ps->particles().empty()) continue;
    const ParticleSettings& st = ps->settings;
    // Without a texture the built-in dot is used, and the sprite's uv range is ignored with it so
    // that the whole dot shows.
    TextureId tex = st.sprite.texture != 0 ? st.sprite.texture : BuiltinTextures::softDot();
    Vec2 uvMin = st.sprite.texture != 0 ? st.sprite.uvMin : Vec2{0, 0};
    Vec2 uvMax = st.sprite.texture != 0 ? st.sprite.uvMax : Vec2{1, 1};
    BlendMode blend = st.additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : ps->particles()) {
      float half = 0.5f * ps->sizeOf(p);
      // A particle shrunk to nothing would still cost four vertices and a place in the sort.
      if (half <= 0) continue;
      Vec3 c[4];
      facing(p.position, {half, half}, p.spin, false, c);
      // Particles have no layer setting and sort in layer 0. Each one carries its own depth, so
      // quads of two effects with the same order can interleave.
      QuadItem item{0, st.sortingOrder, depthOf(p.position), tex, blend, false, 0, 0};
      pushQuad(c, uvMin, uvMax, ps->colorOf(p), item);
    }
  }

  const Vec2 screen = camera.pixelSize();
  for (WorldText* t : WorldText::registry().items()) {
    if (!visible(*t) || t->text.empty()) continue;
    const Transform& tr = t->transform();
    Vec3 centre = tr.position();
    Vec3 scale = tr.lossyScale();
    float unitsToPixels;
    if (camera.orthographic) {
      unitsToPixels = screen.y / (2 * camera.orthographicSize);
    } else {
      // The floor keeps the scale finite for text at or behind the camera, where the depth is zero
      // or negative.
      float d = std::max(0.1f, depthOf(centre));
      unitsToPixels = screen.y / (2 * d * std::tan(camera.fieldOfView * kDeg2Rad * 0.5f));
    }
    // Glyphs are rasterised for their size on screen. The larger axis decides, so text stretched
    // one way is not blurred along that axis.
    float raster = quantiseScale(unitsToPixels * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    LaidOutText laid = text().layout(t->text, t->box, t->style, raster);
    const Mat4& m = tr.localToWorldMatrix();
    // Layout coordinates are in the label's own units. Facing labels take only position and scale
    // from the object; others go through its full matrix and can be seen at an angle.
    auto place = [&](float x, float y) {
      if (!t->faceCamera) return m.transformPoint({x, y, 0});
      return centre + cameraRight_ * (x * scale.x) + cameraUp_ * (y * scale.y);
    };
    // All glyphs of a label share its centre's depth, so a turned label is not split up by the
    // sort.
    float depth = depthOf(centre);
    for (const GlyphQuad& q : laid.quads) {
      const Rect& r = q.rect;
      Vec3 c[4] = {place(r.x, r.y), place(r.x + r.w, r.y), place(r.x + r.w, r.y + r.h),
                   place(r.x, r.y + r.h)};
      QuadItem item{t->sortingLayer,  t->sortingOrder, depth, glyphPageTexture(q.page),
                    BlendMode::Alpha, false,           0,     0};
      pushQuad(c, q.uvMin, q.uvMax, q.color, item);
    }
  }

  // Sorting layer, then order in layer, then far to near; a stable sort keeps the glyphs of one text
  // (and the quads of one effect) in the order they were made.
  std::vector<int> order(items_.size());
  // Sorts positions rather than items, so items_ stays in the order in which its quads were made.
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
    const QuadItem& a = items_[static_cast<size_t>(ia)];
    const QuadItem& b = items_[static_cast<size_t>(ib)];
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });

  pass.quadVertices.clear();
  pass.quads.clear();
  for (int idx : order) {
    const QuadItem& it = items_[static_cast<size_t>(idx)];
    // Only the latest batch is a candidate: joining an earlier one would draw this quad before
    // quads that sort below it.
    bool merge = !pass.quads.empty() && pass.quads.back().texture == it.texture &&
                 pass.quads.back().blend == it.blend && pass.quads.back().greyscale == it.greyscale;
    if (!merge) {
      QuadBatch b;
      b.texture = it.texture;
      b.blend = it.blend;
      b.greyscale = it.greyscale;
      // Counted in quads, not vertices: 12 vertices already copied make the next batch start at
      // quad 3.
      b.firstQuad = static_cast<int>(pass.quadVertices.size() / 4);
      pass.quads.push_back(b);
    }
    pass.quads.back().quadCount += it.quadCount;
    auto first = scratch_.begin() + it.firstVertex;
    pass.quadVertices.insert(pass.quadVertices.end(), first, first + 4 * it.quadCount);
  }
}

// Finds or opens the batch for triangles covering area, and records that area so later calls can
// tell what they would be drawn under. The caller appends the vertices and raises vertexCount
// itself.
FrameBuilder::OverlayPending& FrameBuilder::overlayBatchFor(OverlayKind kind, TextureId texture,
                                                            const Rect& area, const OverlayQuadStyle& style,
                                                            bool piece) {
  // The triangles join the latest batch of their kind, texture and clip that nothing drawn after it
  // covers where they go: drawing them earlier then changes no pixel, and saves a draw call.
  const bool clipped = style.clipped;
  OverlayPending* target = nullptr;
  // Goes from the newest batch backwards, because joining a batch moves the triangles ahead of
  // everything in the batches after it. The limit bounds the work per quad.
  for (int i = overlayBatches_ - 1; i >= std::max(0, overlayBatches_ - kOverlayLookBack); --i) {
    OverlayPending& p = overlayPending_[static_cast<size_t>(i)];
    const OverlayBatch& b = p.batch;
    // Tested before any overlap: triangles appended to a matching batch still come after its
    // contents, so covering them is harmless.
    if (b.kind == kind && b.texture == texture && b.clipped == clipped &&
        (!clipped || b.clip == style.clip)) {
      target = &p;
      break;
    }
    // The box around the whole batch is a cheap first test; the separate areas are checked only
    // when it is touched.
    if (!touches(p.bounds, area)) continue;
    // The ring and inside of one shape do not cover each other, though their recorded boxes do.
    // Pieces of the same command may therefore pass one another, while anything else that touches
    // blocks the search.
    bool blocked = false;
    for (const OverlayArea& r : p.areas)
      blocked = blocked || (touches(r.rect, area) && !(piece && r.piece && r.command == style.command));
    if (blocked) break;
  }
  if (!target) {
    // Entries past overlayBatches_ are left from earlier frames and are taken over with their
    // vector storage, so the list grows only when a frame needs more batches than any before.
    if (overlayBatches_ == static_cast<int>(overlayPending_.size())) overlayPending_.emplace_back();
    target = &overlayPending_[static_cast<size_t>(overlayBatches_++)];
    target->batch = OverlayBatch{};
    target->batch.kind = kind;
    target->batch.texture = texture;
    target->batch.clipped = clipped;
    target->batch.clip = style.clip;
    target->vertices.clear();
    target->areas.clear();
    target->bounds = area;
    target->lastCommand = -1;
  }
  // The quads of one command (the glyphs of a text) share one area, which keeps the tests short.
  if (target->lastCommand == style.command && !target->areas.empty() && target->areas.back().piece == piece)
    target->areas.back().rect = unite(target->areas.back().rect, area);
  else
    target->areas.push_back({area, style.command, piece});
  // Kept per batch, so glyphs of one text that alternate between two font pages still extend a
  // single area in each page's batch.
  target->lastCommand = style.command;
  target->bounds = unite(target->bounds, area);
  return *target;
}

// Adds one quad as two triangles with the shape's data repeated on each vertex. That lets shapes
// of different size, radius, outline and colour share a batch, since only kind, texture and clip
// separate batches.
void FrameBuilder::addOverlayQuad(const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, std::uint32_t rgba,
                                  const Rect& local, float radius, float outline, std::uint32_t outlineRgba,
                                  int mode, TextureId texture, bool clipped, const ClipRect& clip,
                                  int command) {
  OverlayKind kind = overlayKindOf(mode);
  bool textured = kind == OverlayKind::Textured || kind == OverlayKind::ShapedTextured;
  // Dropping an unused texture keeps it from splitting batches that would otherwise match.
  if (!textured) texture = 0;
  const OverlayQuadStyle style{rgba, radius, outline, outlineRgba, mode, clipped, clip, command};
  // When a shape can't be cut or isn't worth it, addShapedPieces returns false before it has added
  // anything, and the shape goes in whole.
  if (kind == OverlayKind::Shaped && cutShapes_ && addShapedPieces(corners, local, style)) return;

  OverlayPending& target = overlayBatchFor(kind, texture, boundsOf(corners, 4), style, false);
  float hw = local.w * 0.5f, hh = local.h * 0.5f;
  // Corners cannot be rounder than half the shorter side: a 200 by 60 shape asking for radius 50
  // gets 30. fabs allows for a rectangle with a negative width or height.
  float r = std::clamp(radius, 0.0f, std::min(std::fabs(hw), std::fabs(hh)));
  // Shape coordinates are measured from the centre, so the edges lie at plus and minus hw and hh.
  // In uv below, the bottom corners take uvMax.y because v grows downwards.
  const Vec2 lp[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  const Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
  static constexpr int kTri[6] = {0, 1, 2, 0, 2, 3};
  for (int k : kTri) {
    target.vertices.push_back({corners[k].x, corners[k].y, uv[k].x, uv[k].y, rgba, lp[k].x, lp[k].y,
                               std::fabs(hw), std::fabs(hh), r, outline, outlineRgba,
                               static_cast<float>(mode)});
  }
  target.batch.vertexCount += 6;
}

// Splits a rounded or outlined shape into a ring along its edge, drawn with the shaped program,
// and a plain inside. Both carry the same shape data. The checks that can refuse come before the
// first vertex is added, so a false result leaves the batches untouched for the caller.
bool FrameBuilder::addShapedPieces(const Vec2 corners[4], const Rect& local, const OverlayQuadStyle& style) {
  const float hw = local.w * 0.5f, hh = local.h * 0.5f;
  if (!(hw > 0 && hh > 0)) return false;
  const float r = std::clamp(style.radius, 0.0f, std::min(hw, hh));
  // The rectangle's own axes in canvas pixels per unit, and how far one pixel step reaches in its units.
  const Vec2 ex = (corners[1] - corners[0]) / (2 * hw), ey = (corners[3] - corners[0]) / (2 * hh);
  // Only upright shapes at a scale of a power of two are cut. The pieces' corners interpolate the
  // shape's coordinates afresh, which is exact only then: on a turned shape or one caught in a
  // pulse a few edge pixels would move by a step or two of colour.
  if (ex.y != 0 || ey.x != 0 || !isPowerOfTwo(ex.x) || !isPowerOfTwo(ey.y)) return false;
  // The same holds only for shapes that rest on whole or half pixels, not ones sliding between.
  if (!onHalfPixel(corners[0]) || !onHalfPixel(corners[2])) return false;
  const float det = ex.x * ey.y - ey.x * ex.y;
  if (!(std::fabs(det) > 1e-12f)) return false;
  // Adds up what one pixel to the side and one pixel upwards change in shape units: unscaled this
  // is 2, at scale 2 it is 1.
  const float step = (std::hypot(ey.y, ex.y) + std::hypot(ey.x, ex.x)) / std::fabs(det);
  // Inside this margin the distance to the edge has fallen far enough below the outline that the
  // shaped program's smoothing (one pixel step wide at most) leaves every pixel whole.
  const float margin = style.outline + 2 * step;
  // The margins from opposite sides would meet, leaving no inside to separate.
  if (hw <= margin || hh <= margin) return false;
  // Reads the alpha byte of a colour packed by packColor. An outline alone has alpha 0 here and is
  // still cut, because leaving out its inside saves pixels without another draw.
  const bool fillShows = (style.rgba >> 24) != 0;
  // Drawing the inside costs a draw call of its own; small shapes are cheaper uncut.
  const float insidePixels = 4 * (hw - margin) * (hh - margin) * std::fabs(det);
  // Unscaled with outline 4 the margin is 8: a 200 by 100 shape has 4 * 92 * 42 = 15456 pixels
  // inside and is cut, an 80 by 60 one has 2816 and stays whole.
  if (fillShows && insidePixels < kMinShapeInsidePixels) return false;

  // The inside is the shape shrunk by the margin, its rounded corners replaced by chords (which
  // stay inside the arcs); corners sharper than the margin shrink to square ones.
  const float innerRadius = r - margin;
  // Zero segments means square inner corners with one point each. Otherwise a corner gets one
  // chord per 24 pixels of radius, from 1 to 6: 12 pixels give 1 chord, 60 give 3.
  int segments = 0;
  if (innerRadius > 0) {
    const float radiusPixels = innerRadius * 2 / step;
    segments = std::clamp(static_cast<int>(std::ceil(radiusPixels / 24)), 1, 6);
  }
  auto toCanvas = [&](Vec2 l) { return corners[0] + ex * (l.x + hw) + ey * (l.y + hh); };
  // Counter-clockwise from the bottom-right corner, as the outer corners 1, 2, 3, 0.
  static constexpr float kSignX[4] = {1, 1, -1, -1}, kSignY[4] = {-1, 1, 1, -1};
  static constexpr int kOuter[4] = {1, 2, 3, 0};
  // Seven points per corner hold the ends of six chords, so the limit on segments and these sizes
  // must change together.
  Vec2 innerLocal[4][7], innerCanvas[4][7];
  for (int c = 0; c < 4; ++c) {
    if (segments == 0) {
      innerLocal[c][0] = {kSignX[c] * (hw - margin), kSignY[c] * (hh - margin)};
    } else {
      // The inner arc shares its centre with the outer one, so their gap equals the margin all
      // round. Corner c sweeps a quarter turn from (c - 1) * 90 degrees: -90 to 0 for the bottom
      // right, 0 to 90 for the top right.
      const Vec2 centre{kSignX[c] * (hw - r), kSignY[c] * (hh - r)};
      for (int j = 0; j <= segments; ++j) {
        const float a =
            (static_cast<float>(c) - 1 + static_cast<float>(j) / static_cast<float>(segments)) * (kPi * 0.5f);
        innerLocal[c][j] = centre + Vec2{std::cos(a), std::sin(a)} * innerRadius;
      }
    }
    for (int j = 0; j <= segments; ++j) innerCanvas[c][j] = toCanvas(innerLocal[c][j]);
  }
  const Vec2 outerLocal[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  auto vertex = [&](Vec2 canvas, Vec2 l) {
    return OverlayVertex{canvas.x,
                         canvas.y,
                         0,
                         0,
                         style.rgba,
                         l.x,
                         l.y,
                         hw,
                         hh,
                         r,
                         style.outline,
                         style.outlineRgba,
                         static_cast<float>(style.mode)};
  };

  // The whole shape's box is recorded for the ring, so a later command over the middle is also
  // held back. The ring is completed before the next overlayBatchFor call, which may add entries
  // to overlayPending_, and is not used after it.
  OverlayPending& ring = overlayBatchFor(OverlayKind::Shaped, 0, boundsOf(corners, 4), style, true);
  auto ringTriangle = [&](Vec2 a, Vec2 al, Vec2 b, Vec2 bl, Vec2 c, Vec2 cl) {
    ring.vertices.push_back(vertex(a, al));
    ring.vertices.push_back(vertex(b, bl));
    ring.vertices.push_back(vertex(c, cl));
    ring.batch.vertexCount += 3;
  };
  // For each corner a fan joins the outer corner to its inner chords, then two triangles fill the
  // side up to the next corner. One chord per corner makes 12 triangles, square corners make 8.
  for (int c = 0; c < 4; ++c) {
    const int o = kOuter[c], next = (c + 1) % 4, o2 = kOuter[next];
    for (int j = 0; j < segments; ++j)
      ringTriangle(corners[o], outerLocal[o], innerCanvas[c][j], innerLocal[c][j], innerCanvas[c][j + 1],
                   innerLocal[c][j + 1]);
    const Vec2 last = innerCanvas[c][segments], first = innerCanvas[next][0];
    ringTriangle(corners[o], outerLocal[o], corners[o2], outerLocal[o2], first, innerLocal[next][0]);
    // In a pill shape the straight part of a side has no length, so both inner arcs meet in one
    // point and this triangle would be empty.
    if (!(last == first))
      ringTriangle(corners[o], outerLocal[o], first, innerLocal[next][0], last, innerLocal[c][segments]);
  }
  // With nothing to fill, the inside leaves every pixel as it was and is not drawn at all.
  if (!fillShows) return true;

  // Room for four corners of seven points, the most that six chords per corner can give.
  Vec2 polygon[28], polygonLocal[28];
  int count = 0;
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j <= segments; ++j) {
      // Arcs that meet would repeat a point and add empty triangles to the fan. The check after
      // the loop does the same for the last point against the first.
      if (count > 0 && polygon[count - 1] == innerCanvas[c][j]) continue;
      polygon[count] = innerCanvas[c][j];
      polygonLocal[count++] = innerLocal[c][j];
    }
  if (count > 1 && polygon[count - 1] == polygon[0]) --count;
  OverlayPending& inside =
      overlayBatchFor(OverlayKind::ShapedInside, 0, boundsOf(polygon, count), style, true);
  // The inside is convex, so a fan from its first point covers it once: 8 points make 6 triangles.
  for (int i = 1; i + 1 < count; ++i) {
    inside.vertices.push_back(vertex(polygon[0], polygonLocal[0]));
    inside.vertices.push_back(vertex(polygon[i], polygonLocal[i]));
    inside.vertices.push_back(vertex(polygon[i + 1], polygonLocal[i + 1]));
    inside.batch.vertexCount += 3;
  }
  return true;
}

// Walks the world's draw lists in order, resolves clips to whole canvas pixels, and gathers quads
// into pending batches that are joined at the end. It also fills shownTargets_, which build reads
// to choose the texture cameras.
void FrameBuilder::buildOverlays(const World& world, OverlayPass& pass) {
  pass.vertices.clear();
  pass.batches.clear();
  overlayBatches_ = 0;
  shownTargets_.clear();
  const Vec2 canvas = world.screenSize();
  // Counts on across all lists, so no two commands of a frame share a number. overlayBatchFor
  // relies on that to tell the quads of one command from those of another.
  int command = 0;
  std::vector<ClipRect> clips;
  auto corners = [](const Rect& r, const Affine2& t, Vec2 out[4]) {
    out[0] = t.apply({r.x, r.y});
    out[1] = t.apply({r.x + r.w, r.y});
    out[2] = t.apply({r.x + r.w, r.y + r.h});
    out[3] = t.apply({r.x, r.y + r.h});
  };
  for (const DrawList* list : Overlays::listsFor(&world)) {
    // Clips do not carry over between lists, so a push left open in one cannot hide the next.
    clips.clear();
    for (const DrawCommand& c : list->commands()) {
      ++command;
      bool clipped = !clips.empty();
      ClipRect clip = clipped ? clips.back() : ClipRect{};
      switch (c.type) {
        case DrawCommand::Type::PushClip: {
          Vec2 p[4];
          corners(c.local, c.transform, p);
          float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
          for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
          }
          // Rounds outwards so that partly covered pixels stay in: 10.2 to 20.5 becomes 10 to 21,
          // a width of 11. A turned clip is widened to its bounding box.
          ClipRect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
          r.w = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
          r.h = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
          if (clipped) {
            // Nested clips only ever narrow the visible area.
            int nx0 = std::max(r.x, clip.x), ny0 = std::max(r.y, clip.y);
            int nx1 = std::min(r.x + r.w, clip.x + clip.w), ny1 = std::min(r.y + r.h, clip.y + clip.h);
            // Clips that do not meet give a size of 0, never a negative one. The empty clip is
            // still pushed, so that its pop does not remove the clip around it.
            r = {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
          }
          clips.push_back(r);
          break;
        }
        case DrawCommand::Type::PopClip:
          // A pop without a push is ignored.
          if (!clips.empty()) clips.pop_back();
          break;
        case DrawCommand::Type::Rect:
        case DrawCommand::Type::Image: {
          if (c.color.a <= 0 && (c.outlineWidth <= 0 || c.outlineColor.a <= 0)) break;
          if (clipped && (clip.w == 0 || clip.h == 0)) break;
          Vec2 p[4];
          corners(c.local, c.transform, p);
          // An image without a texture is drawn as a flat colour, through the same path as a
          // rectangle.
          bool image = c.type == DrawCommand::Type::Image && c.sprite.texture != 0;
          if (image && TextureRegistry::isRenderTarget(c.sprite.texture)) {
            // A camera's picture that would leave no pixel is neither listed nor drawn by its camera.
            if (!leavesPixels(p, canvas, clipped, clip)) break;
            if (std::find(shownTargets_.begin(), shownTargets_.end(), c.sprite.texture) ==
                shownTargets_.end())
              shownTargets_.push_back(c.sprite.texture);
          }
          // A clear outline counts as none, so that it does not send a plain rectangle to the
          // shaped program.
          float outline = c.type == DrawCommand::Type::Rect && c.outlineColor.a > 0 ? c.outlineWidth : 0;
          // Square, unoutlined shapes need no cutting per pixel.
          bool shaped = c.cornerRadius > 0 || outline > 0;
          int mode = (shaped ? OverlayMode::Shape : 0) | (c.greyscale ? OverlayMode::Greyscale : 0) |
                     (image ? 0 : OverlayMode::Untextured);
          addOverlayQuad(p, c.sprite.uvMin, c.sprite.uvMax, packColor(c.color), c.local, c.cornerRadius,
                         outline, packColor(c.outlineColor), mode, image ? c.sprite.texture : 0, clipped,
                         clip, command);
          break;
        }
        case DrawCommand::Type::Text: {
          if (c.text.empty() || (clipped && (clip.w == 0 || clip.h == 0))) break;
          const Affine2& t = c.transform;
          // The root of the area scale serves as one size for the glyphs: a uniform scale of 2
          // gives 2, a stretch of 4 by 1 also gives 2, and rotation changes nothing. A map with no
          // area falls back to 1.
          float scale = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
          LaidOutText laid = text().layout(c.text, c.local, c.textStyle, scale > 0 ? scale : 1.0f);
          for (const GlyphQuad& q : laid.quads) {
            Vec2 p[4];
            corners(q.rect, t, p);
            // Mode 0 sets none of the shape, greyscale or untextured flags. Glyphs take the colour
            // the layout gave them, which can differ within one text.
            addOverlayQuad(p, q.uvMin, q.uvMax, packColor(q.color), q.rect, 0, 0, 0, 0,
                           glyphPageTexture(q.page), clipped, clip, command);
          }
          break;
        }
      }
    }
  }
  // Only the batches used this frame are copied, in the order they were opened, which is their
  // drawing order. Each start is known only now, because any batch in reach could still grow until
  // the last command.
  for (int i = 0; i < overlayBatches_; ++i) {
    OverlayPending& p = overlayPending_[static_cast<size_t>(i)];
    p.batch.firstVertex = static_cast<int>(pass.vertices.size());
    pass.vertices.insert(pass.vertices.end(), p.vertices.begin(), p.vertices.end());
    pass.batches.push_back(p.batch);
  }
}

}  // namespace engine
