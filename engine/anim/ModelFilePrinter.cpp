// Writing a model: model data into the file's JSON, laid out to be read and compared by people.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/anim/AnimationJson.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"

namespace engine {

namespace {

// Leaves out each field that has its default value, which readNode fills in again: an active,
// untagged part at the origin without components or children becomes just its name.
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
      // Settings that are not an object, such as the null of a default-made value, become an empty
      // object. The type is set after the copy, so it wins over a "type" key among the settings.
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

// Where a key goes in a written object: names and types first, nested lists last, the rest in
// alphabetical order between them.
int keyRank(const std::string& key) {
  // The position in this list is the rank, so the list must stay shorter than 50, the rank of
  // unlisted keys. For example "name" gets 2, "layer" 50 and "children" 105, and they are written
  // in that order.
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
  // An empty array counts as flat, while an object never does, not even an empty one.
  if (j.is_array())
    return std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_primitive(); });
  return j.is_primitive();
}

// Indented JSON that keeps short things on one line: number lists, and objects of plain values such
// as keyframes and most components, so that a file reads part by part.
void writeTidy(const nlohmann::json& j, int indent, std::string& out) {
  // Appends to `out` starting at the current column: the caller has already written the padding
  // and key before the value. `indent` is the depth of the line the value starts on and places the
  // closing bracket.
  const std::string pad(static_cast<size_t>(indent), ' ');
  const std::string inner(static_cast<size_t>(indent + 2), ' ');
  if (j.is_object()) {
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    // The keys arrive in alphabetical order, and a stable sort keeps that order among keys of
    // equal rank.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::string& a, const std::string& b) { return keyRank(a) < keyRank(b); });
    const bool flat =
        std::all_of(keys.begin(), keys.end(), [&](const std::string& k) { return isFlat(j[k]); });
    if (keys.empty()) {
      out += "{}";
      return;
    }
    if (flat) {
      // The line is built apart, because its length decides whether it is used. { "time": 0,
      // "value": 1 } has 25 characters, so at indent 12 it counts as 37 and fits within 110; a
      // longer one is dropped and written key by key below.
      std::string line = "{ ";
      for (size_t i = 0; i < keys.size(); ++i) {
        if (i) line += ", ";
        // Going through dump() quotes the key and escapes special characters in it.
        line += nlohmann::json(keys[i]).dump() + ": ";
        writeTidy(j[keys[i]], indent + 2, line);
      }
      line += " }";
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
    // Number lists such as [0, 1, 0] stay on one line whatever their length; the limit of 110
    // applies only to objects.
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
    // Strings, booleans, null, integers and the remaining floats are left to the library, which
    // also does the escaping.
    out += j.dump();
  }
}

}  // namespace

// Each controller pointer in the model must be non-null, as it is dereferenced here. An empty
// controller map is left out, while the root is always written.
nlohmann::json ModelFile::toJson(const ModelData& model) {
  nlohmann::json doc = {{"format", kFormat}, {"version", ModelData::kVersion}};
  if (!model.controllers.empty()) {
    nlohmann::json controllers = nlohmann::json::object();
    for (const auto& [name, c] : model.controllers) controllers[name] = AnimationJson::writeController(*c);
    doc["controllers"] = std::move(controllers);
  }
  doc["root"] = nodeJson(model.root);
  return doc;
}

// The key order of toJson does not matter here, because writeTidy sorts: format, version,
// controllers, root.
std::string ModelFile::write(const ModelData& model) {
  std::string out;
  writeTidy(toJson(model), 0, out);
  out += '\n';
  return out;
}

}  // namespace engine
