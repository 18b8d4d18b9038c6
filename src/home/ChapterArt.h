#pragma once
// The chapters' pictures, drawn in code: the chapter's first board seen from above on a plate,
// under the chapter's sky, with its hero and enemies as tokens. The full-screen preview fills the
// world page; the icon is the small card of the chapter list. A chapter without boards (the one
// coming soon) shows a veiled plate with a question mark.

#include <cstdint>
#include <memory>
#include <optional>

#include "board/BoardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

/// The chapter picture builders; static only.
class ChapterArt {
 public:
  ChapterArt() = delete;

  /// Size of the full-screen preview.
  static constexpr engine::Vec2 PREVIEW_SIZE{1080, 1920};
  /// Size of a chapter icon.
  static constexpr engine::Vec2 ICON_SIZE{400, 460};

  /// The first board of `chapter` from the running world's assets, or none.
  static std::optional<BoardData> firstBoard(std::int32_t chapter);
  /// Draws `board` (none: the veiled plate) from above, fitted into a box of `size` centred at
  /// `centre` of `parent`.
  static void drawBoard(engine::Transform& parent, const BoardData* board, engine::Vec2 centre,
                        engine::Vec2 size);
  /// A new full-screen preview of `chapter` (with its ChapterPreviewFullscreen).
  static std::unique_ptr<engine::GameObject> buildPreview(std::int32_t chapter);
  /// A new icon of `chapter`: the card with its board, whose image takes the greyed material.
  static std::unique_ptr<engine::GameObject> buildIcon(std::int32_t chapter);
};
