#pragma once
// Frame time as the running world sees it. The accessors read the current world's clock.

namespace engine {

/// The clock state a world keeps; advanced once per frame by the driver.
struct Clock {
  float deltaTime = 0;          // game seconds of this frame (scaled)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // game seconds since start (scaled)
  double realtimeSinceStartup = 0;
  long long frameCount = 0;  // frames begun since start
  float timeScale = 1;
  int targetFrameRate = 60;
  float maximumDeltaTime = 1.0f / 3.0f;  // a longer real frame is clamped to this
  float fixedStep = 1.0f / 60.0f;        // the step used by stepFrames()
};

class Time {
 public:
  /// Game seconds of the current frame (time scale applied).
  static float deltaTime();
  /// Real seconds of the current frame.
  static float unscaledDeltaTime();
  /// Game seconds since the world started.
  static double time();
  /// Real seconds since the world started.
  static double realtimeSinceStartup();
  /// Number of frames begun so far.
  static long long frameCount();
  /// How fast game time runs relative to real time (0 freezes it).
  static float timeScale();
  static void setTimeScale(float scale);
  /// Frames per second the real-clock driver aims for.
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
};

}  // namespace engine
