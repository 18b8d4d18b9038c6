/*
 * Splits the text of a board file into sections in one pass, without giving keys or values a
 * meaning. How a line is read depends on the section opened last: inside a grid it is stored raw,
 * elsewhere it must be blank, a comment, a header or a key with a value. The first malformed line
 * ends the reading with a message, so a caller gets the sections of the whole file or nothing.
 */
#include "board/BoardSyntax.h"

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The false it returns goes unused in read(), which returns nullopt itself; what matters is the
// message left in `error`.
bool fail(std::string& error, std::string_view file, int line, const std::string& what) {
  error = std::string(file) + ":" + std::to_string(line) + ": " + what;
  return false;
}

// Drops blank lines at the end of a grid, which separate it from the next section.
void trimGrid(BoardSyntax::Section& s) {
  while (!s.gridLines.empty() && trim(s.gridLines.back()).empty()) s.gridLines.pop_back();
}
}  // namespace

std::optional<BoardSyntax> BoardSyntax::read(std::string_view text, std::string_view file,
                                             std::string& error) {
  BoardSyntax out;
  Section* current = nullptr;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line needs no newline: for "a\nb", size 3, pos goes 0, 2, 4 and the loop ends.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos) {
      fail(error, file, lineNumber, "the file holds a NUL character; a board file is plain text");
      return std::nullopt;
    }
    std::string_view trimmed = trim(line);
    bool header = !trimmed.empty() && trimmed.front() == '[';
    if (current && current->kind == "grid" && !header) {
      // Grid lines keep their leading spaces: the column of every character matters.
      if (!line.empty() && line.front() == '#') continue;
      // Blank lines ahead of the first row are skipped, but those between rows stay, since
      // dropping one would shift the rows below it.
      if (current->gridLines.empty() && trimmed.empty()) continue;
      if (current->gridLines.empty()) current->firstGridLine = lineNumber;
      current->gridLines.emplace_back(line);
      continue;
    }
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (header) {
      if (trimmed.back() != ']') {
        fail(error, file, lineNumber, "a section header must end with ']'");
        return std::nullopt;
      }
      // A lone "[" was refused above, so the size is at least 2 here. "[enemy A]" gives kind
      // "enemy" and name "A".
      std::string_view inside = trim(trimmed.substr(1, trimmed.size() - 2));
      std::size_t space = inside.find_first_of(" \t");
      std::string_view kind = inside.substr(0, space);
      std::string_view name =
          space == std::string_view::npos ? std::string_view{} : trim(inside.substr(space));
      if (kind.empty()) {
        fail(error, file, lineNumber, "a section header needs a kind, such as [board]");
        return std::nullopt;
      }
      if (name.find_first_of(" \t") != std::string_view::npos) {
        fail(error, file, lineNumber,
             "a section header holds a kind and at most one name: [" + std::string(inside) + "]");
        return std::nullopt;
      }
      // The push_back below may move the sections in memory, so `current` is used before it and
      // set anew after it.
      if (current) trimGrid(*current);
      out.sections.push_back(Section{std::string(kind), std::string(name), lineNumber, {}, {}, 0});
      current = &out.sections.back();
      continue;
    }
    if (!current) {
      fail(error, file, lineNumber, "text before the first section; start with [board]");
      return std::nullopt;
    }
    // The first '=' splits the line, so a value may contain more of them, and it may be empty.
    std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) {
      fail(error, file, lineNumber,
           "expected 'key = value' in [" + current->kind + (current->name.empty() ? "" : " ") +
               current->name + "]");
      return std::nullopt;
    }
    std::string_view key = trim(trimmed.substr(0, eq));
    if (key.empty()) {
      fail(error, file, lineNumber, "a key is missing before '='");
      return std::nullopt;
    }
    current->entries.push_back(
        Entry{std::string(key), std::string(trim(trimmed.substr(eq + 1))), lineNumber});
  }
  if (current) trimGrid(*current);
  return out;
}
