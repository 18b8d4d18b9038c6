#pragma once
// The back end without a window or sound device: the canvas is the 1080 x 1920 design size, no
// device sends events, and frames are drawn nowhere.

#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform : public Platform {
 public:
  bool open(const WindowSettings& settings) override;
  const std::string& error() const override { return error_; }
  bool headless() const override { return true; }
  void pollEvents(std::vector<PlatformEvent>& out) override { (void)out; }
  Vec2 canvasSize() const override { return {1080, 1920}; }
  void render(World& world) override { (void)world; }
  Image readCanvas() override { return {}; }
  void present() override {}
  void setFullscreen(bool fullscreen) override { state_.fullscreen = fullscreen; }
  bool fullscreen() const override { return state_.fullscreen; }
  WindowState windowState() const override { return state_; }
  bool openAudio(Mixer& mixer) override {
    (void)mixer;
    return false;
  }
  RenderStats stats() const override { return {}; }

 private:
  std::string error_;
  WindowState state_;
};

}  // namespace engine
