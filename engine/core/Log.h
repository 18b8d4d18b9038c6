#pragma once
// The debug log: one line per message, to standard error and optionally to a file.

#include <string>
#include <string_view>

namespace engine {

/// Writes one line (a trailing newline is added; embedded newlines are replaced by spaces).
void logLine(std::string_view message);
/// Also appends every later line to `path`; an empty path stops writing to a file. Returns false if
/// the file cannot be opened.
bool setLogFile(const std::string& path);
/// Silences standard error (the file, if any, still receives lines). Tests use it to keep output short.
void setLogQuiet(bool quiet);
/// A hook that sees every line after it is written (tests capture the log with it); empty clears it.
void setLogObserver(void (*observer)(std::string_view line, void* user), void* user);

}  // namespace engine
