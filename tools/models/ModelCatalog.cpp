/*
 * Turns catalog paths into model file text: a builder makes an object tree, ModelFile captures it
 * as data, and that data is written out as a string. write() and check() both walk paths() and
 * reach text(), check() by way of outdated(), so a written file and its later comparison come from
 * the same steps. A failure travels up as an empty result with a message in `error`, and only
 * write() and check() print it. Projectiles must be registered before any model is made, which
 * Workshop does for both.
 */
#include "models/ModelCatalog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cast/CastModelFiles.h"
#include "cast/enemies/EnemyModelAssets.h"
#include "cast/heroes/HeroModelAssets.h"
#include "cast/heroes/HeroProjectiles.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/World.h"
#include "models/EnemyModelBuilder.h"
#include "models/HeroModelBuilder.h"

namespace {

constexpr std::string_view kHeroes = "Heroes/";

std::string fileOf(const std::string& path) { return path + std::string(engine::ModelFile::kExtension); }

// Reads in binary so that the bytes can be compared exactly with generated text. A file that
// cannot be opened gives nullopt, which differs from an empty file.
std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The builders need a world of their own (templates and sounds), with the projectiles registered.
struct Workshop {
  // Members are initialised before the constructor body runs, so `world` is ready here although it
  // is declared below.
  Workshop() { HeroModelAssets::registerWith(world.resources()); }
  engine::World world;
};

}  // namespace

std::vector<std::string> ModelCatalog::paths() {
  std::vector<std::string> out;
  for (const HeroModelAssets::Entry& e : HeroModelAssets::roster())
    out.push_back(std::string(kHeroes) + std::string(e.id));
  for (EnemyKind kind : EnemyModelAssets::KINDS)
    for (bool boss : {false, true}) out.push_back(EnemyModelAssets::path(kind, boss));
  return out;
}

std::optional<engine::ModelData> ModelCatalog::model(const std::string& path, engine::Resources& resources,
                                                     std::string& error) {
  CastModelFiles::registerReaders();
  std::unique_ptr<engine::GameObject> tree;
  if (path.starts_with(kHeroes)) {
    tree = HeroModelBuilder::build(path.substr(kHeroes.size()), resources);
  } else {
    // The path is never parsed: it is compared with the path of each kind, plain and boss. Without
    // a match `tree` stays null and becomes an error below.
    for (EnemyKind kind : EnemyModelAssets::KINDS)
      for (bool boss : {false, true})
        if (EnemyModelAssets::path(kind, boss) == path) tree = EnemyModelBuilder::build(kind, boss);
  }
  const engine::ModelFile::CaptureOptions options = captureOptions(path, resources);
  if (!tree) {
    error = path + ": no builder makes this model";
    return std::nullopt;
  }
  std::string what;
  std::optional<engine::ModelData> data = engine::ModelFile::capture(*tree, options, what);
  if (!data) error = fileOf(path) + ": " + what;
  return data;
}

engine::ModelFile::CaptureOptions ModelCatalog::captureOptions(const std::string& path,
                                                               engine::Resources& resources) {
  engine::ModelFile::CaptureOptions options;
  if (path.starts_with(kHeroes)) {
    const std::string id = path.substr(kHeroes.size());
    options.name = id;
    const std::string arrow = HeroProjectiles::path(id);
    // The map is keyed by the prefab's address, so `resources` must be the same object the hero
    // builder used, as it is in model().
    if (const engine::GameObject* prefab = resources.load(arrow)) options.resources[prefab] = arrow;
    return options;
  }
  for (EnemyKind kind : EnemyModelAssets::KINDS)
    for (bool boss : {false, true})
      if (EnemyModelAssets::path(kind, boss) == path)
        options.name = std::string(EnemyModelAssets::nameOf(kind));
  return options;
}

// Callers take an empty string as the sign of failure, so `error` is meaningful only then.
std::string ModelCatalog::text(const std::string& path, engine::Resources& resources, std::string& error) {
  const std::optional<engine::ModelData> data = model(path, resources, error);
  return data ? engine::ModelFile::write(*data) : std::string();
}

int ModelCatalog::write(const std::string& assetsDir, std::ostream& out, std::ostream& err) {
  Workshop shop;
  for (const std::string& path : paths()) {
    std::string error;
    const std::string content = text(path, shop.world.resources(), error);
    // Stops at the first failure; files written earlier in the loop stay on disk.
    if (content.empty()) {
      err << error << "\n";
      return 1;
    }
    const std::filesystem::path file = std::filesystem::path(assetsDir) / fileOf(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << content;
    if (!stream) {
      err << file.string() << ": could not be written\n";
      return 1;
    }
    out << "wrote " << file.string() << " (" << content.size() << " bytes)\n";
  }
  return 0;
}

std::vector<std::string> ModelCatalog::outdated(const std::string& assetsDir, std::string& error) {
  Workshop shop;
  std::vector<std::string> out;
  for (const std::string& path : paths()) {
    const std::string expected = text(path, shop.world.resources(), error);
    // An empty list also means up to date, so the caller must look at `error` before trusting it.
    if (expected.empty()) return {};
    const std::optional<std::string> committed = readFile(std::filesystem::path(assetsDir) / fileOf(path));
    // A missing file counts as outdated, just like one that differs by a single byte.
    if (!committed || *committed != expected) out.push_back(fileOf(path));
  }
  return out;
}

int ModelCatalog::check(const std::string& assetsDir, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::vector<std::string> stale = outdated(assetsDir, error);
  // Tested before the list, since a failed build returns an empty one and would otherwise be
  // reported as success.
  if (!error.empty()) {
    err << error << "\n";
    return 1;
  }
  for (const std::string& file : stale)
    err << (std::filesystem::path(assetsDir) / file).string()
        << ": differs from what the model builders make; run `slidebound_models write " << assetsDir << "`\n";
  if (!stale.empty()) return 1;
  out << paths().size() << " model files are up to date\n";
  return 0;
}
