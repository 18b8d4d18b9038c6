#pragma once
// The first reading of a board file: its sections, their keys and the raw grid lines, each with
// its line number. Knows nothing of what the sections mean.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A board file split into sections.
struct BoardSyntax {
  /// One "key = value" line.
  struct Entry {
    /// The key, trimmed.
    std::string key;
    /// The value, trimmed.
    std::string value;
    /// Its line in the file.
    int line = 0;
  };
  /// One "[kind name]" section and what follows it.
  struct Section {
    /// The first word of the header.
    std::string kind;
    /// The second word of the header, empty when there is none.
    std::string name;
    /// The header's line in the file.
    int line = 0;
    /// The "key = value" lines, in order.
    std::vector<Entry> entries;
    /// The [grid] section's lines, verbatim.
    std::vector<std::string> gridLines;
    /// The file line of gridLines[0].
    int firstGridLine = 0;
  };

  /// The sections, in file order.
  std::vector<Section> sections;

  /// Splits `text` into sections; on malformed text returns none and sets `error` to
  /// "<file>:<line>: <what is wrong>".
  static std::optional<BoardSyntax> read(std::string_view text, std::string_view file, std::string& error);
};
