#pragma once
// The templates of the stage interface, built in code and found by their asset paths: the victory,
// failure, pause and buy-hint popups ("Popups/<class name>"), the chapter banner and the swipe
// tutorial ("Prefabs/ChapterIntro", "Prefabs/SwipeTutorial") and the flying currency icons of the
// collect effects.

#include "engine/core/Resources.h"

/// Registers the stage interface's templates; static only.
class StageUiTemplates {
 public:
  StageUiTemplates() = delete;

  /// Registers every template with `resources` (the game scene does, when it is installed).
  static void registerWith(engine::Resources& resources);
};
