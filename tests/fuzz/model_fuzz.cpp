// Model files: any text is read and built into an object tree, or refused with a message naming
// the file. A tree that was built captures back into a model file that reads and builds again.
// Every component type of the cast's files is known (the renderer's, the heroes' and the
// enemies'), and the heroes' arrow templates "Heroes/Projectiles/h1".."h8" exist as plain arrows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "cast/CastModelFiles.h"
#include "cast/heroes/Arrow.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

const std::string kFile = "fuzz.model";
constexpr int kProjectiles = 8;

std::string projectilePath(int i) { return "Heroes/Projectiles/h" + std::to_string(i); }

// Templates come from code only: nothing is read from the asset folder.
engine::Resources& resources() {
  static engine::Resources r = [] {
    engine::Resources made("");
    for (int i = 1; i <= kProjectiles; ++i)
      made.registerBuilder(projectilePath(i), [] {
        auto arrow = engine::GameObject::createDetached("Arrow");
        arrow->addComponent<Arrow>();
        return arrow;
      });
    return made;
  }();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  CastModelFiles::registerReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto model = engine::ModelFile::parse(text, kFile, error);
  if (!model) {
    fuzz::check(error.starts_with(kFile), "a refused model's message does not name its file");
    return 0;
  }
  const auto root = engine::ModelFile::build(*model, kFile, error, &resources());
  if (!root) {
    fuzz::check(error.starts_with(kFile), "an unbuilt model's message does not name its file");
    return 0;
  }
  engine::ModelFile::CaptureOptions options;
  for (int i = 1; i <= kProjectiles; ++i)
    options.resources[resources().load(projectilePath(i))] = projectilePath(i);
  const auto captured = engine::ModelFile::capture(*root, options, error);
  if (!captured) fuzz::fail("a built model does not capture: " + error);
  const std::string written = engine::ModelFile::write(*captured);
  const auto again = engine::ModelFile::parse(written, kFile, error);
  if (!again) fuzz::fail("a captured model does not read: " + error + "\n" + written);
  fuzz::check(engine::ModelFile::build(*again, kFile, error, &resources()) != nullptr,
              "a captured model does not build: " + error + "\n" + written);
  return 0;
}
