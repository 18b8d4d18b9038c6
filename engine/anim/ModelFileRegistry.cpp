/*
 * Keeps the process-wide tables that link component type names and C++ classes to the functions
 * that read and write their JSON settings, plus the function that turns a sound's name into a
 * clip. The built-in entries for Animator and AudioSource are defined here, and ModelFile's
 * register calls add to or replace them. One mutex guards the tables, and lookups hand out copies,
 * so a callback fetched here runs with the mutex free.
 */
#include "engine/anim/ModelFileRegistry.h"

#include <map>
#include <mutex>

#include "engine/anim/AnimationJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JsonFields.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

bool readAnimator(GameObject& object, const nlohmann::json& settings, ModelReadContext& context,
                  std::string& error);
bool readAudioSource(GameObject& object, const nlohmann::json& settings, ModelReadContext& context,
                     std::string& error);
bool writeAnimator(const Component& component, nlohmann::json& settings, ModelWriteContext& context,
                   std::string& error);
bool writeAudioSource(const Component& component, nlohmann::json& settings, ModelWriteContext& context,
                      std::string& error);

// Every access to these members happens under `mutex`, which isn't recursive: calling a registered
// function while holding it would deadlock if that function looked something up here, as
// readAudioSource does.
struct Registry {
  std::mutex mutex;
  std::map<std::string, ModelFile::ComponentReader, std::less<>> readers{{"Animator", readAnimator},
                                                                         {"AudioSource", readAudioSource}};
  // Keyed by exact class: a subclass has a type_index of its own and needs its own entry. The
  // static_casts in the writers rely on this key matching the component passed in.
  std::map<std::type_index, ModelFileRegistry::Writer> writers{
      {typeid(Animator), {"Animator", writeAnimator}},
      {typeid(AudioSource), {"AudioSource", writeAudioSource}}};
  ModelFile::ClipResolver clips;
};

// Built on first use, which C++ makes thread-safe, so registering from another file's static
// initialiser finds the built-in entries already in place.
Registry& registry() {
  static Registry r;
  return r;
}

// Checks every field before touching `object`, so a failed read adds no Animator. The controller
// is either the name of one in the model, shared by pointer, or an object parsed on the spot,
// which isn't added to the model's controllers.
bool readAnimator(GameObject& object, const nlohmann::json& settings, ModelReadContext& context,
                  std::string& error) {
  const ModelData& model = context.model();
  JsonFields f(settings, "");
  f.allowOnly({"controller", "speed", "updateMode"});
  std::shared_ptr<const AnimatorController> controller;
  if (const nlohmann::json* c = f.raw("controller")) {
    if (c->is_string()) {
      const auto it = model.controllers.find(c->get<std::string>());
      if (it == model.controllers.end())
        f.fail("no controller called '" + c->get<std::string>() + "'");
      else
        controller = it->second;
    } else if (c->is_object()) {
      std::string inner;
      controller = AnimationJson::readController(*c, "controller", inner);
      if (!controller) f.fail(inner);
    } else {
      f.fail("'controller' must be a controller's name or a controller");
    }
  } else {
    f.fail("an Animator needs a 'controller'");
  }
  const float speed = f.number("speed", 1.0f);
  const std::string mode = f.text("updateMode", "game");
  if (mode != "game" && mode != "real") f.fail("'updateMode' must be \"game\" or \"real\"");
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  auto& animator = object.addComponent<Animator>();
  animator.setSpeed(speed);
  animator.setUpdateMode(mode == "real" ? Animator::UpdateMode::RealTime : Animator::UpdateMode::GameTime);
  animator.setController(controller);
  return true;
}

// Adds the AudioSource only once the fields pass. Volume outside 0..1 is refused here, while pitch
// and pan go to setters that clamp: a pitch of 9 is stored as 4, but a volume of 1.5 fails the
// read.
bool readAudioSource(GameObject& object, const nlohmann::json& settings, ModelReadContext&,
                     std::string& error) {
  JsonFields f(settings, "");
  f.allowOnly({"clip", "volume", "loop", "pitch", "pan", "mute", "playOnAwake", "bus"});
  const std::string clipName = f.text("clip");
  ClipRef clip;
  const ModelFile::ClipResolver resolve = ModelFileRegistry::clipResolver();
  // Without a resolver a named clip is no error; the source is built with a null clip. With one, a
  // name it can't resolve fails the read.
  if (!clipName.empty() && resolve) {
    clip = resolve(clipName);
    if (!clip) f.fail("no sound called '" + clipName + "'");
  }
  const float volume = f.number("volume", 1.0f);
  const float pitch = f.number("pitch", 1.0f);
  const float pan = f.number("pan", 0.0f);
  const bool loop = f.boolean("loop", false);
  const bool mute = f.boolean("mute", false);
  const bool playOnAwake = f.boolean("playOnAwake", false);
  const std::string bus = f.text("bus", "effects");
  if (bus != "effects" && bus != "music") f.fail("'bus' must be \"effects\" or \"music\"");
  if (volume < 0 || volume > 1) f.fail("'volume' must lie in 0..1");
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  auto& source = object.addComponent<AudioSource>();
  source.setClip(std::move(clip));
  source.setVolume(volume);
  source.setPitch(pitch);
  source.setPanStereo(pan);
  source.setLoop(loop);
  source.setMute(mute);
  source.setPlayOnAwake(playOnAwake);
  source.setBus(bus == "music" ? AudioBus::Music : AudioBus::Effects);
  return true;
}

// Writes the controller as a name, never inline, so one that was read from an inline object is
// saved as a named entry.
bool writeAnimator(const Component& component, nlohmann::json& settings, ModelWriteContext& context,
                   std::string& error) {
  const auto& animator = static_cast<const Animator&>(component);
  if (!animator.controller()) {
    error = "an Animator needs a controller";
    return false;
  }
  // The root's Animator suggests the model's own name rather than its object's name;
  // controllerName() may still add a number or return an earlier name.
  const bool onRoot = &animator.gameObject() == &context.root();
  settings["controller"] =
      context.controllerName(animator.controller(), onRoot ? context.name() : animator.gameObject().name());
  if (animator.speed() != 1.0f) settings["speed"] = JsonFields::tidy(animator.speed());
  if (animator.updateMode() == Animator::UpdateMode::RealTime) settings["updateMode"] = "real";
  return true;
}

// Each omitted value must equal the default in readAudioSource, such as volume 1 and bus
// "effects"; changing a default there alone would alter what saved files mean.
bool writeAudioSource(const Component& component, nlohmann::json& settings, ModelWriteContext&,
                      std::string&) {
  const auto& source = static_cast<const AudioSource&>(component);
  if (source.clip()) settings["clip"] = source.clip()->name();
  if (source.volume() != 1.0f) settings["volume"] = JsonFields::tidy(source.volume());
  if (source.pitch() != 1.0f) settings["pitch"] = JsonFields::tidy(source.pitch());
  if (source.panStereo() != 0.0f) settings["pan"] = JsonFields::tidy(source.panStereo());
  if (source.loop()) settings["loop"] = true;
  if (source.mute()) settings["mute"] = true;
  if (source.playOnAwake()) settings["playOnAwake"] = true;
  if (source.bus() == AudioBus::Music) settings["bus"] = "music";
  return true;
}

}  // namespace

ModelFile::ComponentReader ModelFileRegistry::reader(std::string_view type) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.readers.find(type);
  return it == r.readers.end() ? ModelFile::ComponentReader{} : it->second;
}

ModelFileRegistry::Writer ModelFileRegistry::writer(std::type_index cppType) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.writers.find(cppType);
  return it == r.writers.end() ? Writer{} : it->second;
}

ModelFile::ClipResolver ModelFileRegistry::clipResolver() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.clips;
}

// Replaces an existing reader of the same name, built-in ones included.
void ModelFile::registerComponent(std::string type, ComponentReader reader) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.readers[std::move(type)] = std::move(reader);
}

void ModelFile::unregisterComponent(std::string_view type) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.readers.find(type); it != r.readers.end()) r.readers.erase(it);
}

bool ModelFile::hasComponent(std::string_view type) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.readers.find(type) != r.readers.end();
}

void ModelFile::registerWriter(std::type_index cppType, std::string type, ComponentWriter writer) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.writers.insert_or_assign(cppType, ModelFileRegistry::Writer{std::move(type), std::move(writer)});
}

bool ModelFile::hasWriter(std::type_index cppType) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.writers.count(cppType) > 0;
}

void ModelFile::setClipResolver(ClipResolver resolver) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.clips = std::move(resolver);
}

// A null result has two meanings, which `known` tells apart: true means no resolver is set, so the
// name couldn't be checked; false means the resolver has no such clip.
ClipRef ModelFile::resolveClip(std::string_view name, bool& known) {
  const ClipResolver resolve = ModelFileRegistry::clipResolver();
  known = true;
  if (!resolve) return nullptr;
  ClipRef clip = resolve(name);
  known = clip != nullptr;
  return clip;
}

}  // namespace engine
