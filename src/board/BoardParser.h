#pragma once
// Reads a board file (see docs/board-format.md) into a checked BoardData. Everything the file says
// is validated here, once: past this point a board is complete and every reference resolves.

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardData.h"

/// What reading a board file gave: the board, or a message naming the file, the line or key, and
/// what is wrong.
struct BoardParseResult {
  /// The board, when it was read.
  std::optional<BoardData> board;
  /// Why it was refused, otherwise.
  std::string error;

  /// True when the board was read.
  explicit operator bool() const { return board.has_value(); }
};

/// Static reader of board files.
class BoardParser {
 public:
  BoardParser() = delete;

  /// Reads `text`; `file` names it in messages, and its name without folders and extension becomes
  /// the board's name.
  static BoardParseResult parse(std::string_view text, std::string_view file);
  /// The board name for a file name: "assets/Levels/101.board" gives "101".
  static std::string nameOf(std::string_view file);
};
