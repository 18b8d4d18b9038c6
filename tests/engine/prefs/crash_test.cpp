// Crash safety: a writer killed at a random moment leaves the file at exactly one flushed version.
//
// A child process flushes versions k = 1, 2, ... (every key holds k) and reports each finished flush
// through a pipe. The test kills it with SIGKILL after 0-20 ms, opens the file and checks that every
// key agrees on one version that is not older than the last one reported. The next child goes on
// from the file the killed one left. A large text in every version and a connection the test keeps
// open (so that closing a store is never the last close, which would checkpoint) make the log fill
// up and checkpoint inside the children, so kills also land in the middle of checkpoints.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

using prefs_test::LogCapture;
using prefs_test::TempDir;

constexpr int kRounds = 200;
constexpr int kMaxDelayMicroseconds = 20000;
constexpr char kFirstKey = 'a', kLastKey = 'j';
constexpr std::size_t kBulkSize = 100 * 1024;

std::string bulkFor(int version) {
  std::string bulk(kBulkSize, static_cast<char>('A' + version % 26));
  bulk.replace(0, 12, std::to_string(version) + ":");
  return bulk;
}

// The child: writes versions until it is killed, reporting each finished flush.
[[noreturn]] void writeVersionsUntilKilled(const std::string& path, int reportFd) {
  Prefs prefs(path);
  // A hard stop in case the parent never kills us.
  for (int version = prefs.getInt("version") + 1, n = 0; n < 100000; ++version, ++n) {
    for (char key = kFirstKey; key <= kLastKey; ++key) prefs.setInt(std::string(1, key), version);
    prefs.setFloat("float", static_cast<float>(version));
    prefs.setString("text", std::to_string(version));
    prefs.setString("bulk", bulkFor(version));
    prefs.setInt("version", version);
    if (!prefs.flush()) ::_exit(3);
    if (::write(reportFd, &version, sizeof version) != sizeof version) ::_exit(4);
  }
  ::_exit(0);
}

// The version every key of the file agrees on, or -1 (with a failure) if they do not agree; 0 is
// the empty store before the first flush.
int versionOnFile(const std::string& path) {
  Prefs prefs(path);
  if (!prefs.hasKey("version")) {
    for (char key = kFirstKey; key <= kLastKey; ++key)
      if (prefs.hasKey(std::string(1, key))) {
        ADD_FAILURE() << "key " << key << " exists without a version";
        return -1;
      }
    return 0;
  }
  const int version = prefs.getInt("version", -1);
  bool agree = prefs.getFloat("float") == static_cast<float>(version) &&
               prefs.getString("text") == std::to_string(version) &&
               prefs.getString("bulk") == bulkFor(version);
  for (char key = kFirstKey; key <= kLastKey; ++key)
    agree = agree && prefs.getInt(std::string(1, key), -1) == version;
  if (!agree) {
    ADD_FAILURE() << "the keys do not agree on version " << version;
    return -1;
  }
  return version;
}

TEST(PrefsCrash, KilledWriterLeavesExactlyOneFlushedVersion) {
  TempDir dir;
  LogCapture log;
  const std::string path = dir.file("prefs.sqlite3");
  std::mt19937 rng(std::random_device{}());
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);

  { Prefs create(path); }
  prefs_test::RawDb keeper(path);
  ASSERT_EQ(keeper.text("SELECT count(*) FROM prefs"), "0");

  int verified = 0;  // the version found on the file after the previous round
  int roundsKilledAfterAFlush = 0;
  int roundsWithACheckpoint = 0;
  struct stat before {};
  ::stat(path.c_str(), &before);
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writeVersionsUntilKilled(path, fds[1]);
    }
    ::close(fds[1]);
    // Odd rounds count the delay from the child's first flush, so that half of the kills surely land
    // among flushes whatever the machine's speed; even rounds count it from the start, so kills also
    // land while the file is opened and checked.
    int reported = 0;
    const bool waitForFirstFlush = round % 2 == 1;
    const bool flushedOnce = waitForFirstFlush && ::read(fds[0], &reported, sizeof reported) ==
                                                      static_cast<ssize_t>(sizeof reported);
    if (!waitForFirstFlush || flushedOnce) ::usleep(static_cast<useconds_t>(delay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(flushedOnce, waitForFirstFlush)
        << "round " << round << ": the writer died before its first flush";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer stopped by itself (exit " << WEXITSTATUS(status) << ")";

    for (int v; ::read(fds[0], &v, sizeof v) == sizeof v;) reported = v;
    ::close(fds[0]);
    if (reported > 0) ++roundsKilledAfterAFlush;

    const int found = versionOnFile(path);
    ASSERT_GE(found, 0) << "round " << round;
    const int newest = std::max(verified, reported);
    // The killed flush may have committed without being reported, so one newer is fine too.
    EXPECT_GE(found, newest) << "round " << round << ": a reported flush was lost";
    EXPECT_LE(found, newest + 1) << "round " << round << ": a version appeared that was never written";
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines().front();
    verified = found;

    // In WAL mode only a checkpoint writes to the main file.
    struct stat after {};
    ::stat(path.c_str(), &after);
    if (after.st_size != before.st_size || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
        after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
      ++roundsWithACheckpoint;
    before = after;
  }
  // Every odd round flushed at least once, so at least kRounds / 2 versions of about 25 pages each
  // went through the log, which checkpoints every 1000 pages.
  EXPECT_GE(roundsKilledAfterAFlush, kRounds / 2);
  EXPECT_GE(verified, kRounds / 2);
  EXPECT_GT(roundsWithACheckpoint, 0);
  std::printf(
      "[ info ] %d rounds, %d killed after at least one flush, %d with a checkpoint, last version %d\n",
      kRounds, roundsKilledAfterAFlush, roundsWithACheckpoint, verified);
}

}  // namespace
}  // namespace engine
