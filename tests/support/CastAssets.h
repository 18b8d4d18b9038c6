#pragma once
// Tests that give a world its own asset folder (to hold their own boards) still want the real cast:
// the hero and enemy model files are linked in from the game's assets.

#include <filesystem>

#include "support/TestPaths.h"

namespace testsupport {

/// Links the game's "Heroes" and "Enemies" folders into the asset folder `root`.
inline void addCastTo(const std::filesystem::path& root) {
  const std::filesystem::path game(assetDir());
  for (const char* folder : {"Heroes", "Enemies"})
    if (!std::filesystem::exists(root / folder))
      std::filesystem::create_directory_symlink(game / folder, root / folder);
}

}  // namespace testsupport
