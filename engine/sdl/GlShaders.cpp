#include "engine/sdl/GlShaders.h"

namespace engine::shaders {

std::string source(const char* body, std::string_view defines) {
  std::string s = "#version 300 es\n";
  s += defines;
  s += body;
  return s;
}

// Lighting is worked out per vertex: on the flat faces of blocks it is exact, on rounded shapes it is
// smooth enough at their size, and it leaves the fragment stage almost nothing to do, which matters
// on software drivers where every covered pixel runs the fragment program.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform int u_lit;
uniform int u_greyscale;
uniform float u_emission;
#ifdef TEXTURED
out vec2 v_uv;
#endif
out vec4 v_color;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 world = model * vec4(a_position, 1.0);
  vec3 c = a_color.rgb;
  if (u_lit == 1) {
    // The cofactor matrix turns normals correctly under non-uniform scale (it is the inverse
    // transpose up to a factor, and the normal is normalised anyway).
    vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
    mat3 cofactor = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    float handed = dot(c0, cross(c1, c2)) < 0.0 ? -1.0 : 1.0;
    vec3 n = normalize(cofactor * a_normal * handed);
    float diffuse = max(dot(n, -u_lightDirection), 0.0);
    // Light from the sky is a little stronger than light from the ground.
    float sky = 0.8 + 0.2 * n.y;
    c *= u_ambient * sky + u_lightColor * diffuse + vec3(u_emission);
  }
  if (u_greyscale == 1) c = vec3(dot(c, vec3(0.299, 0.587, 0.114)));
#ifdef TEXTURED
  v_uv = a_uv;
#endif
  v_color = vec4(c, a_color.a);
  gl_Position = u_viewProjection * world;
}
)";

// Software drivers run both sides of a branch for every pixel, so surfaces without a texture get a
// program of their own that has no lookup at all.
const char* const kMeshFragment = R"(
precision mediump float;
#ifdef TEXTURED
precision highp int;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform int u_greyscale;
#endif
in vec4 v_color;
out vec4 o_color;
void main() {
#ifdef TEXTURED
  vec4 t = texture(u_texture, v_uv);
  if (u_greyscale == 1) t.rgb = vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114)));
  o_color = v_color * t;
#else
  o_color = v_color;
#endif
}
)";

const char* const kQuadVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kQuadFragment = R"(
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_greyscale;
out vec4 o_color;
void main() {
  vec4 c = v_color * texture(u_texture, v_uv);
  if (u_greyscale == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  o_color = c;
}
)";

// The overlay's programs are built from one source: SHAPE cuts rounded corners and outlines per
// pixel (with INSIDE, only colours the uncut inside of such a shape), TEXTURED multiplies in the
// bound picture. Each batch uses the least its triangles need, as
// software drivers pay for every instruction of a program at every pixel, taken branch or not.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 8) in float a_mode;
uniform vec2 u_canvas;
out vec4 v_color;
#ifdef TEXTURED
layout(location = 1) in vec2 a_uv;
out vec2 v_uv;
flat out int v_mode;
#endif
#ifdef SHAPE
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec2 a_half;
layout(location = 5) in float a_radius;
layout(location = 6) in float a_outline;
layout(location = 7) in vec4 a_outlineColor;
out vec2 v_local;
flat out vec2 v_half;
flat out float v_radius;
flat out float v_outline;
flat out vec4 v_outlineColor;
#endif
vec3 grey(vec3 c) { return vec3(dot(c, vec3(0.299, 0.587, 0.114))); }
void main() {
  int mode = int(a_mode + 0.5);
  v_color = a_color;
#ifdef TEXTURED
  v_uv = a_uv;
  v_mode = mode;
#else
  // Without a picture the colours are all a pixel mixes (linearly), so they are greyed here once.
  if ((mode & 2) != 0) v_color.rgb = grey(v_color.rgb);
#endif
#ifdef SHAPE
  v_local = a_local;
  v_half = a_half;
  v_radius = a_radius;
  v_outline = a_outline;
  v_outlineColor = a_outlineColor;
#ifndef TEXTURED
  if ((mode & 2) != 0) v_outlineColor.rgb = grey(v_outlineColor.rgb);
#endif
#endif
  gl_Position = vec4(a_position / u_canvas * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kOverlayFragment = R"(
precision mediump float;
in vec4 v_color;
#ifdef TEXTURED
in vec2 v_uv;
flat in int v_mode;
uniform sampler2D u_texture;
#endif
#ifdef SHAPE
in vec2 v_local;
flat in vec2 v_half;
flat in float v_radius;
flat in float v_outline;
flat in vec4 v_outlineColor;
highp float fullLength(highp vec2 v) { return length(v); }
float roundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + vec2(r);
  // Drivers that keep medium precision in half floats overflow squaring past 256, which would cut
  // holes in corners rounder than that; those take the length in full floats.
  float outside = r > 128.0 ? fullLength(max(q, 0.0)) : length(max(q, 0.0));
  return outside + min(max(q.x, q.y), 0.0) - r;
}
#endif
out vec4 o_color;
void main() {
  vec4 c = v_color;
#ifdef TEXTURED
  c *= texture(u_texture, v_uv);
#endif
#if defined(SHAPE) && defined(INSIDE)
  // Every pixel here is whole and inside the outline, so nothing is cut. The colour still takes the
  // edge program's steps with a coverage of one (one the compiler cannot see): software drivers
  // write a bare colour through a faster 8-bit path that rounds differently, and the inside must
  // match its edge to the last bit.
  float whole = step(-60000.0, v_local.x);
  if (v_outline > 0.0) c = mix(v_outlineColor, c, whole);
  c.a *= whole;
#elif defined(SHAPE)
  float d = roundedBox(v_local, v_half, v_radius);
  // One pixel of smoothing in the rectangle's own units, whatever its scale.
  float aa = max(fwidth(d), 1e-4);
  float coverage = clamp(0.5 - d / aa, 0.0, 1.0);
  if (v_outline > 0.0) {
    float inside = clamp(0.5 - (d + v_outline) / aa, 0.0, 1.0);
    c = mix(v_outlineColor, c, inside);
  }
  c.a *= coverage;
#endif
#ifdef TEXTURED
  if ((v_mode & 2) != 0) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
#endif
  o_color = c;
}
)";

}  // namespace engine::shaders
