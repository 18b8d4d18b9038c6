#pragma once
// The windowed back end: an SDL2 window with an OpenGL ES 3.0 context, the canvas letterboxed in
// it, mouse and touch as the pointer, the keyboard, and the SDL sound device. This header names no
// SDL or GL type, so the program's entry point can make one without including either.

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

class SdlPlatform final : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool open(const WindowSettings& settings) override;
  const std::string& error() const override;
  bool headless() const override { return false; }
  void pollEvents(std::vector<PlatformEvent>& out) override;
  Vec2 canvasSize() const override;
  void render(World& world) override;
  Image readCanvas() override;
  void present() override;
  void setFullscreen(bool fullscreen) override;
  bool fullscreen() const override;
  WindowState windowState() const override;
  bool openAudio(Mixer& mixer) override;
  RenderStats stats() const override;

  /// The name of the SDL video driver in use ("x11", "wayland", "offscreen", ...).
  std::string videoDriver() const;
  /// The GL_RENDERER string of the context.
  std::string rendererName() const;
  /// The size of the window in window units.
  Vec2 windowSize() const;

 private:
  /// Shrinks the new window (keeping its shape) when its drawable is larger than the GL context's
  /// renderbuffer and viewport limits; `w` and `h` become the size it has.
  void fitToGlLimits(int& w, int& h);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
