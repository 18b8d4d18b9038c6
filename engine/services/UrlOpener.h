#pragma once
// Opens a web address in the system browser without a shell: the opener program is started
// directly with the address as its one argument, so nothing in the address is ever interpreted as
// a command. Only http and https addresses free of spaces and control characters are opened.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What became of a request to open an address.
enum class UrlOpenResult { Opened, Rejected, LaunchFailed };

class UrlOpener {
 public:
  /// Starts a program from its argument list (argv[0] is looked up on PATH); true when it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  /// True for an http or https address with a host and without spaces or control characters.
  static bool isOpenable(std::string_view url);
  /// The argument list the opener starts: {"xdg-open", url}.
  static std::vector<std::string> commandFor(std::string_view url);
  /// Opens `url` in the browser; refused addresses never reach the launcher. Logs one line when the
  /// address is refused or the program cannot be started.
  static UrlOpenResult open(std::string_view url);
  /// Replaces how programs are started (tests); an empty launcher restores the real one.
  static void setLauncher(Launcher launcher);
  /// The real launcher: posix_spawnp without a shell; the child is reaped in the background.
  static bool spawnDetached(const std::vector<std::string>& argv);
};

}  // namespace engine
