/*
 * Checks the lines of a grid and keeps them as a lattice padded to equal length, or builds an
 * empty lattice of a given size. The first line fixes the width and the number of lines fixes the
 * height; one pass then tests the characters by the parity of their place. A cell's character is
 * only tested for not being blank, so its meaning is left to the caller. Because at() and set()
 * index without a range check, the padding is what gives each lattice place a character.
 */
#include "board/BoardGrid.h"

namespace {
constexpr int kMaxCells = 64;

bool isSymbol(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

std::optional<BoardGrid> BoardGrid::read(const std::vector<std::string>& lines, int firstLine, int& line,
                                         int& column, std::string& why) {
  // Set before the first check, so that a fault of the grid as a whole points at its first line
  // without a column.
  line = firstLine;
  column = 0;
  if (lines.size() < 3 || lines.size() % 2 == 0) {
    why = "the grid has " + std::to_string(lines.size()) +
          " lines; it needs an odd number, at least 3: corner lines around every row of cells";
    return std::nullopt;
  }
  std::string top = lines.front();
  while (!top.empty() && top.back() == ' ') top.pop_back();
  if (top.size() < 3 || top.size() % 2 == 0 || top.front() != '+' || top.back() != '+') {
    why = "the first grid line must be a corner line: '+' at both ends and an odd length of at least 3";
    return std::nullopt;
  }
  BoardGrid grid;
  // The integer division drops the extra border place: 7 characters make 3 columns, and 7 lines
  // make 3 rows.
  grid.width_ = static_cast<int>(top.size() / 2);
  grid.height_ = static_cast<int>(lines.size() / 2);
  grid.firstLine_ = firstLine;
  if (grid.width_ > kMaxCells || grid.height_ > kMaxCells) {
    why =
        "the grid is larger than " + std::to_string(kMaxCells) + " x " + std::to_string(kMaxCells) + " cells";
    return std::nullopt;
  }
  const std::size_t wide = top.size();
  for (std::size_t j = 0; j < lines.size(); ++j) {
    std::string text = lines[j];
    line = firstLine + static_cast<int>(j);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (std::size_t tab = text.find('\t'); tab != std::string::npos) {
      column = static_cast<int>(tab) + 1;
      why = "a tab in the grid; use spaces so that every column lines up";
      return std::nullopt;
    }
    if (text.size() > wide) {
      column = static_cast<int>(wide) + 1;
      why = "the grid line is " + std::to_string(text.size()) + " characters long; the first line sets " +
            std::to_string(wide);
      return std::nullopt;
    }
    // Trailing spaces come back as open edges. A line cut short at a cell or a corner still fails
    // below, since neither may be blank.
    text.resize(wide, ' ');
    const bool cornerLine = j % 2 == 0;
    for (std::size_t i = 0; i < wide; ++i) {
      const char c = text[i];
      column = static_cast<int>(i) + 1;
      const bool evenI = i % 2 == 0;
      if (cornerLine && evenI) {
        const bool border = i == 0 || i + 1 == wide || j == 0 || j + 1 == lines.size();
        if (c == '+' || (!border && isSymbol(c))) continue;
        why = border && isSymbol(c)
                  ? "a boss on the border of the grid: it needs four cells around its corner"
                  : std::string("'") + c + "' at a corner; corners hold '+' or a boss's symbol";
        return std::nullopt;
      }
      if (cornerLine) {
        if (c == ' ' || c == '-') continue;
        why = std::string("'") + c + "' on a horizontal cell edge; edges hold ' ' (open) or '-' (wall)";
        return std::nullopt;
      }
      if (evenI) {
        if (c == ' ' || c == '|') continue;
        why = std::string("'") + c + "' on a vertical cell edge; edges hold ' ' (open) or '|' (wall)";
        return std::nullopt;
      }
      if (c == ' ') {
        why = "an empty cell; write '_' for a hole";
        return std::nullopt;
      }
    }
    grid.lines_.push_back(std::move(text));
  }
  // The loop leaves the last place visited in `column`; a good grid reports none.
  column = 0;
  return grid;
}

BoardGrid BoardGrid::blank(int width, int height) {
  BoardGrid grid;
  grid.width_ = width;
  grid.height_ = height;
  const std::size_t wide = static_cast<std::size_t>(width) * 2 + 1;
  for (int j = 0; j <= height * 2; ++j) {
    std::string text(wide, ' ');
    for (std::size_t i = 0; i < wide; ++i) {
      if (j % 2 == 0 && i % 2 == 0) text[i] = '+';
      if (j % 2 == 1 && i % 2 == 1) text[i] = '_';
    }
    grid.lines_.push_back(std::move(text));
  }
  return grid;
}

std::vector<std::string> BoardGrid::text() const {
  std::vector<std::string> out = lines_;
  for (auto& l : out)
    while (!l.empty() && l.back() == ' ') l.pop_back();
  return out;
}
