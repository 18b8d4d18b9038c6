#pragma once
// Catches the engine's log lines while it lives and keeps them off standard error. Captures nest:
// the newest one takes the lines, and when it goes the one before it takes them again.

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class LogCapture {
 public:
  /// Starts catching the log lines; standard error stays quiet until the outermost capture goes.
  LogCapture();
  /// Hands the log back to the capture before this one (or to standard error).
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The lines caught so far.
  const std::vector<std::string>& lines() const { return lines_; }
  /// Forgets the lines caught so far.
  void clear() { lines_.clear(); }

  /// The lines of the newest live capture (empty when none is live).
  static const std::vector<std::string>& activeLines();

 private:
  static void catchLine(std::string_view line, void* capture);

  std::vector<std::string> lines_;
  LogCapture* previous_ = nullptr;
};

}  // namespace testsupport
