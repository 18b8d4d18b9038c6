/*
 * Swaps the world's contents between named scenes. While a frame runs, loadScene only records the
 * name, and loadSceneAsync records its request in a slot of its own whether or not a frame is
 * running; endOfFrame later carries both out through perform, the plain load first. Outside a
 * frame loadScene calls perform at once. Each slot holds one request, so a later loadScene
 * replaces an earlier one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

void SceneManager::registerScene(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) const { return builders_.count(name) > 0; }

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    logLine("scene \"" + name + "\" is not registered");
    return;
  }
  if (world_.inFrame())
    pending_ = name;
  else
    perform(name);
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  if (!hasScene(name)) {
    logLine("scene \"" + name + "\" is not registered");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  pendingAsync_ = load;
  // The frame running now (or the next one, between frames) still belongs to the old scene.
  asyncDueFrame_ = world_.clock().frameCount + 1;
  return load;
}

void SceneManager::endOfFrame() {
  if (!pending_.empty()) {
    // The slot is emptied before perform runs, so a name that a builder or listener records
    // meanwhile is not cleared with it.
    std::string name = std::move(pending_);
    pending_.clear();
    perform(name);
  }
  // A request made in frame 10 has due frame 11, so the end of frame 10 passes it over.
  if (pendingAsync_ && world_.clock().frameCount >= asyncDueFrame_) {
    auto load = std::move(pendingAsync_);
    pendingAsync_.reset();
    perform(load->name);
    load->isDone = true;
    if (load->completed) load->completed();
  }
}

void SceneManager::perform(const std::string& name) {
  std::string old = active_;
  for (const auto& root : world_.roots())
    if (!root->isPersistent()) world_.destroy(*root);
  // The old objects must be gone before the unloaded listeners and the new builder run.
  world_.flushDestroyed();
  if (!old.empty()) {
    // Iterating a copy lets a listener add or remove listeners without invalidating this loop.
    auto ls = listeners_;
    for (auto& l : ls)
      if (!l.loaded) l.fn(old);
  }
  active_ = name;
  auto it = builders_.find(name);
  if (it != builders_.end()) it->second(world_);
  auto ls = listeners_;
  for (auto& l : ls)
    if (l.loaded) l.fn(name);
}

int SceneManager::addUnloadedListener(std::function<void(const std::string&)> fn) {
  listeners_.push_back({nextId_, false, std::move(fn)});
  return nextId_++;
}

int SceneManager::addLoadedListener(std::function<void(const std::string&)> fn) {
  listeners_.push_back({nextId_, true, std::move(fn)});
  return nextId_++;
}

void SceneManager::removeListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine
