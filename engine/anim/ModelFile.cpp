/*
 * Moves character models between JSON text, ModelData and live GameObject trees. Reading goes
 * through parse(), which checks the file's structure, and build(), which creates the parts and
 * lets a registered reader make each component; loader() joins the two. Saving goes through
 * capture(), which asks a registered writer for each component's settings, and then toJson() or
 * write(). Readers, writers and the sound resolver sit in one registry behind a mutex, and are
 * copied out under the lock and called without it. Failures travel upwards as one message, which
 * gains its place on the way.
 */
#include "engine/anim/ModelFile.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "engine/anim/AnimationJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JsonFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Declared ahead because the initialisers of Registry refer to these functions.
bool readAnimator(GameObject& object, const nlohmann::json& settings, ModelReadContext& context,
                  std::string& error);
bool readAudioSource(GameObject& object, const nlohmann::json& settings, ModelReadContext& context,
                     std::string& error);
bool writeAnimator(const Component& component, nlohmann::json& settings, ModelWriteContext& context,
                   std::string& error);
bool writeAudioSource(const Component& component, nlohmann::json& settings, ModelWriteContext& context,
                      std::string& error);

// What captureNode needs for one C++ class: the type name to put in the file and the function that
// fills in the settings.
struct Writer {
  std::string type;
  ModelFile::ComponentWriter write;
};

// The mutex guards all three members below it. The built-in components are part of the
// initialisers, so they are present before any lookup can happen.
struct Registry {
  std::mutex mutex;
  // std::less<> lets find() take a string_view without building a string first.
  std::map<std::string, ModelFile::ComponentReader, std::less<>> readers{{"Animator", readAnimator},
                                                                         {"AudioSource", readAudioSource}};
  // Keyed by the exact C++ class, while readers are keyed by the name in the file. A component
  // that is both saved and loaded needs an entry in each map, under the same type name.
  std::map<std::type_index, Writer> writers{{typeid(Animator), {"Animator", writeAnimator}},
                                            {typeid(AudioSource), {"AudioSource", writeAudioSource}}};
  ModelFile::ClipResolver clips;
};

Registry& registry() {
  // Created on first use, so a registration made during static initialisation in another source
  // file already finds it. The language makes this first creation thread-safe.
  static Registry r;
  return r;
}

// Reads and checks all settings before it adds the component, so a failure leaves the object
// without a half-configured Animator.
bool readAnimator(GameObject& object, const nlohmann::json& settings, ModelReadContext& context,
                  std::string& error) {
  const ModelData& model = context.model();
  // The place is empty because buildNode puts the part's path and the component type in front of
  // the message.
  JsonFields f(settings, "");
  f.allowOnly({"controller", "speed", "updateMode"});
  std::shared_ptr<const AnimatorController> controller;
  // A string names one of the model's shared controllers, while an object is a controller written
  // in place, which belongs to this animator's settings and gets no entry in model.controllers.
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

bool readAudioSource(GameObject& object, const nlohmann::json& settings, ModelReadContext&,
                     std::string& error) {
  JsonFields f(settings, "");
  f.allowOnly({"clip", "volume", "loop", "pitch", "pan", "mute", "playOnAwake", "bus"});
  const std::string clipName = f.text("clip");
  ClipRef clip;
  // The resolver is copied under the lock and called after it is released. std::mutex is not
  // recursive, so a resolver that called back into ModelFile would otherwise deadlock.
  ModelFile::ClipResolver resolve;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    resolve = r.clips;
  }
  // Without a resolver the name is not checked and the source gets a null clip, so models still
  // build where no sounds are set up. With a resolver, an unknown name is an error.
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
  // The bounds themselves are accepted: 0 and 1 pass, 1.01 fails. Pitch and pan are passed on
  // without a range check here.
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

bool writeAnimator(const Component& component, nlohmann::json& settings, ModelWriteContext& context,
                   std::string& error) {
  const auto& animator = static_cast<const Animator&>(component);
  if (!animator.controller()) {
    error = "an Animator needs a controller";
    return false;
  }
  // Compared by address, so a child that happens to share the root's name is not taken for it. The
  // root's animator proposes context.name(), which capture() may have been given separately; other
  // animators propose their own part's name.
  const bool onRoot = &animator.gameObject() == &context.root();
  settings["controller"] =
      context.controllerName(animator.controller(), onRoot ? context.name() : animator.gameObject().name());
  // Settings equal to the fallbacks in readAnimator are left out. Those fallbacks and these tests
  // must change together, or a saved file would load with different values.
  if (animator.speed() != 1.0f) settings["speed"] = JsonFields::tidy(animator.speed());
  if (animator.updateMode() == Animator::UpdateMode::RealTime) settings["updateMode"] = "real";
  return true;
}

bool writeAudioSource(const Component& component, nlohmann::json& settings, ModelWriteContext&,
                      std::string&) {
  // The cast holds because captureNode picks a writer by the component's exact class. As in
  // writeAnimator, a value is left out when it equals the reader's fallback: volume 1, pitch 1,
  // pan 0, flags off, bus "effects".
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

std::string lineOf(std::string_view text, size_t byte) {
  const size_t end = std::min(byte, text.size());
  return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// Reads a part and, by recursion, the parts below it. An error starts with the part's path from
// the root, such as "root/Body", but without the file, which parse() adds.
bool readNode(const nlohmann::json& value, const std::string& parentPath, ModelNode& out,
              std::string& error) {
  // The part's own name is part of where every later problem is reported.
  if (value.is_object() && value.contains("name") && value["name"].is_string())
    out.name = value["name"].get<std::string>();
  const std::string here = out.name.empty() ? "(a part without a name)" : out.name;
  const std::string path = parentPath.empty() ? here : parentPath + "/" + here;
  JsonFields n(value, path);
  n.allowOnly({"name", "position", "rotation", "scale", "active", "tag", "layer", "components", "children"});
  // The slash joins names into paths, so a name containing one could not be told from two nested
  // parts.
  if (out.name.empty() || out.name.find('/') != std::string::npos)
    n.fail("'name' must be a non-empty name without '/'");
  out.position = n.vec3("position", {});
  out.rotation = n.vec3("rotation", {});
  out.scale = n.vec3("scale", {1, 1, 1});
  out.active = n.boolean("active", true);
  out.tag = n.text("tag", "Untagged");
  out.layer = n.integer("layer", 0);
  if (out.layer < 0 || out.layer > 31) n.fail("'layer' must lie in 0..31");
  if (const nlohmann::json* list = n.array("components")) {
    // The loop ends at the first problem, since later messages would be dropped anyway.
    for (size_t i = 0; i < list->size() && n.ok(); ++i) {
      const nlohmann::json& c = (*list)[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        n.fail("component " + std::to_string(i) + " needs a 'type' string");
        break;
      }
      ModelComponent component;
      component.type = c["type"].get<std::string>();
      component.settings = c;
      // The type is kept separately. Left in the settings, it would be rejected by readers that
      // call allowOnly(), as both built-in ones do.
      component.settings.erase("type");
      out.components.push_back(std::move(component));
    }
  }
  if (const nlohmann::json* children = n.array("children")) {
    std::set<std::string> names;
    for (size_t i = 0; i < children->size() && n.ok(); ++i) {
      ModelNode child;
      std::string childError;
      if (!readNode((*children)[i], path, child, childError)) {
        // The child's message already holds the full path, so it is absorbed; fail() would put
        // this part's path in front a second time.
        n.absorb(childError);
        break;
      }
      // Names must differ among siblings, because a path has to lead to one part. "Body/Hand" and
      // "Head/Hand" can exist side by side.
      if (!names.insert(child.name).second) n.fail("two parts are called '" + child.name + "'");
      out.children.push_back(std::move(child));
    }
  }
  if (!n.ok()) {
    error = n.error();
    return false;
  }
  return true;
}

// The counterpart of readNode: a field equal to that function's fallback is left out, so a part
// with nothing special is written as its name alone. A new default must be changed in both places.
nlohmann::json nodeJson(const ModelNode& node) {
  nlohmann::json j = {{"name", node.name}};
  auto vec = [](Vec3 v) { return JsonFields::vec3Json(v); };
  if (node.position != Vec3{}) j["position"] = vec(node.position);
  if (node.rotation != Vec3{}) j["rotation"] = vec(node.rotation);
  if (node.scale != Vec3{1, 1, 1}) j["scale"] = vec(node.scale);
  if (!node.active) j["active"] = false;
  if (node.tag != "Untagged") j["tag"] = node.tag;
  if (node.layer != 0) j["layer"] = node.layer;
  if (!node.components.empty()) {
    nlohmann::json list = nlohmann::json::array();
    for (const ModelComponent& c : node.components) {
      // Settings that are not an object are replaced by an empty one, so that the type can be
      // stored by key. The type is set after the copy and so wins over a "type" in the settings.
      nlohmann::json entry = c.settings.is_object() ? c.settings : nlohmann::json::object();
      entry["type"] = c.type;
      list.push_back(std::move(entry));
    }
    j["components"] = std::move(list);
  }
  if (!node.children.empty()) {
    nlohmann::json list = nlohmann::json::array();
    for (const ModelNode& c : node.children) list.push_back(nodeJson(c));
    j["children"] = std::move(list);
  }
  return j;
}

// Creates one part with its components, then its children. The tree is owned by unique_ptr all the
// way, so returning nullptr on an error also destroys what was built so far.
std::unique_ptr<GameObject> buildNode(const ModelNode& node, ModelReadContext& context,
                                      const std::string& path, std::string& error) {
  auto go = GameObject::createDetached(node.name);
  Transform& t = go->transform();
  t.setLocalPosition(node.position);
  t.setLocalRotation(Quat::euler(node.rotation));
  t.setLocalScale(node.scale);
  go->setTag(node.tag);
  go->setLayer(node.layer);
  for (const ModelComponent& c : node.components) {
    // An empty function after the lookup means that the type is unknown. The copy also stays
    // usable if the type is unregistered while this build is running.
    ModelFile::ComponentReader reader;
    {
      Registry& r = registry();
      std::lock_guard lock(r.mutex);
      const auto it = r.readers.find(c.type);
      if (it != r.readers.end()) reader = it->second;
    }
    if (!reader) {
      error = path + ": no reader for component type '" + c.type + "'";
      return nullptr;
    }
    std::string what;
    // The context is shared by the whole build, so the place is set anew before each reader runs.
    context.setPlace(path + ": " + c.type);
    // At this moment the part has neither children nor a parent. A reader cannot look up other
    // parts yet; whatever depends on them has to wait until the tree is complete, as
    // checkAnimators does.
    if (!reader(*go, c.settings, context, what)) {
      error = path + ": " + c.type + ": " + what;
      return nullptr;
    }
  }
  for (const ModelNode& child : node.children) {
    auto built = buildNode(child, context, path + "/" + child.name, error);
    if (!built) return nullptr;
    go->addChild(std::move(built));
  }
  // Applied after the components and children are in place, so a reader cannot learn from the
  // object that the part will be inactive.
  if (!node.active) go->setActive(false);
  return go;
}

// Every part an animator's tracks name must exist below it.
bool checkAnimators(const GameObject& go, const std::string& path, std::string& error) {
  // This runs on the finished tree because readAnimator is called before the children exist. A
  // controller shared by several animators is checked once for each, against the parts below that
  // animator.
  if (const Animator* a = go.getComponent<Animator>(); a && a->controller()) {
    for (const AnimatorChannel& ch : a->controller()->channels()) {
      // An empty path is accepted without a search.
      if (!ch.path.empty() && !go.transform().find(ch.path)) {
        error = path + ": Animator: a track animates '" + ch.path + "', which is not a part below it";
        return false;
      }
    }
  }
  for (int i = 0; i < go.transform().childCount(); ++i) {
    const GameObject& child = go.transform().child(i)->gameObject();
    if (!checkAnimators(child, path + "/" + child.name(), error)) return false;
  }
  return true;
}

// Where a key goes in a written object: names and types first, nested lists last, the rest in
// alphabetical order between them.
int keyRank(const std::string& key) {
  // The position in this list is the rank, and other keys get 50, so the list must stay shorter
  // than that. "name" ranks 2, "tag" 50 and "children" 105, which gives that order in the file.
  static constexpr std::string_view first[] = {"format", "version",  "name",     "type",     "time", "value",
                                               "path",   "property", "position", "rotation", "scale"};
  static constexpr std::string_view last[] = {"keys",       "clips",    "states", "controllers",
                                              "components", "children", "root"};
  for (int i = 0; i < static_cast<int>(std::size(first)); ++i)
    if (key == first[i]) return i;
  for (int i = 0; i < static_cast<int>(std::size(last)); ++i)
    if (key == last[i]) return 100 + i;
  return 50;
}

bool isFlat(const nlohmann::json& j) {
  // An empty array counts as flat, but an object never does, not even an empty one. A list of
  // lists is not flat either and is spread over several lines.
  if (j.is_array())
    return std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_primitive(); });
  return j.is_primitive();
}

// Indented JSON that keeps short things on one line: number lists, and objects of plain values such
// as keyframes and most components, so that a file reads part by part.
void writeTidy(const nlohmann::json& j, int indent, std::string& out) {
  const std::string pad(static_cast<size_t>(indent), ' ');
  const std::string inner(static_cast<size_t>(indent + 2), ' ');
  if (j.is_object()) {
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    // The keys arrive in alphabetical order from the JSON object. The sort must be stable to keep
    // that order among the many keys that share rank 50.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::string& a, const std::string& b) { return keyRank(a) < keyRank(b); });
    const bool flat =
        std::all_of(keys.begin(), keys.end(), [&](const std::string& k) { return isFlat(j[k]); });
    // Handled before the flat form, which would write an empty object as braces with two spaces
    // between them.
    if (keys.empty()) {
      out += "{}";
      return;
    }
    if (flat) {
      // Built in a string of its own, so that it can be thrown away if it turns out too long.
      std::string line = "{ ";
      for (size_t i = 0; i < keys.size(); ++i) {
        if (i) line += ", ";
        // dump() adds the quotes and escapes special characters in the key.
        line += nlohmann::json(keys[i]).dump() + ": ";
        writeTidy(j[keys[i]], indent + 2, line);
      }
      line += " }";
      // At indent 4 an object of 106 characters still goes on one line; one of 107 is broken up
      // below, one key per line.
      if (line.size() + static_cast<size_t>(indent) <= 110) {
        out += line;
        return;
      }
    }
    out += "{\n";
    for (size_t i = 0; i < keys.size(); ++i) {
      out += inner + nlohmann::json(keys[i]).dump() + ": ";
      writeTidy(j[keys[i]], indent + 2, out);
      out += i + 1 < keys.size() ? ",\n" : "\n";
    }
    out += pad + "}";
  } else if (j.is_array()) {
    if (j.empty()) {
      out += "[]";
      return;
    }
    // Unlike a flat object, a flat list stays on one line whatever its length.
    if (isFlat(j)) {
      out += "[";
      for (size_t i = 0; i < j.size(); ++i) {
        if (i) out += ", ";
        writeTidy(j[i], indent + 2, out);
      }
      out += "]";
      return;
    }
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      out += inner;
      writeTidy(j[i], indent + 2, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += pad + "]";
  } else if (j.is_number_float() && std::fabs(j.get<double>()) < 1e9 &&
             j.get<double>() == std::floor(j.get<double>())) {
    // Whole numbers read as they are meant: 1 rather than 1.0.
    out += std::to_string(static_cast<long long>(j.get<double>()));
  } else {
    // Takes strings, booleans, null, integers and fractions, and also whole floats from 1e9
    // upwards; the limit above keeps the cast to long long within range.
    out += j.dump();
  }
}

// Euler degrees as a file shows them: each in -180..180 and rounded to a thousandth of a degree, so
// that a turn written as -30 does not come back as 329.99997.
Vec3 tidyAngles(Vec3 degrees) {
  auto one = [](float d) {
    // Rounding comes before the range tests: 329.99997 becomes 330 and then -30, and 180.0001
    // becomes 180 instead of flipping to about -180. One turn is added or taken away at most, so
    // the input should lie within a turn or so of zero.
    float r = std::round(d * 1000.0f) / 1000.0f;
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    // Turns a negative zero into a plain one.
    return r == 0.0f ? 0.0f : r;
  };
  return {one(degrees.x), one(degrees.y), one(degrees.z)};
}

std::string demangledName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence the deleter std::free. If it fails, the raw
  // type name is used in the message.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Fills a ModelNode from a live part and its children, the reverse of buildNode. On failure `out`
// may be partly filled, and capture() then discards the whole model.
bool captureNode(const GameObject& go, ModelWriteContext& context, const std::string& path, ModelNode& out,
                 std::string& error) {
  const Transform& t = go.transform();
  out.name = go.name();
  // The same rule as in readNode, checked here so that a capture cannot produce a file that
  // parse() would refuse.
  if (out.name.empty() || out.name.find('/') != std::string::npos) {
    error = path + ": a part's name must be non-empty and without '/'";
    return false;
  }
  out.position = t.localPosition();
  out.rotation = tidyAngles(t.localEulerAngles());
  out.scale = t.localScale();
  out.active = go.activeSelf();
  out.tag = go.tag();
  out.layer = go.layer();
  for (const auto& c : go.components()) {
    // The transform is already saved as position, rotation and scale, and buildNode gets one with
    // every new part.
    if (dynamic_cast<const Transform*>(c.get())) continue;
    Writer writer;
    {
      Registry& r = registry();
      std::lock_guard lock(r.mutex);
      // typeid gives the object's actual class, so a class derived from Animator does not match
      // Animator's entry and needs a writer of its own.
      const auto it = r.writers.find(typeid(*c));
      if (it != r.writers.end()) writer = it->second;
    }
    // A component that cannot be written stops the capture, so it does not go missing from the
    // file unnoticed.
    if (!writer.write) {
      error = path + ": no writer for component class " + demangledName(typeid(*c));
      return false;
    }
    ModelComponent component;
    component.type = writer.type;
    std::string what;
    if (!writer.write(*c, component.settings, context, what)) {
      error = path + ": " + writer.type + ": " + what;
      return false;
    }
    out.components.push_back(std::move(component));
  }
  std::set<std::string> names;
  for (int i = 0; i < t.childCount(); ++i) {
    const GameObject& child = t.child(i)->gameObject();
    if (!names.insert(child.name()).second) {
      error = path + ": two parts are called '" + child.name() + "'";
      return false;
    }
    ModelNode node;
    if (!captureNode(child, context, path + "/" + child.name(), node, error)) return false;
    out.children.push_back(std::move(node));
  }
  return true;
}

}  // namespace

// Checks the structure of the file and the controllers, but leaves component settings as raw JSON.
// A misspelt setting or an unknown controller name in an Animator therefore shows up in build(),
// not here.
std::optional<ModelData> ModelFile::parse(std::string_view text, const std::string& file,
                                          std::string& error) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    error = file + ": line " + lineOf(text, e.byte) + ": not valid JSON";
    return std::nullopt;
  }
  JsonFields top(doc, file);
  top.allowOnly({"format", "version", "controllers", "root"});
  if (top.text("format") != kFormat) top.fail("'format' must be \"" + std::string(kFormat) + "\"");
  const int version = top.integer("version", 0);
  // A missing version reads as 0 and is refused, since the accepted one is 1.
  if (top.ok() && version != ModelData::kVersion)
    top.fail("version " + std::to_string(version) + " is not one this game reads (it reads " +
             std::to_string(ModelData::kVersion) + ")");
  ModelData model;
  if (const nlohmann::json* controllers = top.object("controllers")) {
    for (const auto& item : controllers->items()) {
      if (!top.ok()) break;
      std::string what;
      // The place passed in already names the file and the controller, so a failure is absorbed
      // below without adding the file again.
      auto c = AnimationJson::readController(item.value(), file + ": controllers/" + item.key(), what);
      if (!c)
        top.absorb(what);
      else
        model.controllers[item.key()] = std::move(c);
    }
  }
  const nlohmann::json* root = top.object("root", true);
  if (top.ok() && root) {
    std::string what;
    // readNode's message begins at the root part, so the file is put in front before it is
    // absorbed.
    if (!readNode(*root, "", model.root, what)) top.absorb(file + ": " + what);
  }
  if (!top.ok()) {
    error = top.error();
    return std::nullopt;
  }
  return model;
}

nlohmann::json ModelFile::toJson(const ModelData& model) {
  nlohmann::json doc = {{"format", kFormat}, {"version", ModelData::kVersion}};
  if (!model.controllers.empty()) {
    nlohmann::json controllers = nlohmann::json::object();
    // Each controller pointer is dereferenced, so the map must not hold a null one.
    for (const auto& [name, c] : model.controllers) controllers[name] = AnimationJson::writeController(*c);
    doc["controllers"] = std::move(controllers);
  }
  doc["root"] = nodeJson(model.root);
  return doc;
}

std::string ModelFile::write(const ModelData& model) {
  std::string out;
  writeTidy(toJson(model), 0, out);
  out += '\n';
  return out;
}

std::unique_ptr<GameObject> ModelFile::build(const ModelData& model, const std::string& file,
                                             std::string& error, Resources* resources) {
  std::string what;
  ModelReadContext context(model, resources);
  // The order matters: all parts are built first, then the context finishes its work on the whole
  // tree, then the track paths are checked. Each step is skipped once one has failed, so `what`
  // keeps the message of the step that went wrong.
  auto root = buildNode(model.root, context, model.root.name, what);
  if (root && !context.finish(*root, what)) root.reset();
  if (root && !checkAnimators(*root, model.root.name, what)) root.reset();
  if (!root) error = file + ": " + what;
  return root;
}

void ModelFile::registerComponent(std::string type, ComponentReader reader) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // A later registration under the same name replaces the earlier one, built-in types included.
  r.readers[std::move(type)] = std::move(reader);
}

void ModelFile::unregisterComponent(std::string_view type) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Found first and erased by iterator, because erasing directly by string_view needs a newer
  // standard library than find() does.
  if (auto it = r.readers.find(type); it != r.readers.end()) r.readers.erase(it);
}

bool ModelFile::hasComponent(std::string_view type) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.readers.find(type) != r.readers.end();
}

void ModelFile::setClipResolver(ClipResolver resolver) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // An empty resolver switches the lookup off; clip names in models are then accepted unchecked.
  r.clips = std::move(resolver);
}

ClipRef ModelFile::resolveClip(std::string_view name, bool& known) {
  ClipResolver resolve;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    resolve = r.clips;
  }
  // `known` turns false in one case: a resolver is set and has no such sound. Without a resolver
  // the result is null but `known` stays true, matching how readAudioSource treats names.
  known = true;
  if (!resolve) return nullptr;
  ClipRef clip = resolve(name);
  known = clip != nullptr;
  return clip;
}

Resources::FileLoader ModelFile::loader(Resources* resources) {
  // The pointer is captured as it is, so `resources` must outlive the returned loader.
  return [resources](std::string_view text, const std::string& file,
                     std::string& error) -> std::unique_ptr<GameObject> {
    auto model = parse(text, file, error);
    if (!model) return nullptr;
    return build(*model, file, error, resources);
  };
}

void ModelFile::registerWriter(std::type_index cppType, std::string type, ComponentWriter writer) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Registering a class again replaces both its type name and its writer. The type should be one
  // that a reader is registered for, or build() will refuse the saved model.
  r.writers.insert_or_assign(cppType, Writer{std::move(type), std::move(writer)});
}

bool ModelFile::hasWriter(std::type_index cppType) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.writers.count(cppType) > 0;
}

std::optional<ModelData> ModelFile::capture(const GameObject& root, const CaptureOptions& options,
                                            std::string& error) {
  ModelData model;
  // A name in the options goes to the context alone; the root part in the model still takes the
  // object's own name from captureNode.
  ModelWriteContext context(root, model, options.resources,
                            options.name.empty() ? root.name() : options.name);
  if (!captureNode(root, context, root.name(), model.root, error)) return std::nullopt;
  return model;
}

}  // namespace engine
