#pragma once
// The floor the engine is measured against: a bare SDL2 + OpenGL ES 3.0 program with no engine at
// all. It initialises SDL (video and audio), opens the window and context, and either clears and
// swaps once or draws frames of 500 instanced, lit, turning cubes.

namespace bench {

class FloorProgram {
 public:
  FloorProgram() = default;
  ~FloorProgram();
  FloorProgram(const FloorProgram&) = delete;
  FloorProgram& operator=(const FloorProgram&) = delete;

  /// Starts SDL, opens a `width` x `height` window with a GL ES 3.0 context and a sound device;
  /// false when that fails.
  bool open(int width, int height);
  /// Clears the window and presents it.
  void clearAndSwap();
  /// Builds the cube mesh and the shader; false when the shader does not build.
  bool prepareCubes();
  /// Draws and presents one frame of the cubes at time `t` seconds, waiting until it is done.
  void drawCubes(float t);

 private:
  void* window_ = nullptr;
  void* context_ = nullptr;
  unsigned audio_ = 0;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, instances_ = 0;
  int viewProjection_ = -1;
  int width_ = 0, height_ = 0;
};

}  // namespace bench
