/*
 * Puts the component readers and the clip lookup in place first, then registers the model file
 * loader, so both are ready before the resources load a model.
 */
#include "cast/CastModelFiles.h"

#include <string>

#include "cast/enemies/EnemyModelReaders.h"
#include "cast/heroes/HeroModelReaders.h"
#include "engine/anim/ModelFile.h"
#include "engine/render/ModelReaders.h"
#include "shell/sound/GameSounds.h"

void CastModelFiles::registerReaders() {
  engine::ModelReaders::registerAll();
  HeroModelReaders::registerAll();
  EnemyModelReaders::registerAll();
  // Defers the lookup: the sound library is asked whenever a clip name is resolved.
  engine::ModelFile::setClipResolver([](std::string_view name) { return GameSounds::clip(name); });
}

void CastModelFiles::use(engine::Resources& resources) {
  registerReaders();
  resources.registerFileLoader(std::string(engine::ModelFile::kExtension),
                               engine::ModelFile::loader(&resources));
}
