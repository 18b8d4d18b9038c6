#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Frame times add up with rounding; a clip counts as finished this close to its end.
constexpr float kEndSlack = 1e-5f;
}  // namespace

// Runs every enabled animator of a world once per frame, after all component updates, in the order
// they were enabled. One frame hook per world; it goes away with the world's last animator.
class AnimatorSystem {
 public:
  static void add(Animator& a) {
    World* w = a.world();
    if (!w) return;
    Entry& e = entries()[w];
    if (e.animators.empty()) e.hook = w->addHook(FramePhase::Update, [w] { run(*w); });
    e.animators.emplace_back(&a);
  }
  static void remove(Animator& a, World* w) {
    auto it = entries().find(w);
    if (it == entries().end()) return;
    auto& list = it->second.animators;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Handle<Animator>& h) { return h.identity() == &a; }),
               list.end());
    if (list.empty()) {
      w->removeHook(it->second.hook);
      entries().erase(it);
    }
  }

 private:
  struct Entry {
    int hook = 0;
    std::vector<Handle<Animator>> animators;
  };
  static std::map<World*, Entry>& entries() {
    static std::map<World*, Entry> map;
    return map;
  }
  static void run(World& w) {
    auto it = entries().find(&w);
    if (it == entries().end()) return;
    // Event handlers may enable or disable animators: walk a copy and skip the ones that left.
    const std::vector<Handle<Animator>> list = it->second.animators;
    for (const Handle<Animator>& h : list)
      if (Animator* a = h.get(); a && a->registered_) a->frameStep();
  }
};

Animator::Animator(const Animator& other)
    : Component(other), controller_(other.controller_), speed_(other.speed_), mode_(other.mode_) {}

Animator::~Animator() = default;

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // Parts keep the pose they are in; a new controller binds (and takes its rest pose) afresh.
  controller_ = std::move(controller);
  bindings_.clear();
  current_ = {};
  previous_ = {};
  if (controller_ && !controller_->defaultState().empty()) play(controller_->defaultState(), 0.0f);
}

std::string_view Animator::currentState() const {
  if (!controller_ || current_.state < 0) return {};
  return controller_->state(current_.state).name;
}

bool Animator::hasState(std::string_view state) const {
  return controller_ && controller_->findState(state) >= 0;
}

float Animator::clipLength(const Playback& p) const {
  const AnimatorState& s = controller_->state(p.state);
  return s.clip ? s.clip->length() : 1.0f;
}

float Animator::normalizedTime() const {
  if (!controller_ || current_.state < 0) return 0.0f;
  return current_.time / clipLength(current_);
}

float Animator::clipTime(const Playback& p) const {
  const AnimatorState& s = controller_->state(p.state);
  if (!s.clip) return 0.0f;
  const float length = s.clip->length();
  if (!s.clip->loop()) return std::clamp(p.time, 0.0f, length);
  const float t = std::fmod(p.time, length);
  return t < 0 ? t + length : t;
}

void Animator::enterState(int state, float normalizedTime) {
  current_.state = state;
  current_.time = std::max(0.0f, normalizedTime) * clipLength(current_);
  // Started inside a frame before that frame's animation step: the step shows the start pose
  // instead of advancing, so the state has run for exactly one frame when the next frame begins.
  World* w = world();
  holdThisFrame_ = w && w->inFrame() && lastFrame_ != Time::frameCount();
}

bool Animator::play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->findState(state) : -1;
  if (index < 0) {
    logLine("animator: no state '" + std::string(state) + "' on " + gameObject().name());
    return false;
  }
  if (normalizedTime < 0 && index == current_.state && previous_.state < 0) return true;
  previous_ = {};
  enterState(index, normalizedTime);
  // A template is not posed: its parts keep the pose the model was built with.
  if (world()) applyPose();
  return true;
}

bool Animator::crossFade(std::string_view state, float seconds, float normalizedTime) {
  if (seconds <= 0 || current_.state < 0) return play(state, std::max(0.0f, normalizedTime));
  const int index = controller_ ? controller_->findState(state) : -1;
  if (index < 0) {
    logLine("animator: no state '" + std::string(state) + "' on " + gameObject().name());
    return false;
  }
  previous_ = current_;
  fadeElapsed_ = 0;
  fadeDuration_ = seconds;
  enterState(index, normalizedTime);
  if (world()) applyPose();
  return true;
}

void Animator::step(Playback& p, float seconds, std::vector<const AnimationEvent*>* events) {
  const AnimatorState& s = controller_->state(p.state);
  const float before = p.time;
  p.time += seconds * s.speed;
  if (!s.clip) return;
  const float length = s.clip->length();
  const bool loop = s.clip->loop();
  if (events && p.time > before) {
    // Events inside [before, now); a one-shot clip that reaches its end also fires events at the end.
    for (const AnimationEvent& e : s.clip->events()) {
      if (loop) {
        const float first = e.time + std::ceil((before - e.time) / length) * length;
        for (float t = first; t < p.time; t += length) events->push_back(&e);
      } else if (e.time >= before &&
                 (e.time < p.time || (p.time >= length - kEndSlack && e.time <= length))) {
        events->push_back(&e);
      }
    }
  }
  if (!loop && p.time >= length - kEndSlack && &p == &current_ && !s.next.empty()) {
    const int next = controller_->findState(s.next);
    if (next >= 0) {
      // Hand over with the time left in this step, so chains of states keep exact timing.
      const float spare = s.speed > 0 ? std::max(0.0f, p.time - length) / s.speed : 0.0f;
      if (s.nextBlend > 0) {
        previous_ = p;
        previous_.time = length;
        fadeElapsed_ = 0;
        fadeDuration_ = s.nextBlend;
      }
      p.state = next;
      p.time = spare * controller_->state(next).speed;
      return;
    }
  }
  // A one-shot holds at its end.
  if (!loop) p.time = std::min(p.time, length);
}

void Animator::advance(float seconds) {
  if (!controller_ || current_.state < 0) return;
  std::vector<const AnimationEvent*> events;
  if (previous_.state >= 0) {
    step(previous_, seconds * speed_, nullptr);
    fadeElapsed_ += seconds * speed_;
    if (fadeElapsed_ >= fadeDuration_ - kEndSlack) previous_ = {};
  }
  step(current_, seconds * speed_, &events);
  applyPose();
  if (events.empty()) return;
  // Copy the names first: a handler may change the state (and with it what the pointers refer to).
  std::vector<std::string> names;
  for (const AnimationEvent* e : events) names.push_back(e->name);
  for (const std::string& name : names) {
    for (AnimationEventReceiver* r : gameObject().getComponents<AnimationEventReceiver>())
      r->onAnimationEvent(name);
    if (listener_) listener_(name);
  }
}

void Animator::frameStep() {
  const long long frame = Time::frameCount();
  lastFrame_ = frame;
  if (holdThisFrame_) {
    holdThisFrame_ = false;
    applyPose();
    return;
  }
  advance(mode_ == UpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime());
}

Animator::Binding* Animator::bind(int channel) {
  if (bindings_.size() != controller_->channels().size()) bindings_.resize(controller_->channels().size());
  Binding& b = bindings_[static_cast<size_t>(channel)];
  if (b.resolved && !b.target) b.resolved = false;  // the part was destroyed
  if (!b.resolved && !b.missing) {
    const std::string& path = controller_->channels()[static_cast<size_t>(channel)].path;
    Transform* t = path.empty() ? &transform() : transform().find(path);
    if (!t) {
      logLine("animator: " + gameObject().name() + " has no part '" + path + "'");
      b.missing = true;
      return nullptr;
    }
    b.target = t;
    b.resolved = true;
    b.restPosition = t->localPosition();
    b.restRotation = t->localRotation();
    b.restScale = t->localScale();
    b.restActive = t->gameObject().activeSelf();
  }
  return b.resolved ? &b : nullptr;
}

void Animator::applyPose() {
  if (!controller_ || current_.state < 0) return;
  const auto& channels = controller_->channels();
  const size_t n = channels.size();
  // For every channel: the value the current state gives, and during a fade the previous one's.
  std::vector<const AnimationTrack*> now(n, nullptr), before(n, nullptr);
  auto collect = [&](const Playback& p, std::vector<const AnimationTrack*>& out) {
    const AnimatorState& s = controller_->state(p.state);
    if (!s.clip) return;
    const std::vector<int>& map = controller_->trackChannels(p.state);
    for (size_t i = 0; i < map.size(); ++i) out[static_cast<size_t>(map[i])] = &s.clip->tracks()[i];
  };
  collect(current_, now);
  const bool fading = previous_.state >= 0 && fadeDuration_ > 0;
  if (fading) collect(previous_, before);
  const float w = fading ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
  const float tNow = clipTime(current_);
  const float tBefore = fading ? clipTime(previous_) : 0.0f;

  for (size_t c = 0; c < n; ++c) {
    if (!now[c] && !before[c]) {
      // Nothing drives this part now; if something did last time, it goes back to rest.
      if (c < bindings_.size() && bindings_[c].written) {
        Binding& b = bindings_[c];
        b.written = false;
        if (!b.target) continue;
        switch (channels[c].property) {
          case AnimProperty::Position:
            b.target->setLocalPosition(b.restPosition);
            break;
          case AnimProperty::Rotation:
          case AnimProperty::EulerAngles:
            b.target->setLocalRotation(b.restRotation);
            break;
          case AnimProperty::Scale:
            b.target->setLocalScale(b.restScale);
            break;
          case AnimProperty::Active:
            b.target->gameObject().setActive(b.restActive);
            break;
        }
      }
      continue;
    }
    Binding* b = bind(static_cast<int>(c));
    if (!b) continue;
    b->written = true;
    Transform& t = *b->target;
    switch (channels[c].property) {
      case AnimProperty::Position:
      case AnimProperty::Scale: {
        const Vec3 rest = channels[c].property == AnimProperty::Position ? b->restPosition : b->restScale;
        const Vec3 to = now[c] ? now[c]->sampleVector(tNow) : rest;
        const Vec3 from = before[c] ? before[c]->sampleVector(tBefore) : rest;
        const Vec3 v = fading ? lerp(from, to, w) : to;
        if (channels[c].property == AnimProperty::Position)
          t.setLocalPosition(v);
        else
          t.setLocalScale(v);
        break;
      }
      case AnimProperty::Rotation:
      case AnimProperty::EulerAngles: {
        const Quat to = now[c] ? now[c]->sampleRotation(tNow) : b->restRotation;
        const Quat from = before[c] ? before[c]->sampleRotation(tBefore) : b->restRotation;
        t.setLocalRotation(fading ? slerp(from, to, w) : to);
        break;
      }
      case AnimProperty::Active: {
        // Visibility cannot blend: it follows whichever state weighs more.
        const bool show = (fading && w < 0.5f)
                              ? (before[c] ? before[c]->sampleActive(tBefore) : b->restActive)
                              : (now[c] ? now[c]->sampleActive(tNow) : b->restActive);
        if (t.gameObject().activeSelf() != show) t.gameObject().setActive(show);
        break;
      }
    }
  }
}

void Animator::onEnable() {
  if (!registered_) {
    AnimatorSystem::add(*this);
    registered_ = true;
  }
  if (controller_ && !controller_->defaultState().empty()) {
    previous_ = {};
    current_ = {};
    play(controller_->defaultState(), 0.0f);
  }
}

void Animator::onDisable() {
  if (registered_) {
    AnimatorSystem::remove(*this, world());
    registered_ = false;
  }
}

}  // namespace engine
