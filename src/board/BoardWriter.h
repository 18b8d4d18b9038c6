#pragma once
// Writes a BoardData back as board file text in the canonical layout: sections in a fixed order,
// keys in a fixed order, every value that differs from its default. Reading the text back gives an
// equal board, and writing that again gives the same text.

#include <string>

#include "board/BoardData.h"

/// Static writer of board files.
class BoardWriter {
 public:
  BoardWriter() = delete;

  /// The board as file text.
  static std::string write(const BoardData& board);
};
