/*
 * Draws a prepared RenderFrame with GL ES 3. init() builds the programs and vertex layouts and
 * must succeed before draw(), which renders the cameras that fill render textures, then the screen
 * cameras, then the overlay. Each camera draws opaque meshes, transparent meshes and quads in that
 * order, because the later ones are tested against the depth the opaque ones wrote. Uniforms are
 * resent only when a pass or frame counter shows that a program has not had them yet. Meshes,
 * pictures and render targets are cached between frames and swept periodically.
 */
#include "engine/sdl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/sdl/GlShaders.h"

namespace engine {

namespace {

// With a buffer bound, GL takes byte offsets through its pointer parameters.
void* offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Alpha has its own factors because a render texture's alpha is used later. Additive quads leave
// it unchanged, while alpha blending accumulates coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * (1
// - 0.5) = 0.75.
void setBlend(BlendMode mode) {
  if (mode == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

GlRenderer::~GlRenderer() {
  // deleteTarget() leaves the map entry in place, so this loop's iterator stays valid.
  for (auto& [id, t] : targets_) deleteTarget(id, t);
  GLuint buffers[] = {instanceBuffer_, quadBuffer_, quadIndices_, overlayBuffer_};
  glDeleteBuffers(4, buffers);
  GLuint arrays[] = {quadVao_, overlayVao_};
  glDeleteVertexArrays(2, arrays);
}

// Looks the locations up once per variant, so that drawing needs no name lookups for meshes. A
// uniform the variant lacks yields -1, and setting it later does nothing.
bool GlRenderer::buildMeshProgram(MeshProgram& p, const char* name, const char* defines, std::string& error) {
  if (!p.program.build(name, shaders::source(shaders::kMeshVertex, defines).c_str(),
                       shaders::source(shaders::kMeshFragment, defines).c_str(), error))
    return false;
  p.viewProjection = p.program.uniform("u_viewProjection");
  p.lightDirection = p.program.uniform("u_lightDirection");
  p.lightColor = p.program.uniform("u_lightColor");
  p.ambient = p.program.uniform("u_ambient");
  p.lit = p.program.uniform("u_lit");
  p.greyscale = p.program.uniform("u_greyscale");
  p.emission = p.program.uniform("u_emission");
  return true;
}

// Needs a current GL context. It stops at the first program that fails to build, with the reason
// in `error`.
bool GlRenderer::init(std::string& error) {
  if (!buildMeshProgram(meshPlain_, "mesh", "", error)) return false;
  if (!buildMeshProgram(meshTextured_, "textured mesh", "#define TEXTURED\n", error)) return false;
  if (!quad_.build("quad", shaders::source(shaders::kQuadVertex).c_str(),
                   shaders::source(shaders::kQuadFragment).c_str(), error))
    return false;
  // Both tables are indexed by the value of OverlayKind, as is overlays_ in drawOverlay(). A new
  // or moved kind must change its place here too: ShapedInside, for instance, is 4 and takes the
  // last entry.
  const char* overlayDefines[kOverlayKinds] = {"", "#define TEXTURED\n", "#define SHAPE\n",
                                               "#define SHAPE\n#define TEXTURED\n",
                                               "#define SHAPE\n#define INSIDE\n"};
  const char* overlayNames[kOverlayKinds] = {"flat overlay", "textured overlay", "shaped overlay",
                                             "shaped textured overlay", "shape inside overlay"};
  for (int k = 0; k < kOverlayKinds; ++k) {
    OverlayProgram& o = overlays_[k];
    if (!o.program.build(overlayNames[k], shaders::source(shaders::kOverlayVertex, overlayDefines[k]).c_str(),
                         shaders::source(shaders::kOverlayFragment, overlayDefines[k]).c_str(), error))
      return false;
    o.canvas = o.program.uniform("u_canvas");
  }
  textures_.init();
  glGenBuffers(1, &instanceBuffer_);

  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glGenBuffers(1, &quadBuffer_);
  // Each attribute pointer remembers the buffer bound when it is set, so drawQuads() can refill
  // this buffer without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glGenBuffers(1, &quadIndices_);
  // The index buffer binding belongs to the vertex array, so it must be made while quadVao_ is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  const GLsizei qs = sizeof(QuadVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, qs, offset(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, qs, offset(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes to 0..1, so 255 arrives in the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, qs, offset(offsetof(QuadVertex, rgba)));

  glGenVertexArrays(1, &overlayVao_);
  glBindVertexArray(overlayVao_);
  glGenBuffers(1, &overlayBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
  const GLsizei os = sizeof(OverlayVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, os, offset(offsetof(OverlayVertex, rgba)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, localX)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, halfW)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, radius)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, outline)));
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 4, GL_UNSIGNED_BYTE, GL_TRUE, os, offset(offsetof(OverlayVertex, outlineRgba)));
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, os, offset(offsetof(OverlayVertex, mode)));
  glBindVertexArray(0);

  // Sampler settings are stored in the program, so pointing them at unit 0 once is enough.
  // Variants without the sampler ignore the call.
  for (GlProgram* p : {&meshPlain_.program, &meshTextured_.program, &quad_}) {
    p->use();
    glUniform1i(p->uniform("u_texture"), 0);
  }
  for (OverlayProgram& o : overlays_) {
    o.program.use();
    glUniform1i(o.program.uniform("u_texture"), 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glFrontFace(GL_CW);  // meshes wind clockwise on screen when seen from outside (see Mesh.h)
  return true;
}

// Every quad uses the same index pattern, so the buffer depends only on the number of quads and is
// rebuilt only to grow. At least doubling it keeps rebuilds rare: with room for 1024, a request
// for 1500 makes 2048.
void GlRenderer::ensureQuadIndices(int quads) {
  if (quads <= quadIndexCapacity_) return;
  int capacity = std::max(quads, std::max(1024, quadIndexCapacity_ * 2));
  std::vector<std::uint32_t> idx(static_cast<size_t>(capacity) * 6);
  for (int q = 0; q < capacity; ++q) {
    // Two triangles share the diagonal from the first to the third corner: quad 2 owns vertices
    // 8..11 and gets 8, 9, 10 and 8, 10, 11.
    auto b = static_cast<std::uint32_t>(q * 4);
    std::uint32_t* p = &idx[static_cast<size_t>(q) * 6];
    p[0] = b;
    p[1] = b + 1;
    p[2] = b + 2;
    p[3] = b;
    p[4] = b + 2;
    p[5] = b + 3;
  }
  // Binding the index buffer changes whichever vertex array is current, so the quads' own must be
  // bound first.
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
               idx.data(), GL_STATIC_DRAW);
  quadIndexCapacity_ = capacity;
}

// Render textures come first so that the screen cameras and the overlay show this frame's picture
// of them. `canvas` is the part of the drawable area that the frame fills; the overlay's
// coordinates are relative to it.
void GlRenderer::draw(const RenderFrame& frame, const PixelRect& canvas, int drawableW, int drawableH,
                      const GlyphAtlas* atlas) {
  drawCalls_ = 0;
  triangles_ = 0;
  // A scissor rectangle would also limit clears, and render textures are cleared whole.
  glDisable(GL_SCISSOR_TEST);
  for (const CameraPass& pass : frame.targets) {
    if (!bindTarget(pass)) continue;
    glViewport(0, 0, pass.targetWidth, pass.targetHeight);
    drawCamera(pass, atlas);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableW, drawableH);
  // Depth clears obey the depth mask, so it must be on before clearing.
  glDepthMask(GL_TRUE);
  // The bars around the canvas are black; without bars the cameras' clears cover everything.
  bool bars = canvas.x > 0 || canvas.y > 0 || canvas.w < drawableW || canvas.h < drawableH;
  if (bars || frame.cameras.empty() || !frame.cameras[0].clearColor) {
    // This also covers the case where no camera draws, or where the first one keeps the earlier
    // picture and would otherwise show the previous frame's leftovers.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glViewport(canvas.x, canvas.y, canvas.w, canvas.h);
  // Scissored clears are a slow path on some drivers; the scissor is only needed beside bars.
  if (bars) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(canvas.x, canvas.y, canvas.w, canvas.h);
  }

  for (const CameraPass& pass : frame.cameras) drawCamera(pass, atlas);
  drawOverlay(frame.overlay, canvas, atlas);

  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Buffers of meshes and pictures nobody uses are freed now and then, not every frame.
  if (++frames_ % 120 == 0) {
    meshes_.collectUnused();
    textures_.collectReleased();
    collectTargets();
  }
}

// Makes the pass's framebuffer current, creating it on first use and resizing it on demand. On
// false the caller must skip the pass, since nothing usable is bound.
bool GlRenderer::bindTarget(const CameraPass& pass) {
  if (pass.targetWidth <= 0 || pass.targetHeight <= 0) return false;
  // An unknown id gets an empty entry here; a framebuffer name of 0 marks it as not created yet.
  Target& t = targets_[pass.target];
  if (!t.framebuffer) {
    glGenFramebuffers(1, &t.framebuffer);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // From here on the picture cache knows this texture by the pass's id. deleteTarget() withdraws
    // it by passing 0.
    textures_.setExternal(pass.target, t.color);
  }
  // The attachments and the completeness check below act on the bound framebuffer, so this comes
  // first.
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  // Storage is made again only when the interface rectangle's size in pixels changes.
  if (t.width != pass.targetWidth || t.height != pass.targetHeight) {
    // Colour and depth storage are replaced together, so both attachments keep the same size. The
    // null pointer reserves the pixels without filling them.
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pass.targetWidth, pass.targetHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pass.targetWidth, pass.targetHeight);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    t.width = pass.targetWidth;
    t.height = pass.targetHeight;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // `t` refers into the map, so the message and deleteTarget() must come before the erase.
      logLine("renderer: a render texture of " + std::to_string(t.width) + " x " + std::to_string(t.height) +
              " pixels cannot be drawn into; its image stays empty");
      deleteTarget(pass.target, t);
      targets_.erase(pass.target);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
  }
  return true;
}

void GlRenderer::deleteTarget(TextureId id, Target& t) {
  // The picture cache lets go of the texture before it is deleted, so the id no longer leads to a
  // dead GL name. Erasing the map entry is left to the caller.
  textures_.setExternal(id, 0);
  glDeleteFramebuffers(1, &t.framebuffer);
  glDeleteTextures(1, &t.color);
  glDeleteRenderbuffers(1, &t.depth);
  t = Target{};
}

// Ids are released in TextureRegistry without notice to the renderer, so the GL objects of ids
// that are no longer render textures are found by asking.
void GlRenderer::collectTargets() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (!TextureRegistry::isRenderTarget(it->first)) {
      deleteTarget(it->first, it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlRenderer::drawCamera(const CameraPass& pass, const GlyphAtlas* atlas) {
  // A new pass number makes the camera and light uniforms of both mesh programs count as stale.
  ++passes_;
  // Quads or the overlay may have made another program current since the last mesh, so the first
  // batch must call use() again.
  meshInUse_ = nullptr;
  glDepthMask(GL_TRUE);
  if (pass.clearColor) {
    // A render texture keeps the background's alpha, so an interface image can show only the model.
    float alpha = pass.target != 0 ? pass.background.a : 1.0f;
    glClearColor(pass.background.r, pass.background.g, pass.background.b, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Depth is cleared even when the colours stay, so this camera's objects are not hidden by
    // those of an earlier camera.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  if (!pass.instances.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphaning the buffer lets the driver keep drawing from last frame's copy.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.instances.size() * sizeof(MeshInstance)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(pass.instances.size() * sizeof(MeshInstance)),
                    pass.instances.data());

    // Opaque batches come in no particular order; the depth test sorts them out, so they need
    // depth writes and no blending.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    drawMeshBatches(pass, pass.opaque, atlas);

    if (!pass.transparent.empty()) {
      glEnable(GL_BLEND);
      setBlend(BlendMode::Alpha);
      // Transparent meshes are still hidden by opaque ones but write no depth, so they do not
      // block each other or the quads that follow.
      glDepthMask(GL_FALSE);
      drawMeshBatches(pass, pass.transparent, atlas);
      glDepthMask(GL_TRUE);
    }
    // Quads are drawn without culling and so can be seen from both sides.
    glDisable(GL_CULL_FACE);
  }
  drawQuads(pass, atlas);
}

// Saves work at two levels: switching only when the program changes, and sending camera and light
// values once per program and pass. Batches that go plain, textured, plain switch three times but
// send those values only twice, since a program keeps its uniforms while another is in use.
void GlRenderer::useMeshProgram(MeshProgram& p, const CameraPass& pass) {
  if (meshInUse_ == &p) return;
  p.program.use();
  meshInUse_ = &p;
  if (p.pass == passes_) return;
  p.pass = passes_;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, pass.viewProjection.m);
  glUniform3f(p.lightDirection, pass.lightDirection.x, pass.lightDirection.y, pass.lightDirection.z);
  glUniform3f(p.lightColor, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
  glUniform3f(p.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
}

void GlRenderer::drawMeshBatches(const CameraPass& pass, const std::vector<MeshBatch>& batches,
                                 const GlyphAtlas* atlas) {
  const GLsizei stride = sizeof(MeshInstance);
  for (const MeshBatch& b : batches) {
    if (!b.mesh || b.instanceCount <= 0) continue;
    const GlMeshCache::Uploaded& gl = meshes_.get(b.mesh);
    if (gl.indexCount == 0) continue;
    // Surfaces without a texture take the program without the lookup.
    MeshProgram& p = b.texture != 0 ? meshTextured_ : meshPlain_;
    useMeshProgram(p, pass);
    glBindVertexArray(gl.vao);
    // The attribute pointers below take the buffer bound now, and the mesh's vertex array may
    // still point at an earlier batch's instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // GL ES 3.0 has no first-instance argument for draws, so the attributes are moved to the
    // batch's start instead. An instance is 20 floats or 80 bytes: with firstInstance 3 the matrix
    // starts at byte 240 and the colour at 304.
    size_t base = static_cast<size_t>(b.firstInstance) * sizeof(MeshInstance);
    // A matrix attribute takes one location per column, here 3..6, each column being four floats
    // or 16 bytes further on.
    for (GLuint c = 0; c < 4; ++c)
      glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                            offset(base + offsetof(MeshInstance, model) + c * 16));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, offset(base + offsetof(MeshInstance, color)));
    glUniform1i(p.lit, b.shading == Shading::Lit ? 1 : 0);
    glUniform1i(p.greyscale, b.greyscale ? 1 : 0);
    glUniform1f(p.emission, b.emission);
    if (b.texture != 0) textures_.bind(b.texture, atlas);
    glDrawElementsInstanced(GL_TRIANGLES, gl.indexCount, GL_UNSIGNED_INT, nullptr, b.instanceCount);
    ++drawCalls_;
    // A mesh of 36 indices drawn 10 times counts as 36 / 3 * 10 = 120 triangles.
    triangles_ += gl.indexCount / 3 * b.instanceCount;
  }
}

// Uploads the pass's whole quad stream once, then draws ranges of it in batch order. That order
// carries the sorting, so batches must not be rearranged.
void GlRenderer::drawQuads(const CameraPass& pass, const GlyphAtlas* atlas) {
  if (pass.quads.empty()) return;
  int quadCount = static_cast<int>(pass.quadVertices.size() / 4);
  ensureQuadIndices(quadCount);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.quadVertices.size() * sizeof(QuadVertex)),
               pass.quadVertices.data(), GL_STREAM_DRAW);
  quad_.use();
  glUniformMatrix4fv(quad_.uniform("u_viewProjection"), 1, GL_FALSE, pass.viewProjection.m);
  glEnable(GL_BLEND);
  // Quads are tested against the meshes' depth but write none, so overlapping quads blend in their
  // sorted order.
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  for (const QuadBatch& b : pass.quads) {
    setBlend(b.blend);
    glUniform1i(quad_.uniform("u_greyscale"), b.greyscale ? 1 : 0);
    textures_.bind(b.texture, atlas);
    // The offset is in bytes of indices: firstQuad 5 skips 30 indices, or 120 bytes. The indices
    // themselves already name the right vertices.
    glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                   offset(static_cast<size_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
    ++drawCalls_;
    triangles_ += b.quadCount * 2;
  }
  glDepthMask(GL_TRUE);
}

// Draws the interface without depth, so later batches cover earlier ones.
void GlRenderer::drawOverlay(const OverlayPass& pass, const PixelRect& canvas, const GlyphAtlas* atlas) {
  if (pass.batches.empty()) return;
  // Clipping needs the scissor even when there are no bars; draw() turns it off again afterwards.
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  setBlend(BlendMode::Alpha);
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.vertices.size() * sizeof(OverlayVertex)),
               pass.vertices.data(), GL_STREAM_DRAW);
  // Starts empty because a mesh or quad program may be current at this point.
  const OverlayProgram* inUse = nullptr;
  for (const OverlayBatch& b : pass.batches) {
    OverlayProgram& p = overlays_[static_cast<int>(b.kind)];
    if (inUse != &p) {
      p.program.use();
      inUse = &p;
      if (p.frame != frames_) {
        p.frame = frames_;
        glUniform2f(p.canvas, static_cast<float>(canvas.w), static_cast<float>(canvas.h));
      }
    }
    if (b.clipped) {
      // The clip is relative to the canvas and is cut to it. With the canvas at x 100 and 600
      // wide, a clip at x -20 and 50 wide gives x0 = max(100, 80) = 100 and x1 = min(700, 130) =
      // 130, so 30 pixels remain.
      int x0 = std::max(canvas.x, canvas.x + b.clip.x), y0 = std::max(canvas.y, canvas.y + b.clip.y);
      int x1 = std::min(canvas.x + canvas.w, canvas.x + b.clip.x + b.clip.w);
      int y1 = std::min(canvas.y + canvas.h, canvas.y + b.clip.y + b.clip.h);
      // Nothing would show, and a negative width or height is an error for glScissor.
      if (x1 <= x0 || y1 <= y0) continue;
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      // The batch before may have left a smaller rectangle, so an unclipped one sets the full
      // canvas again.
      glScissor(canvas.x, canvas.y, canvas.w, canvas.h);
    }
    if (b.kind == OverlayKind::Textured || b.kind == OverlayKind::ShapedTextured)
      textures_.bind(b.texture, atlas);
    glDrawArrays(GL_TRIANGLES, b.firstVertex, b.vertexCount);
    ++drawCalls_;
    triangles_ += b.vertexCount / 3;
  }
  glScissor(canvas.x, canvas.y, canvas.w, canvas.h);
}

// Reads from the framebuffer currently bound, which after draw() is the screen. An empty canvas
// gives an empty image.
Image GlRenderer::readPixels(const PixelRect& canvas) const {
  Image img;
  if (canvas.w <= 0 || canvas.h <= 0) return img;
  img.width = canvas.w;
  img.height = canvas.h;
  std::vector<std::uint8_t> rows(static_cast<size_t>(canvas.w) * canvas.h * 4);
  // Rows are packed without padding, as the row arithmetic below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(canvas.x, canvas.y, canvas.w, canvas.h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom row first; pictures keep the top row first.
  img.pixels.resize(rows.size());
  // With a height of 3, picture row 0 is copied from GL row 2, row 1 from row 1 and row 2 from row
  // 0.
  size_t stride = static_cast<size_t>(canvas.w) * 4;
  for (int y = 0; y < canvas.h; ++y)
    std::copy_n(&rows[static_cast<size_t>(canvas.h - 1 - y) * stride], stride,
                &img.pixels[static_cast<size_t>(y) * stride]);
  // The canvas is opaque; the alpha left in the buffer by blending means nothing on screen.
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

}  // namespace engine
