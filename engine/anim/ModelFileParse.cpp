// Reading a model file: its text into model data, and model data into a detached object tree.
#include <algorithm>
#include <set>
#include <string_view>

#include "engine/anim/AnimationJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"
#include "engine/anim/ModelFileRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Turns a parser position into a line number counted from 1 by counting the line breaks before it.
// The position is clamped because the parser reports one past the end when the text stops too
// early.
std::string lineOf(std::string_view text, size_t byte) {
  const size_t end = std::min(byte, text.size());
  return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// What a JSON library error says, without its "[json.exception.kind.id] " prefix.
std::string plainWhat(const nlohmann::json::exception& e) {
  // The view points into the exception's own storage, so the result is copied out as a string. A
  // message without the prefix is kept whole.
  const std::string_view what = e.what();
  const size_t close = what.find("] ");
  return std::string(what.front() == '[' && close != std::string_view::npos ? what.substr(close + 2) : what);
}

// Walks the text again only to learn where the parser gave up: errors such as a number too large
// for a double do not carry their place.
class ErrorPlace : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::size_t byte = 0;

  // Each value callback returns true to keep the parser going; only parse_error stops it, after
  // noting the position.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    byte = position;
    return false;
  }
};

// Reads one part and, by recursion, everything below it. `out` is meaningful only when true is
// returned. Problems gather in `n`, and the loops test n.ok() so that reading stops soon after the
// first one.
bool readNode(const nlohmann::json& value, const std::string& parentPath, ModelNode& out,
              std::string& error) {
  // The part's own name is part of where every later problem is reported.
  if (value.is_object() && value.contains("name") && value["name"].is_string())
    out.name = value["name"].get<std::string>();
  // A nameless child of "Knight" is thus reported as "Knight/(a part without a name)". An empty
  // parentPath marks the root, whose path is just its name.
  const std::string here = out.name.empty() ? "(a part without a name)" : out.name;
  const std::string path = parentPath.empty() ? here : parentPath + "/" + here;
  JsonFields n(value, path);
  // A new part field has to be added here and also to captureNode, buildNode and nodeJson, or it
  // does not survive a round trip.
  n.allowOnly({"name", "position", "rotation", "scale", "active", "tag", "layer", "components", "children"});
  if (out.name.empty() || out.name.find('/') != std::string::npos)
    n.fail("'name' must be a non-empty name without '/'");
  // The defaults here and below must match the values nodeJson leaves out; if one side changes
  // alone, a written model reads back differently.
  out.position = n.vec3("position", {});
  out.rotation = n.vec3("rotation", {});
  out.scale = n.vec3("scale", {1, 1, 1});
  out.active = n.boolean("active", true);
  out.tag = n.text("tag", "Untagged");
  out.layer = n.integer("layer", 0);
  if (out.layer < 0 || out.layer > 31) n.fail("'layer' must lie in 0..31");
  if (const nlohmann::json* list = n.array("components")) {
    for (size_t i = 0; i < list->size() && n.ok(); ++i) {
      const nlohmann::json& c = (*list)[i];
      // The key is tested with contains() first, because operator[] on a const object must not be
      // given a missing key.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        n.fail("component " + std::to_string(i) + " needs a 'type' string");
        break;
      }
      ModelComponent component;
      component.type = c["type"].get<std::string>();
      // The reader gets a copy of the whole entry without "type", so it sees only its own
      // settings; nodeJson puts the type back when writing.
      component.settings = c;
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
        // The child was read with its full path, so its error already names the place and is taken
        // over as it is.
        n.absorb(childError);
        break;
      }
      // Paths find parts by name, so siblings must differ. The duplicate is still appended, but
      // the loop ends at its next n.ok() test and the whole part is refused.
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

// Checks the format and version, then reads the controllers, then the tree. The first two come
// first so that a foreign file is reported as such and not for some detail inside it.
std::optional<ModelData> readModel(const nlohmann::json& doc, const std::string& file, std::string& error) {
  JsonFields top(doc, file);
  top.allowOnly({"format", "version", "controllers", "root"});
  if (top.text("format") != ModelFile::kFormat)
    top.fail("'format' must be \"" + std::string(ModelFile::kFormat) + "\"");
  // A missing version reads as 0. It is judged only while nothing has failed, so a wrong format
  // stays the reported problem.
  const int version = top.integer("version", 0);
  if (top.ok() && version != ModelData::kVersion)
    top.fail("version " + std::to_string(version) + " is not one this game reads (it reads " +
             std::to_string(ModelData::kVersion) + ")");
  ModelData model;
  if (const nlohmann::json* controllers = top.object("controllers")) {
    for (const auto& item : controllers->items()) {
      if (!top.ok()) break;
      std::string what;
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
    // The empty parent path makes places start at the root's name; the file's name is put in front
    // here because readNode does not know it.
    if (!readNode(*root, "", model.root, what)) top.absorb(file + ": " + what);
  }
  if (!top.ok()) {
    error = top.error();
    return std::nullopt;
  }
  return model;
}

// Builds a part with its components, then its children. While a reader runs, its part has neither
// parent nor children yet, so references to other parts must wait for the context's fix-ups. On
// failure the half-built tree is destroyed with its unique_ptr.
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
    const ModelFile::ComponentReader reader = ModelFileRegistry::reader(c.type);
    if (!reader) {
      error = path + ": no reader for component type '" + c.type + "'";
      return nullptr;
    }
    std::string what;
    // Set again before each reader runs, so that the context holds the place of the component
    // being read.
    context.setPlace(path + ": " + c.type);
    bool read = false;
    // `read` stays false when the reader throws, so an exception ends in the same error report as
    // a plain refusal.
    try {
      read = reader(*go, c.settings, context, what);
    } catch (const nlohmann::json::exception& e) {
      // A reader that took a setting of the wrong kind at face value.
      what = plainWhat(e);
    }
    if (!read) {
      error = path + ": " + c.type + ": " + what;
      return nullptr;
    }
  }
  for (const ModelNode& child : node.children) {
    auto built = buildNode(child, context, path + "/" + child.name, error);
    if (!built) return nullptr;
    go->addChild(std::move(built));
  }
  // Done last, so the readers and addChild work on the part before it is switched off.
  if (!node.active) go->setActive(false);
  return go;
}

// Every part an animator's tracks name must exist below it.
bool checkAnimators(const GameObject& go, const std::string& path, std::string& error) {
  // Track paths are looked up from the animator's own part, not from the model's root. An empty
  // path names no part below and is skipped.
  if (const Animator* a = go.getComponent<Animator>(); a && a->controller()) {
    for (const AnimatorChannel& ch : a->controller()->channels()) {
      if (!ch.path.empty() && !go.transform().find(ch.path)) {
        error = path + ": Animator: a track animates '" + ch.path + "', which is not a part below it";
        return false;
      }
    }
  }
  // The search goes on below a part that has an animator, since a child may carry its own.
  for (int i = 0; i < go.transform().childCount(); ++i) {
    const GameObject& child = go.transform().child(i)->gameObject();
    if (!checkAnimators(child, path + "/" + child.name(), error)) return false;
  }
  return true;
}

// Deepest nesting of arrays and objects a model file may have. The cast's files stay under 20;
// the limit keeps the parser's and the reader's recursion far from the end of the stack.
constexpr int kMaxNesting = 128;

// How deep arrays and objects nest in the text, counted outside strings; stops counting past the
// limit. Malformed text is left for the parser to report.
int nestingDepth(std::string_view text) {
  // For [{"a": "]"}] the depth goes to 1 and then 2; the bracket inside the string is passed over,
  // and the result is 2.
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kMaxNesting) return deepest;
    } else if (c == ']' || c == '}') {
      // A stray closing bracket can take the count below zero, but the parser gives up at that
      // same character, so nesting after it is never reached.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<ModelData> ModelFile::parse(std::string_view text, const std::string& file,
                                          std::string& error) {
  // Has to come before the parser runs, since the limit is there to bound the recursion that
  // follows.
  if (nestingDepth(text) > kMaxNesting) {
    error = file + ": nests arrays and objects more than " + std::to_string(kMaxNesting) + " deep";
    return std::nullopt;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    error = file + ": line " + lineOf(text, e.byte) + ": not valid JSON";
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // The result of this second walk is ignored: it is expected to fail, and only the position it
    // leaves in `place` matters.
    ErrorPlace place;
    nlohmann::json::sax_parse(text.begin(), text.end(), &place);
    error = file + ": line " + lineOf(text, place.byte) + ": " + plainWhat(e);
    return std::nullopt;
  }
  // The fields are checked before they are read; this only catches a check that was missed, so
  // that a file can never take the game down.
  try {
    return readModel(doc, file, error);
  } catch (const nlohmann::json::exception& e) {
    error = file + ": " + plainWhat(e);
    return std::nullopt;
  }
}

// The order matters: the whole tree is built, then the queued fix-ups run on it, then the animator
// tracks are checked against the finished parts. Any failure resets `root`, which skips the
// remaining steps, and `error` is set only in that case.
std::unique_ptr<GameObject> ModelFile::build(const ModelData& model, const std::string& file,
                                             std::string& error, Resources* resources) {
  std::string what;
  ModelReadContext context(model, resources);
  auto root = buildNode(model.root, context, model.root.name, what);
  if (root && !context.finish(*root, what)) root.reset();
  if (root && !checkAnimators(*root, model.root.name, what)) root.reset();
  if (!root) error = file + ": " + what;
  return root;
}

// The returned function keeps the bare `resources` pointer without owning it, so a non-null one
// must outlive the loader.
Resources::FileLoader ModelFile::loader(Resources* resources) {
  return [resources](std::string_view text, const std::string& file,
                     std::string& error) -> std::unique_ptr<GameObject> {
    auto model = parse(text, file, error);
    if (!model) return nullptr;
    return build(*model, file, error, resources);
  };
}

}  // namespace engine
