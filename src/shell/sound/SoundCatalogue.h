#pragma once
// Every sound of the game and the recipe it is made by, in one table: effects first, then the two
// music loops (the home theme first, as the home screen needs it first).

#include <vector>

#include "engine/audio/SoundLibrary.h"

class SoundCatalogue {
 public:
  SoundCatalogue() = delete;

  /// The catalogue the game's sound library is made with (see SoundNames.h for the names).
  static std::vector<engine::SoundLibrary::Entry> entries();
};
