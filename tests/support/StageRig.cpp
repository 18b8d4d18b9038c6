/*
 * Sets up the game's stage world for tests. The constructor registers the builders that stage
 * objects are made from, resets the static progress holders, then creates the camera rig and the
 * marker. After that, addBoard must register a stage before play() starts it. The destructor wipes
 * the stored preferences and resets the same holders, so state shared through statics does not
 * leak into the next rig.
 */
#include "support/StageRig.h"

#include <stdexcept>

#include "stage_ui/StageUiTemplates.h"
#include "support/TestPaths.h"

namespace stagetest {

StageRig::StageRig() {
  engine::Resources& res = world.resources();
  // The hero and enemy model files come from the game's asset tree.
  res.setAssetRoot(testsupport::assetDir());
  StagePrefabs::registerWith(res);
  HeroModelAssets::registerWith(res);
  StageUiTemplates::registerWith(res);
  GameProgress::init();
  HeroHelper::init();
  GoldHelper::initGolds();
  GameScene::createPrefabHolder(world);
  container = &GameScene::createCameraRig(world);
  GameScene::createSwipeArea(*container->getComponentInChildren<engine::Camera>());
  marker = &GameScene::createMovingMarker(world);
}

StageRig::~StageRig() {
  // The holders are static: leave them as a fresh install has them for the tests that follow.
  engine::Prefs::DeleteAll();
  GameProgress::init();
  HeroHelper::init();
  GoldHelper::initGolds();
}

void StageRig::withInterface() {
  CanvasGlobal::create(world);
  IngameUI::create(world);
  WeaponIcon::create(world);
}

void StageRig::addBoard(std::int32_t index, const std::string& text) {
  const std::string name = "Levels/" + std::to_string(index);
  BoardParseResult parsed = BoardParser::parse(text, name + ".board");
  if (!parsed) throw std::runtime_error("stage " + std::to_string(index) + ": " + parsed.error);
  boards[index] = *parsed.board;
  // The lambda copies the text and index, because it can run after this call has returned. The
  // text is parsed again there, so a board that parses but does not build throws when the builder
  // runs.
  world.resources().registerBuilder(name, [text, index] {
    std::string error;
    auto tree = BoardLoader(GameScene::boardHooks()).load(text, std::to_string(index), error);
    if (!tree) throw std::runtime_error("stage " + std::to_string(index) + " does not build: " + error);
    return tree;
  });
}

GameManager& StageRig::play(std::int32_t index, std::int32_t stars, std::vector<WeaponType> weapons) {
  GameScene::Config config;
  config.testLevel = true;
  config.levelToTest = index;
  config.heroStarsToTest = stars;
  config.weaponsToTest = std::move(weapons);
  config.withSound = false;
  manager = &GameScene::createGameManager(world, *container, config);
  world.stepFrames(2);
  return *manager;
}

}  // namespace stagetest
