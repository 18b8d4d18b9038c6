#pragma once
// Reading a file that comes from outside the program (a board, a model file, an input script, the
// remembered window state) with a size limit: a file that is not a regular file (a device such as
// /dev/zero, a pipe, a directory), or that is larger than the limit, is refused with a message
// instead of being read until memory runs out. Symbolic links are followed, and the file they end
// at is held to the same rules.

#include <cstddef>
#include <string>

namespace engine {

/// Why a file could not be read.
enum class TextFileError {
  None,        // read
  NotFound,    // nothing at that path
  NotRegular,  // a directory, device, pipe or socket
  TooLarge,    // more bytes than the limit
  Unreadable,  // no permission, or a read error
};

/// What reading a file gave: its text, or an error and a message that names the file.
struct TextFileResult {
  /// The file's bytes (empty on error).
  std::string text;
  /// None when the file was read.
  TextFileError error = TextFileError::None;
  /// "<path>: <what is wrong>" when it was not; empty when it was.
  std::string message;
  /// True when the file was read.
  bool ok() const { return error == TextFileError::None; }
};

/// Reads the regular file at `path` if it holds at most `maxBytes` bytes.
TextFileResult readTextFile(const std::string& path, std::size_t maxBytes);

/// The limit for text assets (boards, model files): far above any the game ships.
inline constexpr std::size_t kMaxAssetTextBytes = 4u << 20;

}  // namespace engine
