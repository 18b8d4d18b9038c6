#pragma once
// Scenes by name. A scene is a registered builder that creates its objects; loading a scene destroys
// every object that is not kept across scene loads and then runs the builder.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

/// Progress of an asynchronous scene load.
struct SceneLoad {
  std::string name;
  bool isDone = false;
  /// Called once the new scene is in place.
  std::function<void()> completed;
};

class SceneManager {
 public:
  /// Creates the objects of a scene in the world.
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world);

  /// Registers (or replaces) a scene builder.
  void registerScene(std::string name, Builder builder);
  /// True when a scene of that name is registered.
  bool hasScene(const std::string& name) const;
  /// Replaces the scene: at the end of the current frame, or at once when no frame is running.
  /// An unknown name is logged and ignored.
  void loadScene(const std::string& name);
  /// Replaces the scene at the end of the next frame, so the current one keeps running for a
  /// frame; the returned record turns done then. An unknown name is logged and gives none.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  /// Name of the scene now loaded (empty before the first load).
  const std::string& activeScene() const { return active_; }

  /// Adds a listener told the name of each scene as it is unloaded; returns an id.
  int addUnloadedListener(std::function<void(const std::string&)> fn);
  /// Adds a listener told the name of each scene once it is loaded; returns an id.
  int addLoadedListener(std::function<void(const std::string&)> fn);
  /// Removes a listener of either kind.
  void removeListener(int id);

  /// Performs a load that has fallen due (the world's end-of-frame step).
  void endOfFrame();

 private:
  void perform(const std::string& name);

  World& world_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<SceneLoad> pendingAsync_;
  long long asyncDueFrame_ = 0;
  struct Listener {
    int id;
    bool loaded;
    std::function<void(const std::string&)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
