#pragma once
// A headless stage for the stage-play tests: a world set up as the game sets it up (the stage
// templates, the hero model, every board hook), the camera rig with its swipe area, the path marker
// and the effects; boards given as text under any stage index; scripted swipes. A board that does
// not parse or build throws std::runtime_error, which fails the test (or stops the benchmark).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/BoardParser.h"
#include "cast/heroes/HeroModelAssets.h"
#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/events/EventManager.h"
#include "shell/events/GameEvent.h"
#include "shell/popups/CanvasGlobal.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/MovingDirection.h"
#include "stage/MovingMarker.h"
#include "stage/ObjectStarCounter.h"
#include "stage/StagePrefabs.h"
#include "stage/WeaponIcon.h"
#include "stage/board/BoardLoader.h"
#include "stage_ui/GameScene.h"
#include "stage_ui/IngameUI.h"
#include "support/EventLog.h"

namespace stagetest {

/// A one-row corridor board: `cells` is the cell line of the grid (see docs/board-format.md),
/// `sections` the piece sections after the hero's. The hero faces right; the hint has one step.
inline std::string corridor(const std::string& cells, const std::string& sections = "", int duration = 60) {
  const std::size_t width = (cells.size() + 1) / 2;
  std::string corners = "+";
  for (std::size_t i = 0; i < width; ++i) corners += " +";
  return "[board]\nduration = " + std::to_string(duration) + "\nbackgroundColor = #314D79\n\n[grid]\n" +
         corners + "\n" + cells + "\n" + corners + "\n\n[hero H]\nfacing = right\n\n" + sections +
         "\n[step 1]\nbefore = move right 1\nmarkers = 2,1\n";
}

/// The stage rig: a world with the game's stage set-up, boards by stage index and scripted swipes.
class StageRig {
 public:
  /// Screen centre, where every scripted swipe starts.
  static constexpr engine::Vec2 CENTRE{540, 960};
  /// How far a scripted swipe drags, in pixels (the threshold is 129.6).
  static constexpr float DRAG = 300;

  /// A world set up as the game sets it up, with the camera rig, the swipe area and the marker.
  StageRig();
  /// Leaves the stored progress, heroes and gold as a fresh install has them.
  ~StageRig();
  StageRig(const StageRig&) = delete;
  StageRig& operator=(const StageRig&) = delete;

  /// Adds the interface the stage controller writes to: the global canvas, the heads-up display
  /// and the weapon icon (before play()).
  void withInterface();
  /// True when the popup `id` ("PopupFailure", "PopupVictory") is open.
  static bool popupOpen(const std::string& id) {
    CanvasGlobal* canvas = CanvasGlobal::instance;
    if (!canvas) return false;
    auto it = canvas->GOCache.find(id);
    return it != canvas->GOCache.end() && it->second && it->second->activeInHierarchy();
  }
  /// The text of a heads-up display label.
  static std::string label(const engine::Handle<engine::Label>& l) { return l ? l->text : std::string(); }

  /// Makes `text` the board of stage `index`.
  /// Throws std::runtime_error naming the stage when the text does not parse or build.
  void addBoard(std::int32_t index, const std::string& text);

  /// Starts a test run on `index` and steps until play has begun.
  GameManager& play(std::int32_t index, std::int32_t stars = 0,
                    std::vector<WeaponType> weapons = {WeaponType::Sword});

  /// The world centre of a cell of the board of `index` (the one now played by default).
  engine::Vec3 cell(int col, int row, std::int32_t index = 0) const {
    return boards.at(index ? index : manager->chapterStageIndex()).cellCenter({col, row});
  }

  Hero& hero() const { return *Hero::instance; }

  /// Presses at the centre and drags one swipe toward `direction`; the finger stays down.
  void hold(MovingDirection direction) {
    world.input().injectPointerDown(CENTRE);
    world.stepFrames(1);
    drag(direction);
  }
  /// Moves the held finger to a swipe toward `direction` (None: back to the press point).
  void drag(MovingDirection direction) {
    engine::Vec2 d{0, 0};
    if (direction == MovingDirection::Up) d = {0, DRAG};
    if (direction == MovingDirection::Down) d = {0, -DRAG};
    if (direction == MovingDirection::Right) d = {DRAG, 0};
    if (direction == MovingDirection::Left) d = {-DRAG, 0};
    fingerAt = CENTRE + d;
    world.input().injectPointerMove(fingerAt);
    world.stepFrames(1);
  }
  /// Lifts the finger.
  void release() {
    world.input().injectPointerUp(fingerAt);
    world.stepFrames(1);
  }
  /// A whole swipe: press, drag, release.
  void swipe(MovingDirection direction) {
    hold(direction);
    release();
  }
  /// Steps until `done` holds or `seconds` have passed; true when it holds.
  bool stepUntil(const std::function<bool()>& done, float seconds = 10) {
    // Checked before the first frame and after every frame, so no frame runs past the one that made it true.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.stepFrames(1);
    }
    return done();
  }

  /// True when marker plane `i` is shown (not parked far above the board).
  bool planeShown(int i) const { return marker->plane(i)->position().y < 500; }
  /// True when a marker piece is shown.
  static bool shown(const engine::Handle<engine::GameObject>& piece) {
    return piece->transform().position().y < 500;
  }
  /// The planes shown, in order.
  std::vector<int> shownPlanes() const {
    std::vector<int> out;
    for (int i = 0; i < MovingMarker::NUM_PLANES; ++i)
      if (planeShown(i)) out.push_back(i);
    return out;
  }

  engine::World world;
  engine::GameObject* container = nullptr;
  MovingMarker* marker = nullptr;
  GameManager* manager = nullptr;
  std::map<std::int32_t, BoardData> boards;
  engine::Vec2 fingerAt = CENTRE;
};

/// The planes 0 .. n - 1.
inline std::vector<int> planesUpTo(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(i);
  return out;
}

}  // namespace stagetest
