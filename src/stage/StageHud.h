#pragma once
// What the stage controller writes on the heads-up display. The display of the running scene
// registers itself as `instance` while it lives, so the stage needs nothing of the interface built
// above it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Math.h"

/// The heads-up display as the stage sees it.
class StageHud {
 public:
  virtual ~StageHud() = default;

  /// The display of the running scene, or nullptr.
  static inline StageHud* instance = nullptr;

  /// Sets the display up for a chapter run that starts at `chapterStageIndex`.
  virtual void init(std::int32_t chapterStageIndex) = 0;
  /// Shows the stage index as "{chapter}-{stage}".
  virtual void setTextChapterStageIndex(std::int32_t chapterStageIndex) = 0;
  /// Shows the countdown.
  virtual void setTimeLeft(std::int32_t seconds) = 0;
  /// Shows the board's message.
  virtual void setMessage(const std::string& msg) = 0;
  /// Shows the hero's current weapon.
  virtual void updateWeaponIcon() = 0;
  /// Fills the chapter progress bar up to `chapterStageIndex`, then calls `onComplete`.
  virtual void fillProgressBar(std::int32_t chapterStageIndex, std::function<void()> onComplete) = 0;
  /// The camera that draws the display, or nullptr.
  virtual engine::Camera* hudCamera() const = 0;
  /// Where the display stands in the world (its depth is that of the flying coins).
  virtual engine::Vec3 hudPosition() const = 0;
};
