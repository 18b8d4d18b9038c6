/*
 * Owns the object tree, delivers component lifecycle calls and drives the frame loop. Changes to
 * the tree pass through refreshActive(), which recomputes active flags for a subtree and then lets
 * syncComponent() bring its components into line with them. Destruction is split in two: destroy()
 * marks and queues, and flushDestroyed() later runs the hooks and frees memory. Hooks may create,
 * disable or destroy objects while lists are being walked, so the code works on handles, on
 * moved-out batches, or on slots that are nulled instead of erased.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
World* gCurrent = nullptr;
}

// Becomes current before the services are built, so World::current() already names this world
// during their construction. The earlier world is remembered and made current again by the
// destructor, so nested worlds must end in reverse order of creation.
World::World(const WorldConfig& config) {
  previous_ = gCurrent;
  gCurrent = this;
  sequences_ = std::make_unique<SequenceScheduler>(*this);
  tweens_ = std::make_unique<TweenManager>();
  physics_ = std::make_unique<Physics>(*this);
  input_ = std::make_unique<Input>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  resources_ = std::make_unique<Resources>(config.assetRoot);
  random_ = std::make_unique<Random>(config.seed);
  prefs_ = std::make_unique<Prefs>(config.prefsPath);
}

World::~World() {
  // Hooks run below may call World::current(), which has to mean this world even if another one
  // was current.
  gCurrent = this;
  // Every object, persistent ones included, goes through its disable and destroy steps while the
  // services they may call are still alive.
  tearingDown_ = true;
  // destroyNow() takes the object out of roots_, so the list shrinks each round. A root added by a
  // hook meanwhile is picked up by a later round.
  while (!roots_.empty()) {
    GameObject& last = *roots_.back();
    destroyNow(last);
  }
  destroyObjects_.clear();
  destroyComponents_.clear();
  tweens_.reset();
  sequences_.reset();
  scenes_.reset();
  input_.reset();
  physics_.reset();
  resources_.reset();
  prefs_.reset();
  random_.reset();
  gCurrent = previous_;
}

World& World::current() {
  assert(gCurrent && "no world is running");
  return *gCurrent;
}

World* World::currentOrNull() { return gCurrent; }

// ---------------------------------------------------------------------------------------------
// Objects

GameObject& World::createObject(std::string name, Transform* parent) {
  return adopt(GameObject::createDetached(std::move(name)), parent, KeepWorld::No);
}

void World::setWorldRecursive(GameObject& go, World* w) {
  go.world_ = w;
  for (auto& c : go.transform_->children_) setWorldRecursive(*c, w);
}

// Ownership moves into the parent's children or roots_, but the object itself stays at its
// address, so `go` and `t` remain valid after the move. The world pointer is set before
// refreshActive(), because syncComponent() ignores components whose object belongs to another
// world.
GameObject& World::adopt(std::unique_ptr<GameObject> tree, Transform* parent, KeepWorld keep) {
  assert(tree && !tree->world_);
  assert(!parent || parent->gameObject().world_ == this);
  GameObject& go = *tree;
  Transform& t = go.transform();
  Vec3 wp = t.localPosition_;
  Quat wr = t.localRotation_;
  setWorldRecursive(go, this);
  t.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(tree));
  else
    roots_.push_back(std::move(tree));
  // With an unrotated, unscaled parent at (10, 0, 0), a tree placed at (12, 0, 0) gets local
  // position (2, 0, 0). Local scale is left alone, so the parent's scale still multiplies it.
  if (parent && keep == KeepWorld::Yes) {
    // The tree's own placement was meant in world space.
    t.localPosition_ = parent->localToWorldMatrix().inverse().transformPoint(wp);
    t.localRotation_ = (parent->rotation().inverse() * wr).normalized();
  }
  // The placement fields were written directly, without the setters, so the cached matrices must
  // be invalidated here.
  t.markDirty();
  refreshActive(go);
  return go;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
  return adopt(original.cloneTree(), parent, KeepWorld::No);
}

// The requested placement is written into the local fields of the still detached copy; adopt()
// then converts it to the parent's space. Without a parent, local and world placement are the
// same.
GameObject& World::instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  auto tree = original.cloneTree();
  tree->transform().localPosition_ = position;
  tree->transform().localRotation_ = rotation;
  return adopt(std::move(tree), parent, KeepWorld::Yes);
}

void World::refreshActive(GameObject& go) {
  // During teardown an object not yet marked for destruction gets no lifecycle calls, so things
  // created by late hooks do not wake up.
  if (tearingDown_ && !go.isDestroyRequested()) return;
  Transform* p = go.transform_->parent();
  bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
  // First the flags of the whole subtree, so that every hook sees a consistent hierarchy.
  std::vector<GameObject*> stopped;
  auto visit = [&](auto& self, GameObject& g, bool pa) -> void {
    bool now = pa && g.activeSelf_;
    // Records the objects that go from active to inactive; their sequences are stopped before the
    // first hook runs.
    if (g.activeInHierarchy_ && !now) stopped.push_back(&g);
    g.activeInHierarchy_ = now;
    for (auto& c : g.transform_->children_) self(self, *c, now);
  };
  visit(visit, go, parentActive);
  for (GameObject* g : stopped)
    for (auto& c : g->components_) c->stopAllSequences();
  // The list is complete before any hook is called, and holds handles because a hook may remove
  // components that come later in it.
  std::vector<Handle<Component>> list;
  collectLifecycle(go, list);
  deliverLifecycle(list);
}

void World::collectLifecycle(GameObject& go, std::vector<Handle<Component>>& out) {
  for (auto& c : go.components_) out.emplace_back(c.get());
  for (auto& ch : go.transform_->children_) collectLifecycle(*ch, out);
}

void World::deliverLifecycle(const std::vector<Handle<Component>>& list) {
  for (const auto& h : list)
    if (Component* c = h.get()) syncComponent(*c);
}

// Compares the state a component should have with the one last delivered, so repeated calls do
// nothing once they agree. Flags are set before their hook runs, which keeps a nested call from
// delivering it twice. A disabled component on an active object still gets awake(), but not
// onEnable().
void World::syncComponent(Component& c) {
  GameObject& go = *c.gameObject_;
  if (go.world_ != this) return;
  if (go.activeInHierarchy_ && !c.awoken_ && !c.destroyRequested_ && !go.destroyRequested_) {
    c.awoken_ = true;
    c.awake();
  }
  // awake() may have switched things off again.
  bool should = go.world_ == this && go.activeInHierarchy_ && c.enabled_ && c.awoken_;
  if (should && !c.enableDelivered_) {
    c.enableDelivered_ = true;
    // Registration comes before onEnable(), so a component that switches itself off in that hook
    // is unregistered again by the nested call.
    if (c.ticks_) addUpdatable(c);
    if (!c.started_) addPendingStart(c);
    c.onEnable();
  } else if (!should && c.enableDelivered_) {
    c.enableDelivered_ = false;
    removeUpdatable(c);
    removePendingStart(c);
    c.onDisable();
  }
}

void World::addUpdatable(Component& c) {
  if (c.updateSlot_ >= 0) return;
  c.updateSlot_ = static_cast<int>(updatables_.size());
  updatables_.push_back(&c);
}

// Nulls the slot instead of erasing it: runUpdates() may be walking the list by index, and the
// other components' stored slots must stay correct. The holes are closed after the walk.
void World::removeUpdatable(Component& c) {
  if (c.updateSlot_ < 0) return;
  updatables_[static_cast<size_t>(c.updateSlot_)] = nullptr;
  c.updateSlot_ = -1;
  updatablesHoles_ = true;
}

void World::addPendingStart(Component& c) {
  if (c.startSlot_ >= 0) return;
  c.startSlot_ = static_cast<int>(pendingStarts_.size());
  pendingStarts_.push_back(&c);
}

void World::removePendingStart(Component& c) {
  if (c.startSlot_ < 0) return;
  pendingStarts_[static_cast<size_t>(c.startSlot_)] = nullptr;
  c.startSlot_ = -1;
}

// Marks the whole subtree at once, so searches and updates skip it from now on, but queues just
// the top object. Hooks and freeing wait for flushDestroyed().
void World::destroy(GameObject& object) {
  if (object.destroyRequested_ || object.world_ != this) return;
  auto mark = [](auto& self, GameObject& g) -> void {
    g.destroyRequested_ = true;
    for (auto& c : g.components_) c->stopAllSequences();
    for (auto& ch : g.transform_->children_) self(self, *ch);
  };
  mark(mark, object);
  destroyObjects_.emplace_back(&object);
}

void World::destroy(Component& component) {
  if (component.destroyRequested_) return;
  assert(&component != component.gameObject_->transform_ && "destroy the object, not its transform");
  // Where asserts are compiled out, the request is ignored, since the object relies on its
  // transform throughout its life.
  if (&component == component.gameObject_->transform_) return;
  component.destroyRequested_ = true;
  component.stopAllSequences();
  destroyComponents_.emplace_back(&component);
}

void World::destroyNow(GameObject& go) {
  // Disable everything below first (so hooks see a consistent inactive tree), then the destroy
  // steps, then free the memory.
  go.destroyRequested_ = true;
  // Handles let each later pass skip objects that a hook has already freed.
  std::vector<Handle<GameObject>> objects;
  auto collect = [&](auto& self, GameObject& g) -> void {
    g.destroyRequested_ = true;
    objects.emplace_back(&g);
    for (auto& ch : g.transform_->children_) self(self, *ch);
  };
  collect(collect, go);
  for (auto& h : objects)
    if (GameObject* g = h.get()) {
      // Clearing the flag directly makes syncComponent() deliver onDisable() and prevents a late
      // awake().
      g->activeInHierarchy_ = false;
      for (auto& c : g->components_) c->stopAllSequences();
    }
  // Components are walked by index because a hook may add to the vector and reallocate it.
  for (auto& h : objects)
    if (GameObject* g = h.get())
      for (size_t i = 0; i < g->components_.size(); ++i) syncComponent(*g->components_[i]);
  for (auto& h : objects)
    if (GameObject* g = h.get())
      for (size_t i = 0; i < g->components_.size(); ++i) {
        Component& c = *g->components_[i];
        // Components that never received awake() get no onDestroy(); clearing the flag first keeps
        // the call from repeating.
        if (c.awoken_) {
          c.awoken_ = false;
          c.onDestroy();
        }
      }
  if (GameObject* g = objects.front().get()) {
    // Hooks may have registered components again, so the raw pointers are dropped from both lists
    // before the memory goes.
    for (auto& h : objects)
      if (GameObject* o = h.get())
        for (auto& c : o->components_) {
          c->stopAllSequences();
          removeUpdatable(*c);
          removePendingStart(*c);
        }
    std::unique_ptr<GameObject> owned = g->transform_->detachFromOwner();
    owned.reset();
  }
}

void World::flushDestroyed() {
  // Destroy steps may request more destruction; keep going until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Moving the queue out lets hooks add requests to a fresh list, which the next round of the
    // loop handles.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c) continue;
      GameObject& go = *c->gameObject_;
      // Done by hand because syncComponent() does not consider destroyRequested_ when choosing the
      // enabled state, and would leave this component on.
      if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        removeUpdatable(*c);
        removePendingStart(*c);
        c->onDisable();
      }
      if (c->awoken_) {
        c->awoken_ = false;
        c->onDestroy();
      }
      removeUpdatable(*c);
      removePendingStart(*c);
      if (c->watchingTransform_) c->watchTransform(false);
      // Looked up after the hooks, which may have changed the vector. Erasing the entry frees the
      // component.
      auto it = std::find_if(go.components_.begin(), go.components_.end(),
                             [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it != go.components_.end()) go.components_.erase(it);
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objs)
      if (GameObject* g = h.get()) destroyNow(*g);
  }
}

void World::keepAcrossScenes(GameObject& object) {
  if (object.transform_->parent()) object.transform_->setParent(nullptr, KeepWorld::Yes);
  object.persistent_ = true;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* g : allObjects())
    if (g->activeInHierarchy_ && g->tag_ == tag && !g->destroyRequested_) return g;
  return nullptr;
}

GameObject* World::find(std::string_view name) const {
  for (GameObject* g : allObjects())
    if (g->activeInHierarchy_ && g->name() == name && !g->destroyRequested_) return g;
  return nullptr;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  auto visit = [&](auto& self, GameObject& g) -> void {
    out.push_back(&g);
    for (auto& c : g.transform_->children_) self(self, *c);
  };
  for (auto& r : roots_) visit(visit, *r);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Frames

void World::runStarts() {
  // Components enabled by a start() land in a new batch and start in the same frame.
  while (!pendingStarts_.empty()) {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (Component* c : batch)
      if (c) c->startSlot_ = -1;
    for (Component* c : batch) {
      // Skips holes and components disabled by an earlier start(); those are queued again when
      // next enabled.
      if (!c || c->started_ || !c->enableDelivered_) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void World::runUpdates() {
  // The count is fixed up front, so components added during the walk wait until the next frame.
  size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updatables_[i];
    if (!c || !c->started_ || c->destroyRequested_ || c->gameObject_->destroyRequested_) continue;
    c->update();
  }
  if (updatablesHoles_) {
    // Closes the holes in order: [A, null, B] becomes [A, B], and B's slot changes from 2 to 1.
    size_t w = 0;
    for (size_t i = 0; i < updatables_.size(); ++i)
      if (Component* c = updatables_[i]) {
        c->updateSlot_ = static_cast<int>(w);
        updatables_[w++] = c;
      }
    updatables_.resize(w);
    updatablesHoles_ = false;
  }
}

void World::runHooks(FramePhase phase) {
  // Hooks may add or remove hooks; run the ones present at the start, by id.
  std::vector<int> ids;
  for (auto& h : hooks_)
    if (h.phase == phase) ids.push_back(h.id);
  for (int id : ids) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    // Runs a copy, since the hook may remove itself or make hooks_ reallocate.
    auto fn = it->fn;
    fn();
  }
}

void World::runFrame(float realSeconds) {
  assert(!inFrame_ && "frames do not nest");
  inFrame_ = true;
  // With a maximum of 0.1 and a time scale of 0.5, a 0.4 second frame gives an unscaled step of
  // 0.1 and a scaled step of 0.05. Negative input becomes 0.
  float dt = std::clamp(realSeconds, 0.0f, clock_.maximumDeltaTime);
  clock_.unscaledDeltaTime = dt;
  clock_.deltaTime = dt * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.realtimeSinceStartup += dt;
  ++clock_.frameCount;

  input_->beginFrame();
  runHooks(FramePhase::Input);

  runStarts();
  runUpdates();
  runHooks(FramePhase::Update);

  sequences_->update();
  tweens_->update(clock_.deltaTime, clock_.unscaledDeltaTime);
  runHooks(FramePhase::Sequences);

  physics_->step();
  runHooks(FramePhase::Physics);

  runHooks(FramePhase::Layout);
  runHooks(FramePhase::Render);

  flushDestroyed();
  runHooks(FramePhase::End);
  scenes_->endOfFrame();
  // End hooks and the scene step may have requested more destruction, which is settled before the
  // frame closes.
  flushDestroyed();
  inFrame_ = false;
}

void World::stepFrames(int n) {
  for (int i = 0; i < n; ++i) runFrame(clock_.fixedStep);
}

void World::stepSeconds(float seconds) {
  // The small tolerance keeps a rounded sum just short of the goal from costing an extra frame.
  // The loop needs a positive fixed step to finish.
  double target = clock_.realtimeSinceStartup + seconds - 1e-6;
  while (clock_.realtimeSinceStartup < target) runFrame(clock_.fixedStep);
}

int World::addHook(FramePhase phase, std::function<void()> fn) {
  // Ids are not reused, so an id collected by runHooks() cannot come to mean a different hook.
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void World::removeHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void destroy(GameObject& object) {
  if (World* w = object.world()) w->destroy(object);
}

void destroy(Component& component) {
  if (World* w = component.world()) w->destroy(component);
}

GameObject& instantiate(const GameObject& original, Transform* parent) {
  return World::current().instantiate(original, parent);
}

}  // namespace engine
