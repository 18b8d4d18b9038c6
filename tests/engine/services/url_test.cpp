/*
 * Checks which addresses may be opened and how they reach the xdg-open program. An address is
 * first tested by isOpenable's rules; open() then hands the program name and the address to a
 * launcher and reports the outcome. Some tests replace that launcher with a recorder, while the
 * last two let a real process start and steer it through PATH. The launcher, PATH and the quiet
 * flag of the log are global, so each test puts back what it changed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Records what the opener would have started instead of starting it.
struct RecordingLauncher {
  std::vector<std::vector<std::string>> calls;
  bool succeed = true;
  // The launcher holds a pointer to this object, so the recorder must stay where it was built,
  // neither copied nor moved, while it is installed.
  RecordingLauncher() {
    UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return succeed;
    });
  }
  // Clearing the launcher brings back the real one, which the spawning tests further down depend
  // on.
  ~RecordingLauncher() { UrlOpener::setLauncher(nullptr); }
};

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Puts a directory first on PATH for the life of the object.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& dir) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", (dir + ":" + old_).c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

}  // namespace

TEST(ServicesUrl, OnlyPlainWebAddressesAreOpenable) {
  struct Case {
    // A std::string rather than a C string, because one case contains a NUL byte that would
    // otherwise end the text early.
    std::string url;
    bool openable;
  };
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=1&c=2#top", true},
      {"https://user@example.com:8443/x", true},
      {"https://[2001:db8::1]/policy", true},
      {"https://example.com/caf\xc3\xa9", true},
      {"https://example.com/a;b$(c)`d`|e", true},  // odd, but harmless when passed as one argument
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user@/path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\tx", false},
      {"https://example.com/\nx", false},
      {std::string("https://example.com/\0x", 21), false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\xc2\x85", false},  // U+0085, a C1 control character
      {"-https://example.com", false},
      {"", false},
      {"https://example.com/" + std::string(9000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::isOpenable(c.url), c.openable) << c.url;
}

TEST(ServicesUrl, AddressIsPassedAsTheOnlyArgument) {
  RecordingLauncher launcher;
  const std::string url = "https://example.com/p?q=a b&x=$(rm -rf ~)";  // has a space: refused
  // Here ${IFS} takes the place of the spaces, so the address passes the check and its shell
  // syntax must arrive unexpanded.
  const std::string safe = "https://example.com/p?q=1&x=$(rm${IFS}-rf${IFS}~);echo";
  EXPECT_EQ(UrlOpener::open(url), UrlOpenResult::Rejected);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_EQ(UrlOpener::open(safe), UrlOpenResult::Opened);
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", safe}));
}

TEST(ServicesUrl, LauncherFailureIsReported) {
  RecordingLauncher launcher;
  launcher.succeed = false;
  setLogQuiet(true);
  EXPECT_EQ(UrlOpener::open("https://example.com"), UrlOpenResult::LaunchFailed);
  setLogQuiet(false);
  EXPECT_EQ(launcher.calls.size(), 1u);
}

TEST(ServicesUrl, RealSpawnGivesTheProgramExactlyTheAddressWithNoShell) {
  const testsupport::TempDir scratch("url");
  const std::filesystem::path dir = scratch.dir();
  const std::filesystem::path record = dir / "args.txt";
  const std::filesystem::path marker = dir / "pwned";
  {
    // A stand-in for xdg-open that writes how many arguments it got, then each one on its own line.
    std::ofstream script(dir / "xdg-open");
    // The script writes to a .tmp file and then renames it, so once args.txt exists it is
    // complete; waiting for a file written in place could catch it half full.
    script << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \""
           << record.string() << ".tmp\"\nmv \"" << record.string() << ".tmp\" \"" << record.string()
           << "\"\n";
  }
  chmod((dir / "xdg-open").c_str(), 0755);
  // The touch command is embedded in three ways: $(), backquotes and after a semicolon. If a shell
  // read the address, the marker file would appear.
  const std::string url = "https://example.com/?a=1&b=$(touch${IFS}" + marker.string() + ")&c=`touch${IFS}" +
                          marker.string() + "`;touch${IFS}" + marker.string() + "|x'\"";
  ASSERT_TRUE(UrlOpener::isOpenable(url));
  {
    ScopedPath path(dir.string());
    EXPECT_EQ(UrlOpener::open(url), UrlOpenResult::Opened);
  }
  // Wait for the child to finish writing (this is not a timing check: it only bounds the wait).
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(record));
  EXPECT_EQ(readFile(record), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ServicesUrl, MissingOpenerProgramIsALaunchFailure) {
  const testsupport::TempDir dir("empty-path");
  const std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
  // PATH is replaced, not extended, or an installed xdg-open would be found. The result is stored
  // so that PATH is restored before the check.
  setenv("PATH", dir.path().c_str(), 1);
  setLogQuiet(true);
  const UrlOpenResult result = UrlOpener::open("https://example.com");
  setLogQuiet(false);
  setenv("PATH", old.c_str(), 1);
  EXPECT_EQ(result, UrlOpenResult::LaunchFailed);
}
