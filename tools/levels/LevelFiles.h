#pragma once
// Where the stage boards live and how the tool reads and writes them: one file per stage index,
// assets/Levels/<index>.board, for the playable chapters of the chapter table.

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardParser.h"

/// Static access to the board files.
class LevelFiles {
 public:
  LevelFiles() = delete;

  /// The board folder of the source tree.
  static std::string defaultFolder();
  /// The file of stage `index` in `folder`.
  static std::string pathOf(const std::string& folder, std::int32_t index);
  /// The playable chapters, 1 to the one before the coming-soon chapter.
  static std::vector<std::int32_t> chapters();
  /// The stage indexes of a chapter, in play order.
  static std::vector<std::int32_t> stagesOf(std::int32_t chapter);
  /// Every playable stage index, chapter by chapter.
  static std::vector<std::int32_t> allStages();

  /// The whole text of a file; false with `error` naming the file when it cannot be read.
  static bool read(const std::string& path, std::string& text, std::string& error);
  /// Writes `text` to a file (through a temporary beside it, so a failed write leaves the old file).
  static bool write(const std::string& path, const std::string& text, std::string& error);
  /// Reads and parses a board file.
  static BoardParseResult load(const std::string& path);
};
