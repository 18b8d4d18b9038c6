#pragma once
// The running world: every live object, the frame loop and the services that components use.
// Exactly one world is current at a time; engine services reach it through World::current().
//
// One frame runs these phases in order:
//   1. clock     the frame's time step is taken
//   2. input     injected or device input becomes this frame's state; pointer presses reach colliders
//   3. update    pending start() calls, then update() of every ticking component
//   4. sequences timed sequences and delayed calls, then tweens
//   5. physics   trigger contacts, swept along each trigger's motion since the last frame
//   6. layout    interface layout (hooks of the interface layer)
//   7. render    drawing (hooks of the presentation layer)
//   8. end       destruction requested during the frame takes effect, then a requested scene load

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

class SequenceScheduler;
class TweenManager;
class Physics;
class Input;
class SceneManager;
class Resources;
class Random;
class Prefs;

/// The phases a hook can run in.
enum class FramePhase { Input, Update, Sequences, Physics, Layout, Render, End };

/// What a world is set up with.
struct WorldConfig {
  std::string assetRoot;  // folder that resource paths are relative to; empty: none
  std::string prefsPath;  // preference database file; empty: an in-memory store
  unsigned seed = 0;      // seed of the global random generator (0: a fixed default)
};

class World {
 public:
  explicit World(const WorldConfig& config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The current world; asserts that there is one.
  static World& current();
  /// The current world, or nullptr.
  static World* currentOrNull();

  // --- objects ---
  /// Creates an active root object (or a child of `parent`) in this world.
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  /// Takes a detached tree into the world under `parent` (nullptr: as a root) and runs its
  /// creation and enable steps before returning.
  GameObject& adopt(std::unique_ptr<GameObject> tree, Transform* parent = nullptr,
                    KeepWorld keep = KeepWorld::No);
  /// Copies a template (or any object) with its subtree into the world under `parent`, remapping
  /// references that point inside it; the copy's lifecycle has run when this returns.
  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  /// Same, placing the copy at a world position and rotation.
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  /// Requests destruction of an object and its subtree at the end of the frame.
  void destroy(GameObject& object);
  /// Requests destruction of one component at the end of the frame (not a transform).
  void destroy(Component& component);
  /// Runs the pending destructions now (the end-of-frame step); tests and loaders use it.
  void flushDestroyed();
  /// Keeps a root object (and its subtree) across scene loads; a child is made a root first.
  void keepAcrossScenes(GameObject& object);
  /// The root objects, in sibling order.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// First active object with this exact tag, or nullptr.
  GameObject* findWithTag(std::string_view tag) const;
  /// First active root or descendant with this name, or nullptr.
  GameObject* find(std::string_view name) const;
  /// Every object in the world (active or not), parents before children.
  std::vector<GameObject*> allObjects() const;

  // --- frames ---
  /// Runs one frame with the given real duration (clamped to the clock's maximum).
  void runFrame(float realSeconds);
  /// Runs `n` frames of the clock's fixed step.
  void stepFrames(int n);
  /// Runs fixed-step frames until at least `seconds` of real time have passed.
  void stepSeconds(float seconds);
  /// Registers a function to run in a phase of every frame; returns an id for removeHook.
  int addHook(FramePhase phase, std::function<void()> fn);
  /// Removes a hook.
  void removeHook(int id);
  /// True while a frame is running.
  bool inFrame() const { return inFrame_; }
  /// Size of the drawable canvas area in pixels (the design canvas when headless).
  Vec2 screenSize() const { return screenSize_; }
  /// Set by the presentation layer when the window's canvas area changes.
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  /// Asks the program to end after the current frame (the frame driver reads it).
  void requestQuit() { quitRequested_ = true; }
  /// True once requestQuit() was called.
  bool quitRequested() const { return quitRequested_; }

  // --- services ---
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  SequenceScheduler& sequences() { return *sequences_; }
  TweenManager& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  Input& input() { return *input_; }
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return *resources_; }
  Random& random() { return *random_; }
  Prefs& prefs() { return *prefs_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  bool quitRequested_ = false;

  void setWorldRecursive(GameObject& go, World* w);
  void refreshActive(GameObject& go);
  void collectLifecycle(GameObject& go, std::vector<Handle<Component>>& out);
  void deliverLifecycle(const std::vector<Handle<Component>>& list);
  void syncComponent(Component& c);
  void addUpdatable(Component& c);
  void removeUpdatable(Component& c);
  void addPendingStart(Component& c);
  void removePendingStart(Component& c);
  void runStarts();
  void runUpdates();
  void destroyNow(GameObject& go);
  void runHooks(FramePhase phase);
  void deactivateForTeardown(GameObject& go);

  Clock clock_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> updatables_;
  std::vector<Component*> pendingStarts_;
  bool updatablesHoles_ = false;
  bool pendingStartsHoles_ = false;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  bool inFrame_ = false;
  bool tearingDown_ = false;
  Vec2 screenSize_{1080, 1920};

  std::unique_ptr<SequenceScheduler> sequences_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Prefs> prefs_;
  World* previous_ = nullptr;
};

/// Requests destruction of an object in its world at the end of the frame.
void destroy(GameObject& object);
/// Requests destruction of a component at the end of the frame.
void destroy(Component& component);
/// Copies a template into the current world (see World::instantiate).
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
