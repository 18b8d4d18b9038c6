#pragma once
// The interface layer of a world: it knows the canvases, lays them out and paints their draw lists
// in the layout phase of every frame, and routes the pointer to widgets. It lives as a component on
// a root object kept across scene loads, made the first time a canvas is enabled (or by of()).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class EventRouter;
class Graphic;
class World;

class UiSystem : public Component {
  ENGINE_COMPONENT(UiSystem)
 public:
  /// A layer with no canvases yet.
  UiSystem();
  /// A copy starts with no canvases and a fresh router.
  UiSystem(const UiSystem& other);
  ~UiSystem() override;

  /// The interface layer of `world`, created on first use.
  static UiSystem& of(World& world);
  /// The interface layer of `world`, or nullptr when none was made.
  static UiSystem* find(const World& world);

  /// Pointer movement, in design units, past which a press becomes a drag and stops being a click.
  float dragThresholdDesign = 20;

  /// Adds an enabled canvas (canvases do this themselves).
  void addCanvas(Canvas& canvas);
  /// Removes a canvas (canvases do this when they are disabled).
  void removeCanvas(Canvas& canvas);
  /// The root canvases, in drawing order (increasing sorting order, then the order they came in).
  std::vector<Canvas*> canvases() const;

  /// Fits every screen canvas to the screen and runs the layout groups (the layout phase does this).
  void layoutNow();
  /// Refills every canvas's draw list from the current state (the layout phase does this after layout).
  void paintNow();
  /// Lays out and paints at once.
  void refreshNow() {
    layoutNow();
    paintNow();
  }

  /// The top-most graphic under a screen point that takes the pointer, or nullptr.
  Graphic* raycast(Vec2 screen) const;
  /// The drag threshold in screen pixels for the current screen.
  float dragThresholdPixels() const;
  /// The pointer routing.
  EventRouter& events() { return *router_; }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  std::vector<Handle<Canvas>> canvases_;
  std::unique_ptr<EventRouter> router_;
  int inputHook_ = 0;
  int layoutHook_ = 0;
};

}  // namespace engine
