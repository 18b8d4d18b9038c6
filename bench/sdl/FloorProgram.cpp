/*
 * Draws bare SDL and OpenGL ES frames as a baseline. open() makes the window, context and silent
 * sound device and must succeed before anything is drawn. clearAndSwap() needs nothing more, while
 * drawCubes() also needs prepareCubes(), which uploads one cube mesh and sets up the instance
 * buffer that each cube frame refills. Both kinds of frame end in glFinish, so a caller's clock
 * also covers the GPU's work.
 */
#include "FloorProgram.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

// The model matrix arrives as four column vectors because one attribute holds at most four floats.
// Using mat3(m) on normals is enough while the models only turn and scale evenly.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_m0;
layout(location = 3) in vec4 a_m1;
layout(location = 4) in vec4 a_m2;
layout(location = 5) in vec4 a_m3;
layout(location = 6) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec4 v_color;
void main() {
  mat4 m = mat4(a_m0, a_m1, a_m2, a_m3);
  v_normal = mat3(m) * a_normal;
  v_color = a_color;
  gl_Position = u_viewProjection * m * vec4(a_position, 1.0);
}
)";

// A face turned away from the light keeps 35% of its colour; one facing it squarely gets 0.35 +
// 0.65 = all of it.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
void main() {
  float d = max(dot(normalize(v_normal), normalize(vec3(0.4, 0.8, -0.5))), 0.0);
  o_color = vec4(v_color.rgb * (0.35 + 0.65 * d), 1.0);
}
)";

// SDL calls this from its audio thread and expects the whole buffer filled; `len` counts bytes,
// not samples.
void silence(void*, Uint8* stream, int len) { SDL_memset(stream, 0, static_cast<size_t>(len)); }

// Returns 0, which is never a valid shader name, when compilation fails; prepareCubes() tests for
// that.
GLuint compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  return ok ? s : 0;
}

// Column-major 4x4 helpers, enough for a camera and turning cubes.
void multiply(const float* a, const float* b, float* out) {
  // Computes a * b, so b acts on a vertex first. `out` must not overlap either input, since both
  // are still read while it is written.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
      out[c * 4 + r] = s;
    }
}

}  // namespace

// GL objects go first because deleting them needs the context, then the context before its window.
// The checks let a half-finished open() be torn down too.
FloorProgram::~FloorProgram() {
  if (program_) {
    glDeleteProgram(program_);
    GLuint b[] = {vbo_, ibo_, instances_};
    glDeleteBuffers(3, b);
    glDeleteVertexArrays(1, &vao_);
  }
  if (audio_) SDL_CloseAudioDevice(audio_);
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_Quit();
}

bool FloorProgram::open(int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return false;
  // These attributes only affect windows and contexts created afterwards, so they come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return false;
  window_ = w;
  context_ = SDL_GL_CreateContext(w);
  if (!context_) return false;
  // Turns vsync off, so frame times are not rounded up to the display's refresh.
  SDL_GL_SetSwapInterval(0);
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = silence;
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  // SDL opens devices paused; without this the callback would not run.
  if (audio_) SDL_PauseAudioDevice(audio_, 0);
  // On a high-DPI display the drawable has more pixels than the window has units, and glViewport
  // counts pixels.
  SDL_GL_GetDrawableSize(w, &width_, &height_);
  return true;
}

void FloorProgram::clearAndSwap() {
  glViewport(0, 0, width_, height_);
  glClearColor(0.1f, 0.12f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
  glFinish();
}

bool FloorProgram::prepareCubes() {
  GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  viewProjection_ = glGetUniformLocation(program_, "u_viewProjection");

  // 24 vertices (position, normal) and 36 indices of a unit cube.
  std::vector<float> v;
  std::vector<unsigned short> idx;
  const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int f = 0; f < 6; ++f) {
    float nx = n[f][0], ny = n[f][1], nz = n[f][2];
    // Picks an axis u lying in the face, then w = n x u. For the +y face u is (1, 0, 0) and w is
    // (0, 0, -1), so corner (-1, -1) lands at (-0.5, 0.5, 0.5).
    float ux = ny != 0 ? 1.0f : 0.0f, uy = 0, uz = ny != 0 ? 0.0f : (nx != 0 ? 1.0f : 0.0f);
    if (nz != 0) ux = 1;
    float wx = ny * uz - nz * uy, wy = nz * ux - nx * uz, wz = nx * uy - ny * ux;
    // Six floats make a vertex, so the third face starts at 48 / 6 = 8.
    auto base = static_cast<unsigned short>(v.size() / 6);
    const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : s) {
      v.insert(v.end(), {0.5f * (nx + c[0] * ux + c[1] * wx), 0.5f * (ny + c[0] * uy + c[1] * wy),
                         0.5f * (nz + c[0] * uz + c[1] * wz), nx, ny, nz});
    }
    idx.insert(idx.end(),
               {base, static_cast<unsigned short>(base + 1), static_cast<unsigned short>(base + 2), base,
                static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 3)});
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
  glGenBuffers(1, &ibo_);
  // The vertex array records this binding, so it must be made while vao_ is bound; drawCubes()
  // relies on it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 2), idx.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // An instance is 20 floats, or 80 bytes: matrix columns at 0, 16, 32 and 48, then the colour at
  // 64. The divisor of 1 advances them per cube, not per vertex.
  for (GLuint a = 2; a <= 6; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 80,
                          reinterpret_cast<void*>(static_cast<size_t>(a - 2) * 16));
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return true;
}

void FloorProgram::drawCubes(float t) {
  // 500 cubes in a 20 x 25 grid, each turning about its vertical axis.
  std::vector<float> inst(500 * 20);
  for (int i = 0; i < 500; ++i) {
    float a = t + static_cast<float>(i) * 0.1f, c = std::cos(a), s = std::sin(a);
    // Subtracting 9.5 and 12 centres the grid on the origin: columns run from -5.225 to 5.225,
    // rows from -6.6 to 6.6.
    float x = (static_cast<float>(i % 20) - 9.5f) * 0.55f, z = (static_cast<float>(i / 20) - 12) * 0.55f;
    float* m = &inst[static_cast<size_t>(i) * 20];
    // Column-major: a turn about y scaled by 0.4, with the position in the last four floats.
    const float model[16] = {0.4f * c, 0, -0.4f * s, 0, 0, 0.4f, 0, 0, 0.4f * s, 0, 0.4f * c, 0, x, 0, z, 1};
    for (int k = 0; k < 16; ++k) m[k] = model[k];
    m[16] = 0.3f + 0.7f * static_cast<float>(i % 7) / 7;
    m[17] = 0.5f;
    m[18] = 0.3f + 0.7f * static_cast<float>(i % 5) / 5;
    m[19] = 1;
  }
  // A perspective camera 16 up and 12 back, looking at the grid's centre (left-handed, +z away).
  float aspect = static_cast<float>(width_) / static_cast<float>(height_), f = 1.0f / std::tan(0.39f);
  const float nearZ = 0.3f, farZ = 100;
  // The lone 1 copies view z into w for the perspective divide; depth then runs from -1 at nearZ
  // to 1 at farZ.
  const float proj[16] = {f / aspect,
                          0,
                          0,
                          0,
                          0,
                          f,
                          0,
                          0,
                          0,
                          0,
                          (farZ + nearZ) / (farZ - nearZ),
                          1,
                          0,
                          0,
                          -2 * farZ * nearZ / (farZ - nearZ),
                          0};
  float len = std::sqrt(16.0f * 16 + 12 * 12), fy = -16 / len, fz = 12 / len;  // forward (0, fy, fz)
  // View rows: right (1, 0, 0), up (0, fz, -fy), forward (0, fy, fz); eye at (0, 16, -12).
  const float upDotEye = fz * 16 + -fy * -12, forwardDotEye = fy * 16 + fz * -12;
  const float view[16] = {1, 0, 0, 0, 0, fz, fy, 0, 0, -fy, fz, 0, 0, -upDotEye, -forwardDotEye, 1};
  float vp[16];
  multiply(proj, view, vp);

  glViewport(0, 0, width_, height_);
  glEnable(GL_DEPTH_TEST);
  glClearColor(0.1f, 0.12f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, vp);
  glBindVertexArray(vao_);
  // The vertex array does not restore this binding, so the upload needs it made explicitly.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(inst.size() * sizeof(float)), inst.data(),
               GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, 500);
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
  glFinish();
}

}  // namespace bench
