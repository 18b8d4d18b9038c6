#pragma once
// Shared pieces of the preference store tests: raw SQLite access to a store's file, a way to run
// checks as an unprivileged user, and the scratch folder and log capture of the test support.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace engine::prefs_test {

// The scratch folder, the log capture and the file reader are the shared ones.
using testsupport::LogCapture;
using testsupport::readFile;
using testsupport::TempDir;

/// Replaces a file's content.
inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A plain SQLite connection for building fixture files and looking into a store's file.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
    sqlite3_busy_timeout(db_, 2000);
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  /// Runs SQL; a failure fails the test.
  void exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
      ADD_FAILURE() << sql << ": " << (error ? error : "?");
    sqlite3_free(error);
  }
  /// The first column of the first row of a query as text ("<none>" if there is no row).
  std::string text(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    std::string out = "<none>";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    else if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return out;
  }
  /// The connection.
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

/// Runs `body` in a child process that has given up root (root reads files whatever their
/// permissions say); each string the body returns is one failed check, reported in this test.
inline void runUnprivileged(const std::function<std::vector<std::string>()>& body) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    std::string report;
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      report = "could not drop root\n";
    } else {
      for (const std::string& failure : body()) report += failure + "\n";
    }
    ssize_t written = 0;
    while (written < static_cast<ssize_t>(report.size())) {
      const ssize_t n =
          ::write(fds[1], report.data() + written, report.size() - static_cast<std::size_t>(written));
      if (n <= 0) break;
      written += n;
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged child did not finish";
  EXPECT_EQ(report, "") << "failed checks in the unprivileged child";
}

}  // namespace engine::prefs_test
