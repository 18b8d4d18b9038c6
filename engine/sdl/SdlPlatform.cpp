#include "engine/sdl/SdlPlatform.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderFrame.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlKeys.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {
// How many times opening the display is tried before the program says there is none.
constexpr int kInitAttempts = 5;
}  // namespace

struct SdlPlatform::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool sdlStarted = false;
  std::string error;
  std::unique_ptr<GlRenderer> renderer;
  FrameBuilder builder;
  RenderFrame frame;
  SdlAudioDevice audio;
  int drawableW = 0, drawableH = 0;
  int windowW = 0, windowH = 0;
  PixelRect canvas;
  Vec2 lastCanvas{1080, 1920};
  WindowState windowed;  // the size to go back to from full screen, and to remember
  bool fullscreen = false;
  bool pointerDown = false;
  RenderStats stats;

  void refreshSize() {
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    canvas = letterbox(drawableW, drawableH);
    // A minimised window has no pixels; the world keeps the last real canvas size.
    if (canvas.w > 0 && canvas.h > 0)
      lastCanvas = {static_cast<float>(canvas.w), static_cast<float>(canvas.h)};
    if (!fullscreen && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) &&
        windowW > 0)
      windowed = {windowW, windowH, false};
  }

  Vec2 toCanvas(int x, int y) const {
    return windowToCanvas({static_cast<float>(x), static_cast<float>(y)}, windowW, windowH, drawableW,
                          drawableH, canvas);
  }

  ~Impl() {
    audio.close();
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
  }
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}
SdlPlatform::~SdlPlatform() = default;

const std::string& SdlPlatform::error() const { return impl_->error; }

bool SdlPlatform::open(const WindowSettings& settings) {
  Impl& m = *impl_;
  // The window class (X11) and app id (Wayland) tie the window to the .desktop file and its icon.
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", settings.appId.c_str());
  SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str());
  SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
  // The GL ES context is left to SDL's own choice: on X11 that is GLX when the driver offers ES
  // profiles through it, and EGL only otherwise. Forcing EGL there costs Mesa's software driver more
  // than a millisecond a frame in presenting alone.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL falls back to an invisible offscreen screen when there is no display; only take that when
  // it was asked for by name (render tests do), and say plainly that there is no display otherwise.
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  bool named = requested && *requested;
#ifndef __EMSCRIPTEN__
  // (In a web page the display is the page's canvas, always there.)
  if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    m.error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  // An X server busy with other clients can refuse a connection for a moment (its socket answers
  // EAGAIN). SDL then fails, or quietly falls back to its offscreen driver; a few short retries
  // ride that out instead of reporting that there is no display.
  std::string driver;
  for (int attempt = 0; attempt < kInitAttempts; ++attempt) {
    if (attempt > 0) SDL_Delay(static_cast<Uint32>(20 * attempt));
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      m.error = std::string("no display: ") + SDL_GetError();
      continue;
    }
    driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") &&
        !(named && SDL_strcasecmp(requested, driver.c_str()) == 0)) {
      m.error = "no display: only SDL's " + driver + " video driver is available";
      SDL_Quit();
      continue;
    }
    m.error.clear();
    m.sdlStarted = true;
    break;
  }
  if (!m.sdlStarted) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  int w = settings.width, h = settings.height;
  SDL_Rect usable{0, 0, 1280, 1024};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  if (w <= 0 || h <= 0) {
    PixelRect def = defaultWindowSize(usable.w, usable.h);
    w = def.w;
    h = def.h;
  } else if (driver != "offscreen" && driver != "dummy" && usable.w > 0 && usable.h > 0) {
    // A window larger than the display cannot be seen whole and costs every frame for pixels no one
    // sees. (The offscreen driver has no display, only a nominal size; the GL limit below holds.)
    const PixelRect fit = fitWindowSize(w, h, usable.w, usable.h);
    if (fit.w != w || fit.h != h) {
      logLine("window: " + std::to_string(w) + "x" + std::to_string(h) +
              " is larger than the display's usable " + std::to_string(usable.w) + "x" +
              std::to_string(usable.h) + "; opening " + std::to_string(fit.w) + "x" + std::to_string(fit.h));
      w = fit.w;
      h = fit.h;
    }
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m.window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!m.window) {
    m.error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  m.windowed = {w, h, false};
  m.fullscreen = settings.fullscreen;
  SDL_SetWindowMinimumSize(m.window, 180, 320);
  const Image& icon = settings.icon;
  if (icon.width <= 0 || icon.height <= 0) {
    // No icon of the program's own: the window keeps the system's.
  } else if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
                 const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
                 SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(m.window, s);
    SDL_FreeSurface(s);
  }

  m.context = SDL_GL_CreateContext(m.window);
  if (!m.context) {
    m.error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(m.window, m.context);
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  fitToGlLimits(w, h);
  m.renderer = std::make_unique<GlRenderer>();
  std::string err;
  if (!m.renderer->init(err)) {
    m.error = "the renderer cannot start: " + err;
    m.renderer.reset();
    return false;
  }
  m.refreshSize();
  if (m.fullscreen) m.windowed = {w, h, false};
  return true;
}

void SdlPlatform::fitToGlLimits(int& w, int& h) {
  Impl& m = *impl_;
  // The context draws at most this many pixels a side; a larger drawable would not be drawn whole.
  GLint renderbuffer = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  if (renderbuffer <= 0 || viewport[0] <= 0 || viewport[1] <= 0) return;
  const int maxW = std::min<int>(renderbuffer, viewport[0]);
  const int maxH = std::min<int>(renderbuffer, viewport[1]);
  int drawableW = 0, drawableH = 0;
  SDL_GL_GetDrawableSize(m.window, &drawableW, &drawableH);
  if (drawableW <= 0 || drawableH <= 0) return;
  const PixelRect fit = fitWindowSize(drawableW, drawableH, maxW, maxH);
  if (fit.w == drawableW && fit.h == drawableH) return;
  // Window units and drawable pixels differ by the display's scale.
  const int newW = std::max(1, static_cast<int>(static_cast<long long>(w) * fit.w / drawableW));
  const int newH = std::max(1, static_cast<int>(static_cast<long long>(h) * fit.h / drawableH));
  logLine("window: " + std::to_string(drawableW) + "x" + std::to_string(drawableH) +
          " pixels are more than the GL context can draw (" + std::to_string(maxW) + "x" +
          std::to_string(maxH) + "); opening " + std::to_string(newW) + "x" + std::to_string(newH));
  SDL_SetWindowSize(m.window, newW, newH);
  w = newW;
  h = newH;
}

void SdlPlatform::pollEvents(std::vector<PlatformEvent>& out) {
  Impl& m = *impl_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    PlatformEvent pe;
    switch (e.type) {
      case SDL_QUIT:
        pe.type = PlatformEvent::Type::Quit;
        out.push_back(pe);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_RESTORED:
            m.refreshSize();
            break;
          default:
            break;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          pe.type = PlatformEvent::Type::FocusLost;
          out.push_back(pe);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
          pe.type = PlatformEvent::Type::FocusGained;
          out.push_back(pe);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          pe.type = PlatformEvent::Type::Quit;
          out.push_back(pe);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        // Held drags keep reporting even when they leave the window.
        SDL_CaptureMouse(SDL_TRUE);
        m.pointerDown = true;
        pe.type = PlatformEvent::Type::PointerDown;
        pe.position = m.toCanvas(e.button.x, e.button.y);
        out.push_back(pe);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        SDL_CaptureMouse(SDL_FALSE);
        m.pointerDown = false;
        pe.type = PlatformEvent::Type::PointerUp;
        pe.position = m.toCanvas(e.button.x, e.button.y);
        out.push_back(pe);
        break;
      case SDL_MOUSEMOTION:
        pe.type = PlatformEvent::Type::PointerMove;
        pe.position = m.toCanvas(e.motion.x, e.motion.y);
        out.push_back(pe);
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        pe.type = PlatformEvent::Type::Wheel;
        pe.position = m.toCanvas(x, y);
        pe.wheel = {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip};
        out.push_back(pe);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.keysym.sym == SDLK_AC_BACK) {
          if (e.type == SDL_KEYDOWN) {
            pe.type = PlatformEvent::Type::Back;
            out.push_back(pe);
          }
          break;
        }
        Key k = keyFromSdl(e.key.keysym.scancode, e.key.keysym.sym);
        if (k == Key::Count) break;
        pe.type = PlatformEvent::Type::Key;
        pe.key = k;
        pe.down = e.type == SDL_KEYDOWN;
        pe.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        pe.repeat = e.key.repeat != 0;
        out.push_back(pe);
        break;
      }
      default:
        break;
    }
  }
}

Vec2 SdlPlatform::canvasSize() const { return impl_->lastCanvas; }

void SdlPlatform::render(World& world) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  auto t0 = std::chrono::steady_clock::now();
  m.builder.build(world, m.frame);
  auto t1 = std::chrono::steady_clock::now();
  TextLayout* text = m.builder.textIfUsed();
  m.renderer->draw(m.frame, m.canvas, m.drawableW, m.drawableH, text ? &text->atlas() : nullptr);
  auto t2 = std::chrono::steady_clock::now();
  m.stats.prepareMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
  m.stats.submitMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
  m.stats.drawCalls = m.renderer->drawCalls();
  m.stats.triangles = m.renderer->triangles();
}

Image SdlPlatform::readCanvas() {
  Impl& m = *impl_;
  if (!m.renderer) return {};
  return m.renderer->readPixels(m.canvas);
}

void SdlPlatform::present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

void SdlPlatform::setFullscreen(bool on) {
  Impl& m = *impl_;
  if (!m.window || on == m.fullscreen) return;
  if (SDL_SetWindowFullscreen(m.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logLine(std::string("window: cannot switch full screen: ") + SDL_GetError());
    return;
  }
  m.fullscreen = on;
  if (!on && m.windowed.width > 0) SDL_SetWindowSize(m.window, m.windowed.width, m.windowed.height);
  m.refreshSize();
}

bool SdlPlatform::fullscreen() const { return impl_->fullscreen; }

WindowState SdlPlatform::windowState() const {
  WindowState s = impl_->windowed;
  s.fullscreen = impl_->fullscreen;
  return s;
}

bool SdlPlatform::openAudio(Mixer& mixer) {
  std::string err;
  if (impl_->audio.open(mixer, err)) return true;
  impl_->error = "no sound device: " + err;
  return false;
}

RenderStats SdlPlatform::stats() const { return impl_->stats; }

std::string SdlPlatform::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

std::string SdlPlatform::rendererName() const {
  if (!impl_->context) return {};
  const GLubyte* s = glGetString(GL_RENDERER);
  return s ? reinterpret_cast<const char*>(s) : "";
}

Vec2 SdlPlatform::windowSize() const {
  return {static_cast<float>(impl_->windowW), static_cast<float>(impl_->windowH)};
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The page's back gesture (history popstate) reaches the game as the back key, like Android's.
extern "C" EMSCRIPTEN_KEEPALIVE void slidebound_web_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}
#endif
