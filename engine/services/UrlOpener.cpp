/*
 * Checks an address, builds an argument list for it and hands that to a launcher, either a
 * replacement or spawnDetached. The check runs first, so a refused address starts nothing. The
 * replacement launcher is the only shared state and is guarded by a mutex.
 */
#include "engine/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr size_t kMaxUrlLength = 8192;

struct LauncherState {
  std::mutex mutex;
  UrlOpener::Launcher launcher;
};

LauncherState& launcherState() {
  static LauncherState s;
  return s;
}

// `prefix` must be given in lower case, since only `s` is folded.
bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool UrlOpener::isOpenable(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  size_t rest = 0;
  if (startsWithIgnoringCase(url, "https://"))
    rest = 8;
  else if (startsWithIgnoringCase(url, "http://"))
    rest = 7;
  else
    return false;
  for (size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    // Covers the space, the ASCII control characters and DEL. Other bytes from 0x80 up pass, apart
    // from the pair checked below.
    if (c <= 0x20 || c == 0x7f) return false;
    // C1 control characters (U+0080..U+009F) as UTF-8: C2 80..C2 9F.
    if (c == 0xc2 && i + 1 < url.size()) {
      const auto next = static_cast<unsigned char>(url[i + 1]);
      if (next >= 0x80 && next <= 0x9f) return false;
    }
  }
  // A host must follow the scheme (user information before an '@' does not count).
  const size_t end = url.find_first_of("/?#", rest);
  std::string_view authority =
      url.substr(rest, end == std::string_view::npos ? std::string_view::npos : end - rest);
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);
  if (const size_t colon = authority.rfind(':');
      colon != std::string_view::npos && authority.find(']') == std::string_view::npos)
    authority = authority.substr(0, colon);
  return !authority.empty();
}

std::vector<std::string> UrlOpener::commandFor(std::string_view url) {
  return {"xdg-open", std::string(url)};
}

UrlOpenResult UrlOpener::open(std::string_view url) {
  if (!isOpenable(url)) {
    logLine("url: refused to open an address that is not a plain http(s) address");
    return UrlOpenResult::Rejected;
  }
  Launcher launcher;
  {
    LauncherState& s = launcherState();
    std::lock_guard lock(s.mutex);
    // Copied under the lock and called after it is released, so a launcher may itself call
    // setLauncher without a deadlock.
    launcher = s.launcher;
  }
  const auto argv = commandFor(url);
  const bool started = launcher ? launcher(argv) : spawnDetached(argv);
  if (!started) {
    logLine("url: could not start xdg-open");
    return UrlOpenResult::LaunchFailed;
  }
  return UrlOpenResult::Opened;
}

void UrlOpener::setLauncher(Launcher launcher) {
  LauncherState& s = launcherState();
  std::lock_guard lock(s.mutex);
  s.launcher = std::move(launcher);
}

bool UrlOpener::spawnDetached(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  std::vector<char*> argv;
  // posix_spawnp wants non-const pointers and a closing null. They point into `args`, which
  // outlives the call.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // The opener returns quickly once the browser has the address; wait for it off the main thread so
  // no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
