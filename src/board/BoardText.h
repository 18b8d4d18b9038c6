#pragma once
// Reading and writing the values of a board file: numbers, vectors, colours, cells, flags,
// directions and texts. Numbers use '.' for decimals whatever the process locale is; every written
// float reads back as the same float.

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardData.h"
#include "engine/core/Math.h"

/// Static value readers and writers of the board format.
class BoardText {
 public:
  BoardText() = delete;

  /// A whole decimal number, optionally signed.
  static std::optional<int> readInt(std::string_view text);
  /// A decimal number such as 2, -0.5 or 1.25.
  static std::optional<float> readFloat(std::string_view text);
  /// Three numbers separated by spaces: x y z.
  static std::optional<engine::Vec3> readVec3(std::string_view text);
  /// "#RRGGBB" or "#RRGGBBAA" in hexadecimal.
  static std::optional<engine::Color> readColor(std::string_view text);
  /// "col,row" with both numbers from 1.
  static std::optional<BoardCell> readCell(std::string_view text);
  /// "true" or "false".
  static std::optional<bool> readBool(std::string_view text);
  /// "up", "right", "down" or "left".
  static std::optional<BoardData::Direction> readDirection(std::string_view text);
  /// A text: as written, or between double quotes with \" and \\ inside; `why` says what is wrong.
  static std::optional<std::string> readText(std::string_view text, std::string& why);

  /// A float as the shortest decimal that reads back the same.
  static std::string writeFloat(float value);
  /// "x y z".
  static std::string writeVec3(engine::Vec3 value);
  /// "#RRGGBB", or "#RRGGBBAA" when the alpha is not 1.
  static std::string writeColor(engine::Color value);
  /// "col,row".
  static std::string writeCell(BoardCell cell);
  /// "true" or "false".
  static std::string writeBool(bool value);
  /// The word of a direction.
  static std::string_view writeDirection(BoardData::Direction direction);
  /// A text in double quotes with its quotes and backslashes escaped.
  static std::string writeText(std::string_view text);
};
