// When changes reach the file: only at a flush, all of them in one transaction, only the keys that
// changed, and a failed flush keeps its changes for the next one.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

using prefs_test::LogCapture;
using prefs_test::RawDb;
using prefs_test::TempDir;

// A store reads back its own unflushed changes, so these tests judge the file through a second
// Prefs or a RawDb opened on the same path, which sees just what has been committed. The fixture
// gives each test its own scratch folder and captures the log, so that a count of log lines covers
// one test alone.
class PrefsDurability : public ::testing::Test {
 protected:
  std::string path() const { return dir_.file("prefs.sqlite3"); }

  TempDir dir_;
  LogCapture log_;
};

// Reads four bytes, most significant first, so 00 00 10 00 gives 4096. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended into the result. The caller must make sure
// that at + 4 does not pass the end of the string.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Commit frames in a write-ahead log written since its header was last reset: each commit of a
// transaction marks exactly one frame with the database size.
int commitsInWal(const std::string& walPath) {
  const std::string wal = prefs_test::readFile(walPath);
  // The log header takes 32 bytes; anything shorter cannot hold a commit.
  if (wal.size() < 32) return 0;
  const std::uint32_t pageSize = bigEndian(wal, 8);
  // SQLite copies the two salts of the header into every frame it writes, which ties a frame to
  // the current pass over the log.
  const std::uint32_t salt1 = bigEndian(wal, 16), salt2 = bigEndian(wal, 20);
  int commits = 0;
  // A frame is a 24-byte header and one page, so with 4096-byte pages the frames start at 32,
  // 4152, 8272 and so on. The bound leaves out a last frame that is cut short.
  for (std::size_t at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
    // A reset log is overwritten from its start without being shortened, so older frames may
    // follow the new ones. Their salts differ, and counting stops there.
    if (bigEndian(wal, at + 8) != salt1 || bigEndian(wal, at + 12) != salt2) break;
    // This field holds the database size in pages on the last frame of a transaction and zero on
    // the others.
    if (bigEndian(wal, at + 4) != 0) ++commits;
  }
  return commits;
}

TEST_F(PrefsDurability, SetsReachTheFileOnlyAtFlush) {
  Prefs writer(path());
  writer.setInt("golds", 120);
  writer.setFloat("music_volume", 0.5f);
  writer.setString("hero_id", "knight");
  {
    // Opened while the writer still holds three pending sets; none of them may show here.
    Prefs before(path());
    EXPECT_FALSE(before.hasKey("golds"));
    EXPECT_FALSE(before.hasKey("music_volume"));
    EXPECT_FALSE(before.hasKey("hero_id"));
  }
  ASSERT_TRUE(writer.flush());
  Prefs after(path());
  EXPECT_EQ(after.getInt("golds"), 120);
  EXPECT_EQ(after.getFloat("music_volume"), 0.5f);
  EXPECT_EQ(after.getString("hero_id"), "knight");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PrefsDurability, DeletesReachTheFileOnlyAtFlush) {
  Prefs writer(path());
  writer.setInt("a", 1);
  writer.setInt("b", 2);
  ASSERT_TRUE(writer.flush());
  writer.deleteKey("a");
  // The temporary store closes at the end of this statement, before the writer flushes.
  EXPECT_TRUE(Prefs(path()).hasKey("a"));
  ASSERT_TRUE(writer.flush());
  Prefs after(path());
  EXPECT_FALSE(after.hasKey("a"));
  EXPECT_EQ(after.getInt("b"), 2);
}

TEST_F(PrefsDurability, DeleteAllReachesTheFileOnlyAtFlush) {
  Prefs writer(path());
  writer.setInt("a", 1);
  writer.setString("b", "two");
  ASSERT_TRUE(writer.flush());
  writer.deleteAll();
  // Set after the pending deleteAll, so the flush has to clear the old rows first and then add
  // this one.
  writer.setInt("c", 3);
  {
    Prefs before(path());
    EXPECT_EQ(before.getInt("a"), 1);
    EXPECT_FALSE(before.hasKey("c"));
  }
  ASSERT_TRUE(writer.flush());
  Prefs after(path());
  EXPECT_FALSE(after.hasKey("a"));
  EXPECT_FALSE(after.hasKey("b"));
  EXPECT_EQ(after.getInt("c"), 3);
}

TEST_F(PrefsDurability, ChangesNotFlushedAreLostWhenTheStoreCloses) {
  {
    Prefs writer(path());
    writer.setInt("kept", 1);
    ASSERT_TRUE(writer.flush());
    writer.setInt("lost", 2);
    // A pending delete is dropped like a pending set, so "kept" must still read as 1 after the
    // reopen.
    writer.deleteKey("kept");
  }
  Prefs after(path());
  EXPECT_EQ(after.getInt("kept"), 1);
  EXPECT_FALSE(after.hasKey("lost"));
}

TEST_F(PrefsDurability, FlushWritesOnlyTheKeysThatChanged) {
  Prefs writer(path());
  writer.setInt("a", 1);
  writer.setInt("b", 2);
  writer.setInt("c", 3);
  ASSERT_TRUE(writer.flush());
  // Rows edited behind the store's back show which rows a later flush rewrites.
  {
    // The writer does not learn of this edit. If its next flush wrote every key, b and c would go
    // back to 2 and 3 instead of staying at 90.
    RawDb raw(path());
    raw.exec("UPDATE prefs SET value = 90 WHERE key IN ('b', 'c')");
  }
  writer.setInt("a", 10);
  writer.setInt("c", 3);  // the value it already has: no change
  ASSERT_TRUE(writer.flush());
  Prefs after(path());
  EXPECT_EQ(after.getInt("a"), 10);
  EXPECT_EQ(after.getInt("b"), 90);
  EXPECT_EQ(after.getInt("c"), 90);
}

TEST_F(PrefsDurability, FlushCommitsEverythingInOneTransaction) {
  { Prefs(path()).flush(); }  // creates the file; closing it empties the log
  Prefs writer(path());
  // Nine keys remain after the delete below. A commit for each change would give a count far above
  // 1.
  for (char key = 'a'; key <= 'j'; ++key) writer.setInt(std::string(1, key), key);
  writer.deleteKey("a");
  ASSERT_TRUE(writer.flush());
  // The writer has to stay open while the log is read, because the last close would checkpoint it
  // and remove the file. The count adds up over the flushes: 1 here, 2 after the next.
  EXPECT_EQ(commitsInWal(path() + "-wal"), 1);
  writer.setInt("b", 0);
  writer.setString("k", "more");
  ASSERT_TRUE(writer.flush());
  EXPECT_EQ(commitsInWal(path() + "-wal"), 2);
  EXPECT_TRUE(writer.flush());  // nothing changed: nothing written
  EXPECT_EQ(commitsInWal(path() + "-wal"), 2);
}

TEST_F(PrefsDurability, FailedFlushLogsOnceAndKeepsChangesForTheNextFlush) {
  Prefs writer(path());
  writer.setInt("a", 1);
  ASSERT_TRUE(writer.flush());
  // Held by pointer so that the connection can be closed in the middle of the test.
  auto blocker = std::make_unique<RawDb>(path());
  blocker->exec("BEGIN IMMEDIATE");  // another writer holds the file
  writer.setInt("a", 2);
  writer.setString("b", "new");
  // This wipes the two pending sets above as well, so the state to keep through the failure is an
  // empty store plus c = 3.
  writer.deleteAll();
  writer.setInt("c", 3);
  EXPECT_FALSE(writer.flush());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find(path()), std::string::npos) << log_.lines()[0];
  blocker->exec("ROLLBACK");
  EXPECT_EQ(Prefs(path()).getInt("a"), 1) << "a failed flush must leave the file as it was";
  blocker.reset();
  // No key is set again before this call, so success depends on what the failed flush kept.
  EXPECT_TRUE(writer.flush());
  Prefs after(path());
  EXPECT_FALSE(after.hasKey("a"));
  EXPECT_FALSE(after.hasKey("b"));
  EXPECT_EQ(after.getInt("c"), 3);
  EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(PrefsDurability, FileUsesWriteAheadLogAndOurTable) {
  Prefs writer(path());
  writer.setInt("golds", 5);
  ASSERT_TRUE(writer.flush());
  RawDb raw(path());
  EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
  // Checks the stored form itself: an integer is saved with kind 1 and its plain value.
  EXPECT_EQ(raw.text("SELECT kind || ':' || value FROM prefs WHERE key = 'golds'"), "1:5");
}

}  // namespace
}  // namespace engine
