#pragma once
// Every model file of the cast and the code that makes it: the heroes under Heroes/<id>.model and
// the enemies under Enemies/<kind>.model and Enemies/<kind>_boss.model, each built by its builder
// and written through ModelFile. write() puts them into an asset folder; check() tells which
// committed files differ from what the builders make now.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/ModelData.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/Resources.h"

/// The cast's model files; static only.
class ModelCatalog {
 public:
  ModelCatalog() = delete;

  /// The resource path of every model file ("Heroes/h1", ..., "Enemies/werewolf_boss").
  static std::vector<std::string> paths();
  /// The model data the builders make for resource path `path`, taking projectiles from `resources`
  /// (prepared by HeroModelAssets::registerWith); none with `error` set for an unknown path or a
  /// tree that cannot be written.
  static std::optional<engine::ModelData> model(const std::string& path, engine::Resources& resources,
                                                std::string& error);
  /// How the model at `path` names what lies outside it: its name and its projectile's path.
  static engine::ModelFile::CaptureOptions captureOptions(const std::string& path,
                                                          engine::Resources& resources);
  /// The file text the builders make for `path` (empty with `error` set on a problem).
  static std::string text(const std::string& path, engine::Resources& resources, std::string& error);

  /// Writes every model file under `assetsDir`; reports each file to `out`. 0 on success.
  static int write(const std::string& assetsDir, std::ostream& out, std::ostream& err);
  /// Compares every committed model file under `assetsDir` with what the builders make; names each
  /// one that differs or is missing on `err`. 0 when all are up to date.
  static int check(const std::string& assetsDir, std::ostream& out, std::ostream& err);
  /// The files (relative to `assetsDir`) that differ from what the builders make, or are missing.
  static std::vector<std::string> outdated(const std::string& assetsDir, std::string& error);
};
