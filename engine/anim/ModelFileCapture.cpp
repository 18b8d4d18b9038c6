// Capturing a model: an object tree back into model data, through the registered writers.
#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/anim/ModelFile.h"
#include "engine/anim/ModelFileRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Euler degrees as a file shows them: each in -180..180 and rounded to a thousandth of a degree, so
// that a turn written as -30 does not come back as 329.99997.
Vec3 tidyAngles(Vec3 degrees) {
  // Works for a single excess turn, which is enough for angles within one turn of the range:
  // 329.99997 rounds to 330 and becomes -30, and -180 becomes 180, so a half turn has one
  // spelling.
  auto one = [](float d) {
    float r = std::round(d * 1000.0f) / 1000.0f;
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    // A tiny negative angle such as -0.0001 rounds to negative zero; it is returned as plain 0 so
    // that no sign shows up in the file.
    return r == 0.0f ? 0.0f : r;
  };
  return {one(degrees.x), one(degrees.y), one(degrees.z)};
}

// The demangler allocates its result with malloc, hence std::free as the deleter. When demangling
// fails, the raw type name is used, so the error message still names a class.
std::string demangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Fills `out` depth first: the part's own fields, then its components, then its children. `path`
// serves only the error messages. On failure `out` is left half filled, and capture() drops the
// whole model.
bool captureNode(const GameObject& go, ModelWriteContext& context, const std::string& path, ModelNode& out,
                 std::string& error) {
  const Transform& t = go.transform();
  out.name = go.name();
  // The slash separates parts in a path, so a name containing one could not be referred to.
  // readNode refuses the same names.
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
    if (dynamic_cast<const Transform*>(c.get())) continue;
    // Looked up by the object's dynamic class, not by the Component type of the pointer.
    const ModelFileRegistry::Writer writer = ModelFileRegistry::writer(typeid(*c));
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
  // Names need to differ only among siblings: the set is new for each part, so two arms may each
  // have a child called "Hand".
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

std::optional<ModelData> ModelFile::capture(const GameObject& root, const CaptureOptions& options,
                                            std::string& error) {
  ModelData model;
  // captureNode itself fills only model.root; the controllers that component writers save can
  // reach the model only through this context.
  ModelWriteContext context(root, model, options.resources,
                            options.name.empty() ? root.name() : options.name);
  if (!captureNode(root, context, root.name(), model.root, error)) return std::nullopt;
  return model;
}

}  // namespace engine
