#pragma once
// The loader scene, the first the game opens: the loading screen shows the title and a bar that
// fills while the objects of `objectsToLoad` appear one by one (0.1 s each); after at least 2 s in
// all, "Home" is loaded. The loading screen outlives its scene and fades out over the first half
// second of the home screen, which shows through it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

/// The loader scene's controller, on the loading screen's root.
class LoadingScene : public engine::Component {
  ENGINE_COMPONENT(LoadingScene)
 public:
  /// The scene's name.
  static constexpr std::string_view NAME = "Loader";
  /// Seconds the loading screen shows at least.
  static constexpr float MIN_SHOWN = 2.0f;
  /// Seconds each object of `objectsToLoad` adds.
  static constexpr float PER_OBJECT = 0.1f;
  /// Seconds the loading screen takes to fade out over the home screen.
  static constexpr float FADE_OUT = 0.5f;
  /// Drawing order of the loading screen: above the scenes, below the global canvas.
  static constexpr int SORTING_ORDER = 90;

  LoadingScene() = default;
  /// Copies the references; the copy has not loaded anything.
  LoadingScene(const LoadingScene& other);

  /// The loading screen; it survives the switch to "Home" and fades out there.
  engine::Handle<engine::CanvasGroup> rootCanvas;
  /// Objects activated one by one while loading.
  std::vector<engine::Handle<engine::GameObject>> objectsToLoad;
  /// The bar that fills while the screen shows (none: no bar).
  engine::Handle<engine::RectTransform> barFill;

  /// Registers the loader scene with `world`.
  static void install(engine::World& world);
  /// Builds the loader scene in `world` now: the start-up object and the loading screen.
  static void build(engine::World& world);
  /// Seconds the loading screen waits before "Home" is loaded, for `objectCount` objects.
  static float loadingSeconds(int objectCount);

 protected:
  /// Keeps the loading screen across scene changes and listens for the loader scene's unloading.
  void awake() override;
  /// Starts the loading sequence.
  void start() override;
  /// Fills the bar.
  void update() override;
  /// Stops listening.
  void onDestroy() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Sequence loading();
  void fadeOut();

  int unloadListener_ = 0;
  float shown_ = 0;
  bool fading_ = false;
};
