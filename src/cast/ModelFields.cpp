/*
 * Turns the settings of cast models into values and back, and ties components to other parts of
 * their model. Reading has two stages: the value methods run at once and record a bad setting in
 * the JsonFields they are given, while `refer` and `checkStates` only queue work on the read
 * context, because the parts they need may not exist yet. Queued work reports failure by returning
 * false with `error` set. On the write side, objects become paths through `pathIn`, which fails
 * for an object outside the model.
 */
#include "cast/ModelFields.h"

#include "engine/anim/ModelFile.h"
#include "engine/audio/AudioSource.h"

AnimationInfo ModelFields::animation(engine::JsonFields& f, std::string_view key) {
  AnimationInfo info;
  const nlohmann::json* value = f.object(key, true);
  if (!value) return info;
  // The record gets a checker of its own; its error is passed to `f` at the end with the outer key
  // in front, so the message tells which animation is wrong.
  engine::JsonFields a(*value, "");
  a.allowOnly({"name", "speed", "callbackDelay"});
  info.name = a.text("name");
  info.speed = a.number("speed", 1.0f);
  info.callbackDelay = a.number("callbackDelay", 0.0f);
  if (info.name.empty()) a.fail("'name' must name an animator state");
  // Zero passes, so an animation may stand still; only values below zero are refused.
  if (info.speed < 0) a.fail("'speed' must not be negative");
  if (info.callbackDelay < 0) a.fail("'callbackDelay' must not be negative");
  if (!a.ok()) f.fail("'" + std::string(key) + "': " + a.error());
  return info;
}

nlohmann::json ModelFields::animationJson(const AnimationInfo& info) {
  return {{"name", info.name},
          {"speed", engine::JsonFields::tidy(info.speed)},
          {"callbackDelay", engine::JsonFields::tidy(info.callbackDelay)}};
}

ActionSound ModelFields::sound(engine::JsonFields& f, std::string_view key) {
  ActionSound sound;
  const nlohmann::json* value = f.object(key);
  if (!value) return sound;
  engine::JsonFields s(*value, "");
  s.allowOnly({"clip", "delay"});
  const std::string clip = s.text("clip");
  sound.delay = s.number("delay", 0.0f);
  if (sound.delay < 0) s.fail("'delay' must not be negative");
  // An empty or absent clip name skips the lookup and gives a sound that has a delay but no clip.
  if (!clip.empty()) {
    bool known = true;
    sound.clip = engine::ModelFile::resolveClip(clip, known);
    if (!known) s.fail("no sound called '" + clip + "'");
  }
  if (!s.ok()) f.fail("'" + std::string(key) + "': " + s.error());
  return sound;
}

nlohmann::json ModelFields::soundJson(const ActionSound& sound) {
  nlohmann::json j = {{"delay", engine::JsonFields::tidy(sound.delay)}};
  // A silent sound leaves the key out, which `sound` reads back as no clip.
  if (sound.clip) j["clip"] = sound.clip->name();
  return j;
}

std::optional<std::string> ModelFields::path(engine::JsonFields& f, std::string_view key) {
  if (!f.has(key)) return std::nullopt;
  const std::string p = f.text(key);
  // This also gives up when an earlier field of `f` has failed. A path that is present but empty
  // still comes back as a value, distinct from none.
  if (!f.ok()) return std::nullopt;
  return p;
}

std::vector<std::string> ModelFields::paths(engine::JsonFields& f, std::string_view key) {
  std::vector<std::string> out;
  const nlohmann::json* list = f.array(key);
  if (!list) return out;
  for (const nlohmann::json& item : *list) {
    if (!item.is_string()) {
      f.fail("'" + std::string(key) + "' must list part paths");
      // Drops the paths gathered so far; the failure recorded in `f` tells the caller that this is
      // not simply an empty list.
      return {};
    }
    out.push_back(item.get<std::string>());
  }
  return out;
}

engine::GameObject* ModelFields::findPart(engine::ModelReadContext& context, const std::string& key,
                                          const std::string& path, std::string& error) {
  engine::GameObject* go = context.part(path);
  if (!go) error = "'" + key + "': there is no part '" + path + "'";
  return go;
}

void ModelFields::refer(engine::ModelReadContext& context, std::string key, std::string path,
                        engine::Handle<engine::GameObject>& target) {
  // The key and path are moved into the queued function, but `target` is held by reference. It
  // must stay at the same address until the queue runs, so a list of handles has to get its final
  // size before its elements are passed here.
  context.later([&context, &target, key = std::move(key), path = std::move(path)](std::string& error) {
    engine::GameObject* go = findPart(context, key, path, error);
    if (!go) return false;
    target.reset(go);
    return true;
  });
}

void ModelFields::refer(engine::ModelReadContext& context, std::string key, std::string path,
                        engine::Handle<engine::Transform>& target) {
  context.later([&context, &target, key = std::move(key), path = std::move(path)](std::string& error) {
    engine::GameObject* go = findPart(context, key, path, error);
    if (!go) return false;
    target.reset(&go->transform());
    return true;
  });
}

void ModelFields::checkStates(engine::ModelReadContext& context,
                              const engine::Handle<engine::Animator>& animator,
                              std::vector<const AnimationInfo*> infos) {
  // Queued after the animator's own fix-up, so the handle is set by the time this runs.
  context.later([&animator, infos = std::move(infos)](std::string& error) {
    const engine::Animator* a = animator.get();
    // Without an animator or a controller there are no states to compare with, so the check
    // passes. The records are pointers into the model, which must outlive the queue.
    if (!a || !a->controller()) return true;
    for (const AnimationInfo* info : infos) {
      if (!a->hasState(info->name)) {
        error = "the animator has no state '" + info->name + "'";
        return false;
      }
    }
    return true;
  });
}

std::optional<std::string> ModelFields::pathIn(engine::ModelWriteContext& context,
                                               const engine::GameObject& part, std::string_view key,
                                               std::string& error) {
  std::optional<std::string> p = context.pathOf(part);
  if (!p)
    error = "'" + std::string(key) + "' refers to '" + part.name() + "', which is not a part of the model";
  return p;
}

bool ModelFields::writePaths(engine::ModelWriteContext& context,
                             const std::vector<engine::Handle<engine::GameObject>>& targets,
                             std::string_view key, nlohmann::json& settings, std::string& error) {
  // An empty list writes no key, and `paths` reads an absent key as an empty list.
  if (targets.empty()) return true;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& target : targets) {
    // One lost object fails the whole list; skipping it would silently move the later entries up.
    if (!target) {
      error = "'" + std::string(key) + "' holds an object that is gone";
      return false;
    }
    const std::optional<std::string> p = pathIn(context, *target, key, error);
    if (!p) return false;
    list.push_back(*p);
  }
  // Reached only when every target has a path, so a failure leaves the key untouched.
  settings[std::string(key)] = std::move(list);
  return true;
}
