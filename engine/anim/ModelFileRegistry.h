#pragma once
// The component readers and writers that model files are read and written with, and the way sound
// clips are found, for every thread of the process. The engine's own Animator and AudioSource are
// known from the start; the renderer and the game register theirs through ModelFile.

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/anim/ModelFile.h"

namespace engine {

class ModelFileRegistry {
 public:
  /// A component class's writer and the type name it is saved under.
  struct Writer {
    std::string type;
    ModelFile::ComponentWriter write;
  };

  ModelFileRegistry() = delete;

  /// The reader of component type `type` (empty when none is registered).
  static ModelFile::ComponentReader reader(std::string_view type);
  /// The writer of the component class `cppType` (its `write` is empty when none is registered).
  static Writer writer(std::type_index cppType);
  /// How AudioSource components find their clips (empty when unset).
  static ModelFile::ClipResolver clipResolver();
};

}  // namespace engine
