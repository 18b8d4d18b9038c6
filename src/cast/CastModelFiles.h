#pragma once
// The cast's models are model files: the heroes under "Heroes/<id>" and the enemies under
// "Enemies/<kind>" and "Enemies/<kind>_boss" (assets/Heroes/h1.model, assets/Enemies/orc_boss.model).
// This registers what reading them takes: the readers of every component type on them, the sound
// clips by name, and the model file loader.

#include "engine/core/Resources.h"

/// Registration of the cast's model files; static only.
class CastModelFiles {
 public:
  CastModelFiles() = delete;

  /// Registers the component readers and writers of the renderer, the hero models and the enemy
  /// models with ModelFile, and finds sound clips in the game's sound library (again is harmless).
  static void registerReaders();
  /// Registers the readers and the model file loader with `resources` (templates that models refer
  /// to load from `resources` too). The model files are read from the asset folder of `resources`.
  static void use(engine::Resources& resources);
};
