/*
 * Turns controller JSON into an AnimatorController and back. Reading goes in a fixed order: clips
 * are read into a map by name, states then look their clip up in it, and the links between states
 * are checked last, when the names are known. A problem found in a key is handed up to its track,
 * then its clip, and ends the read with nullptr and the error text. Writing walks the states and
 * gathers the clips they use, so a clip that no state uses is not written. Both directions share
 * one table of property names.
 */
#include "engine/anim/AnimationJson.h"

#include <map>
#include <set>

#include "engine/anim/EaseNames.h"
#include "engine/anim/JsonFields.h"

namespace engine {

namespace {

struct PropertyName {
  AnimProperty property;
  const char* name;
};
// Used for reading and for writing. A property without a row here is refused when read and comes
// out of propertyName as "position".
constexpr PropertyName kProperties[] = {{AnimProperty::Position, "position"},
                                        {AnimProperty::Rotation, "rotation"},
                                        {AnimProperty::EulerAngles, "euler"},
                                        {AnimProperty::Scale, "scale"},
                                        {AnimProperty::Active, "active"}};

// Returns the clip, or nullptr with `error` set. `name` is the clip's key in the file and becomes
// its name; `where` is the path that the places of tracks, keys and events are appended to.
std::shared_ptr<AnimationClip> readClip(const nlohmann::json& value, const std::string& name,
                                        const std::string& where, std::string& error) {
  JsonFields clip(value, where);
  clip.allowOnly({"length", "loop", "tracks", "events"});
  const bool loop = clip.boolean("loop", false);
  std::vector<AnimationTrack> tracks;
  // Latest key time over all tracks: the default for the length and the bound it is checked
  // against.
  float lastKey = 0;
  if (const nlohmann::json* list = clip.array("tracks")) {
    for (size_t i = 0; i < list->size() && clip.ok(); ++i) {
      JsonFields track((*list)[i], where + "/tracks[" + std::to_string(i) + "]");
      track.allowOnly({"path", "property", "keys"});
      const std::string path = track.text("path");
      const std::string propertyText = track.text("property");
      const PropertyName* property = nullptr;
      for (const PropertyName& p : kProperties)
        if (propertyText == p.name) property = &p;
      if (!property) track.fail("'property' must be position, rotation, euler, scale or active");
      std::vector<AnimationKey> keys;
      if (const nlohmann::json* keyList = track.array("keys", true)) {
        for (size_t k = 0; k < keyList->size() && track.ok(); ++k) {
          JsonFields key((*keyList)[k], track.where() + "/keys[" + std::to_string(k) + "]");
          key.allowOnly({"time", "value", "ease"});
          AnimationKey out;
          // A missing time falls back to -1, so the check below refuses it together with negative
          // ones.
          out.time = key.number("time", -1.0f);
          if (out.time < 0) key.fail("'time' must be a number of seconds, 0 or more");
          const nlohmann::json* v = key.raw("value");
          // Visibility is kept as a number in x: true becomes 1 and false 0, on either side of the
          // 0.5 at which AnimationTrack::sampleActive shows the part.
          if (property && property->property == AnimProperty::Active) {
            if (!v || !v->is_boolean())
              key.fail("'value' must be true or false");
            else
              out.value = {v->get<bool>() ? 1.0f : 0.0f, 0, 0};
          } else if (!v || !JsonFields::toVec3(*v, out.value)) {
            key.fail("'value' must be 3 numbers");
          }
          const std::string ease = key.text("ease", "Linear");
          if (auto e = EaseNames::find(ease))
            out.ease = *e;
          else
            key.fail("unknown ease '" + ease + "'");
          // Equal times pass, so two keys at 0.5 make the value jump there.
          if (!keys.empty() && out.time < keys.back().time) key.fail("keys must be in time order");
          track.absorb(key);
          keys.push_back(out);
          lastKey = std::max(lastKey, out.time);
        }
        if (track.ok() && keys.empty()) track.fail("a track needs at least one key");
      }
      clip.absorb(track);
      // `property` is null for an unknown name, but that has failed the track, so the dereference
      // is reached only with a row found.
      if (track.ok()) tracks.emplace_back(path, property->property, std::move(keys));
    }
  }
  // Without a length, keys ending at 0.6 give a clip of 0.6 seconds. A clip whose keys all lie at
  // 0, or that has none, must state its length, or the next check refuses it.
  const float length = clip.number("length", lastKey);
  if (clip.ok() && length <= 0) clip.fail("'length' must be above 0 (or the keys must span some time)");
  // With a length of 1.2, a key at 1.20005 passes and one at 1.2002 does not.
  if (clip.ok() && lastKey > length + 1e-4f) clip.fail("a key lies after the clip's end");
  auto out = std::make_shared<AnimationClip>(name, length, loop);
  for (AnimationTrack& t : tracks) out->addTrack(std::move(t));
  if (const nlohmann::json* events = clip.array("events")) {
    for (size_t i = 0; i < events->size() && clip.ok(); ++i) {
      JsonFields e((*events)[i], where + "/events[" + std::to_string(i) + "]");
      e.allowOnly({"time", "name"});
      const float t = e.number("time", -1.0f);
      const std::string eventName = e.text("name");
      if (t < 0 || t > length + 1e-4f) e.fail("'time' must lie within the clip");
      if (eventName.empty()) e.fail("'name' must be a non-empty string");
      clip.absorb(e);
      // addEvent sorts, so events may stand in any order in the file, unlike keys.
      if (e.ok()) out->addEvent({t, eventName});
    }
  }
  if (!clip.ok()) {
    error = clip.error();
    return nullptr;
  }
  return out;
}

}  // namespace

const char* AnimationJson::propertyName(AnimProperty property) {
  for (const PropertyName& p : kProperties)
    if (p.property == property) return p.name;
  return "position";
}

std::shared_ptr<AnimatorController> AnimationJson::readController(const nlohmann::json& value,
                                                                  const std::string& where,
                                                                  std::string& error) {
  JsonFields c(value, where);
  c.allowOnly({"defaultState", "clips", "states"});
  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  if (const nlohmann::json* list = c.object("clips")) {
    for (const auto& item : list->items()) {
      std::string clipError;
      auto clip = readClip(item.value(), item.key(), where + "/clips/" + item.key(), clipError);
      if (!clip) {
        error = clipError;
        return nullptr;
      }
      clips[item.key()] = std::move(clip);
    }
  }
  auto controller = std::make_shared<AnimatorController>();
  std::set<std::string> names;
  // Links wait here until the states are read, because a state may go on to one listed later, as
  // "Attack" to an "Idle" below it.
  std::vector<std::pair<std::string, std::string>> nextOf;
  if (const nlohmann::json* states = c.array("states", true)) {
    for (size_t i = 0; i < states->size() && c.ok(); ++i) {
      JsonFields s((*states)[i], where + "/states[" + std::to_string(i) + "]");
      s.allowOnly({"name", "clip", "speed", "next", "blend"});
      AnimatorState state;
      state.name = s.text("name");
      if (state.name.empty()) s.fail("'name' must be a non-empty string");
      if (!names.insert(state.name).second) s.fail("two states are called '" + state.name + "'");
      const std::string clipName = s.text("clip");
      // A state may have no clip; the animator then takes its length as 1 second and has no tracks
      // to apply.
      if (!clipName.empty()) {
        const auto it = clips.find(clipName);
        if (it == clips.end())
          s.fail("no clip called '" + clipName + "'");
        else
          state.clip = it->second;
      }
      state.speed = s.number("speed", 1.0f);
      if (state.speed < 0) s.fail("'speed' must not be negative");
      state.next = s.text("next");
      state.nextBlend = s.number("blend", 0.0f);
      if (state.nextBlend < 0) s.fail("'blend' must not be negative");
      // Leaves the loop before addState, so a failed state never enters the controller.
      if (!s.ok()) {
        c.absorb(s);
        break;
      }
      if (!state.next.empty()) nextOf.emplace_back(state.name, state.next);
      controller->addState(std::move(state));
    }
  }
  for (const auto& [from, to] : nextOf)
    if (!names.count(to)) c.fail("state '" + from + "' goes on to '" + to + "', which does not exist");
  const std::string defaultState = c.text("defaultState");
  if (!defaultState.empty()) {
    if (!names.count(defaultState)) c.fail("'defaultState' names no state");
    controller->setDefaultState(defaultState);
  }
  if (!c.ok()) {
    error = c.error();
    return nullptr;
  }
  return controller;
}

nlohmann::json AnimationJson::writeController(const AnimatorController& controller) {
  nlohmann::json clips = nlohmann::json::object();
  nlohmann::json states = nlohmann::json::array();
  // Clips are stored by name; two different clips that share a name get numbered keys.
  std::map<const AnimationClip*, std::string> keyOf;
  for (int i = 0; i < controller.stateCount(); ++i) {
    const AnimatorState& s = controller.state(i);
    nlohmann::json state = {{"name", s.name}, {"speed", JsonFields::tidy(s.speed)}};
    if (s.clip) {
      // A clip is written once, at the first state that uses it; later states with the same
      // pointer only repeat its key.
      auto known = keyOf.find(s.clip.get());
      if (known == keyOf.end()) {
        std::string key = s.clip->name().empty() ? s.name : s.clip->name();
        // If "idle" is taken, "idle2" is tried, then "idle3". Reading names a clip after its key,
        // so the second "idle" comes back as "idle2".
        for (int n = 2; clips.contains(key); ++n) key = s.clip->name() + std::to_string(n);
        known = keyOf.emplace(s.clip.get(), key).first;
        clips[key] = writeClip(*s.clip);
      }
      state["clip"] = known->second;
    }
    // An empty `next` and a zero `blend` are left out, matching the values readController assumes
    // for them.
    if (!s.next.empty()) state["next"] = s.next;
    if (s.nextBlend > 0) state["blend"] = JsonFields::tidy(s.nextBlend);
    states.push_back(std::move(state));
  }
  // nlohmann::json turns a braced list into an object only while each item is a pair that starts
  // with a string; otherwise it becomes an array.
  return {{"defaultState", controller.defaultState()},
          {"clips", std::move(clips)},
          {"states", std::move(states)}};
}

nlohmann::json AnimationJson::writeClip(const AnimationClip& clip) {
  nlohmann::json tracks = nlohmann::json::array();
  for (const AnimationTrack& t : clip.tracks()) {
    nlohmann::json keys = nlohmann::json::array();
    for (const AnimationKey& k : t.keys()) {
      nlohmann::json key = {{"time", JsonFields::tidy(k.time)}};
      if (t.property() == AnimProperty::Active)
        key["value"] = k.value.x >= 0.5f;
      else
        key["value"] = JsonFields::vec3Json(k.value);
      // Linear is what readClip assumes when `ease` is absent.
      if (k.ease != Ease::Linear) key["ease"] = std::string(EaseNames::name(k.ease));
      keys.push_back(std::move(key));
    }
    tracks.push_back(
        {{"path", t.path()}, {"property", propertyName(t.property())}, {"keys", std::move(keys)}});
  }
  nlohmann::json out = {
      {"length", JsonFields::tidy(clip.length())}, {"loop", clip.loop()}, {"tracks", std::move(tracks)}};
  if (!clip.events().empty()) {
    nlohmann::json events = nlohmann::json::array();
    for (const AnimationEvent& e : clip.events())
      events.push_back({{"time", JsonFields::tidy(e.time)}, {"name", e.name}});
    out["events"] = std::move(events);
  }
  return out;
}

}  // namespace engine
