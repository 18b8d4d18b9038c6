// Files the store cannot trust: damaged or foreign files are moved aside and the store starts from
// defaults; files it cannot open leave it in memory. Either way it logs one line and goes on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

using prefs_test::LogCapture;
using prefs_test::RawDb;
using prefs_test::readFile;
using prefs_test::TempDir;
using prefs_test::writeFile;

// The same size and seed give the same bytes on every call, so a test can build the expected
// content again instead of keeping a copy.
std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// A real store file big enough to span many pages, closed so that everything is in the main file.
void writeRealStore(const std::string& path) {
  Prefs prefs(path);
  // 400 texts of 200 bytes make 80,000 bytes, well past the first 8192 that one of the damage
  // cases leaves intact. The letter repeats every 26 keys.
  for (int i = 0; i < 400; ++i)
    prefs.setString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  prefs.setInt("golds", 777);
  // Closing a store drops pending changes, so the flush has to come first. The close that follows
  // is the last one and moves the log into the main file.
  prefs.flush();
}

void writeWithSql(const std::string& path, const std::string& sql) {
  // The connection closes on return, so the file is complete before the test reads or opens it.
  RawDb raw(path);
  raw.exec(sql);
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& path)> write;
  // Searched for as a plain substring of the captured line.
  const char* logSays;  // part of the log line that names what was wrong
};

const std::vector<BadFile>& badFiles() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<BadFile> cases{
      {"RandomBytes", [](const std::string& p) { writeFile(p, randomBytes(8192, 1)); },
       "not an SQLite database"},
      {"TooShortForAHeader", [](const std::string& p) { writeFile(p, "SQLite format 3"); }, "too short"},
      {"TextFile", [](const std::string& p) { writeFile(p, std::string(300, 'z') + "\ngolds=5\n"); },
       "not an SQLite database"},
      {"TruncatedStore",
       [](const std::string& p) {
         // The header survives the cut but still describes the full-sized file, so this has to be
         // recognised as a damaged database and not as a foreign kind of file.
         writeRealStore(p);
         std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
       },
       "damaged"},
      {"StoreWithPagesOverwritten",
       [](const std::string& p) {
         writeRealStore(p);
         std::string bytes = readFile(p);
         // The first 8192 bytes stay, header included, so the damage shows only further in. The
         // subtraction needs a file larger than that, which the 400 rows provide; a smaller one
         // would wrap around to a huge size.
         const std::string noise = randomBytes(bytes.size() - 8192, 2);
         bytes.replace(8192, noise.size(), noise);
         writeFile(p, bytes);
       },
       ""},
      {"NewerSchemaFormat",
       [](const std::string& p) {
         writeRealStore(p);
         std::string bytes = readFile(p);
         bytes[47] = 9;  // the schema format number; SQLite knows 1 to 4
         writeFile(p, bytes);
       },
       "damaged"},
      {"HeaderOnly",
       [](const std::string& p) {
         writeRealStore(p);
         // 100 bytes is exactly the length of an SQLite header, so the file identifies itself
         // correctly but has no page content behind it.
         writeFile(p, readFile(p).substr(0, 100));
       },
       ""},
      {"ForeignDatabase",
       [](const std::string& p) {
         // A healthy database, so an integrity check alone would accept it; the store has to look
         // at which tables are there.
         writeWithSql(p, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1)");
       },
       "another program"},
      {"OurTableBesideAnother",
       [](const std::string& p) {
         // Our table and its row are valid here. The extra table alone makes the file count as
         // someone else's, so golds must not read as 5.
         writeWithSql(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                      "CREATE TABLE extra(x); INSERT INTO prefs VALUES('golds', 1, 5)");
       },
       "another program"},
      {"PrefsTableOfAnotherShape",
       [](const std::string& p) {
         // The table name matches but the columns do not, so the name is not enough to accept a
         // file.
         writeWithSql(p, "CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('golds', '5')");
       },
       "another shape"},
      {"UnknownKind",
       [](const std::string& p) {
         // One good row and one bad row: the whole file is rejected, and the good golds value is
         // not salvaged.
         writeWithSql(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                      "INSERT INTO prefs VALUES('golds', 1, 5), ('odd', 9, 1)");
       },
       "unknown kind"},
      {"KindAndValueDisagree",
       [](const std::string& p) {
         // The value column has no declared type, so SQLite keeps 5 as an integer. Integers go
         // with kind 1, not 3.
         writeWithSql(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                      "INSERT INTO prefs VALUES('golds', 3, 5)");
       },
       "does not match its kind"},
      {"IntegerOutOfRange",
       [](const std::string& p) {
         // SQLite integers have 64 bits, while setInt takes an int, whose largest value is
         // 2147483647. Cut down to 32 bits, this number would quietly become 705032704.
         writeWithSql(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                      "INSERT INTO prefs VALUES('golds', 1, 5000000000)");
       },
       "out of range"},
  };
  return cases;
}

class PrefsBadFile : public ::testing::TestWithParam<BadFile> {
 protected:
  std::string path() const { return dir_.file("prefs.sqlite3"); }

  TempDir dir_;
  LogCapture log_;
};

void PrintTo(const BadFile& badFile, std::ostream* out) { *out << badFile.name; }

std::string badFileName(const ::testing::TestParamInfo<BadFile>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, PrefsBadFile, ::testing::ValuesIn(badFiles()), badFileName);

TEST_P(PrefsBadFile, IsMovedAsideAndTheStoreStartsFromDefaults) {
  GetParam().write(path());
  // Some cases build their file with a real Prefs, so the log is emptied to make the count below
  // cover just the opening under test.
  log_.clear();
  // Read before the store opens the path, because afterwards a fresh file stands there.
  const std::string original = readFile(path());
  // An empty file would be taken as a fresh store and not moved at all.
  ASSERT_FALSE(original.empty());

  Prefs prefs(path());
  // Unlike a file that cannot be opened, a bad one is replaced, so the store can still save.
  EXPECT_TRUE(prefs.isDurable());
  EXPECT_FALSE(prefs.hasKey("golds"));
  // The damaged real stores held both key1 and golds, so these checks also catch a store that
  // loaded part of the old rows.
  EXPECT_FALSE(prefs.hasKey("key1"));
  EXPECT_EQ(prefs.getInt("golds", -1), -1);

  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string& line = log_.lines()[0];
  EXPECT_NE(line.find(path()), std::string::npos) << line;
  // No earlier copy exists in this scratch folder, so the first number must be used.
  EXPECT_NE(line.find(path() + ".corrupt-1"), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam().logSays), std::string::npos) << line;
  // Compared inside EXPECT_TRUE so that a mismatch does not print kilobytes of binary data.
  EXPECT_TRUE(readFile(path() + ".corrupt-1") == original) << "the bad file is kept as it was";

  // The fresh file works like any other.
  prefs.setInt("golds", 9);
  ASSERT_TRUE(prefs.flush());
  // Opens the replacement while the first store is still open. The log count staying at 1 shows
  // that the new file is accepted without another complaint.
  Prefs reopened(path());
  EXPECT_EQ(reopened.getInt("golds"), 9);
  EXPECT_EQ(log_.lines().size(), 1u);
}

class PrefsUnusableFile : public ::testing::Test {
 protected:
  std::string path() const { return dir_.file("prefs.sqlite3"); }

  TempDir dir_;
  LogCapture log_;
};

TEST_F(PrefsUnusableFile, MissingFileMeansDefaultsWithoutComplaint) {
  Prefs prefs(path());
  EXPECT_FALSE(prefs.hasKey("golds"));
  // Durable even though no file existed: a later flush has a place to write.
  EXPECT_TRUE(prefs.isDurable());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PrefsUnusableFile, EmptyFileIsAFreshStore) {
  // SQLite treats a file of zero bytes as a new database, so it is used in place and not moved
  // aside.
  writeFile(path(), "");
  Prefs prefs(path());
  EXPECT_TRUE(prefs.isDurable());
  EXPECT_TRUE(log_.lines().empty());
  prefs.setInt("a", 1);
  ASSERT_TRUE(prefs.flush());
  EXPECT_EQ(Prefs(path()).getInt("a"), 1);
}

TEST_F(PrefsUnusableFile, MovingAsideNeverOverwritesAnEarlierCopy) {
  writeFile(path() + ".corrupt-1", "first");
  // Only the side file of number 2 exists. The number must still count as taken, or the bad file
  // moved there would be paired with a log that belongs to another database. The next free number
  // is therefore 3.
  writeFile(path() + ".corrupt-2-wal", "wal of the second");
  writeFile(path(), randomBytes(4096, 3));
  { Prefs prefs(path()); }
  EXPECT_EQ(readFile(path() + ".corrupt-1"), "first");
  EXPECT_EQ(readFile(path() + ".corrupt-2-wal"), "wal of the second");
  EXPECT_TRUE(readFile(path() + ".corrupt-3") == randomBytes(4096, 3));
  // Spoils the fresh file that the previous store left, so the second move has to go on to number
  // 4. Two moves give two log lines.
  writeFile(path(), randomBytes(4096, 4));
  { Prefs prefs(path()); }
  EXPECT_TRUE(readFile(path() + ".corrupt-4") == randomBytes(4096, 4));
  EXPECT_EQ(log_.lines().size(), 2u);
}

TEST_F(PrefsUnusableFile, SideFilesMoveWithTheBadFile) {
  writeFile(path(), randomBytes(4096, 5));
  // A log of some earlier database must not be replayed into the fresh one.
  {
    TempDir other;
    // Declared after its folder, so the donor closes before the folder is removed.
    Prefs donor(other.file("donor.sqlite3"));
    donor.setInt("golds", 1);
    donor.flush();
    // Copied while the donor is open; its close would checkpoint the log and delete it.
    std::filesystem::copy_file(other.file("donor.sqlite3-wal"), path() + "-wal");
  }
  writeFile(path() + "-shm", randomBytes(32768, 6));
  const std::string wal = readFile(path() + "-wal");
  // Makes sure the comparison below has real log content to compare.
  ASSERT_FALSE(wal.empty());

  Prefs prefs(path());
  EXPECT_TRUE(prefs.isDurable());
  // The donor's log contains golds = 1, so finding the key would mean that the log had been
  // replayed into the fresh file.
  EXPECT_FALSE(prefs.hasKey("golds"));
  EXPECT_TRUE(readFile(path() + ".corrupt-1-wal") == wal);
  EXPECT_TRUE(readFile(path() + ".corrupt-1-shm") == randomBytes(32768, 6));
  EXPECT_EQ(log_.lines().size(), 1u);
}

// Checks shared by the files the store cannot use at all: defaults, one log line naming the file,
// a working in-memory store whose flushes fail quietly, and the file left where it was.
std::vector<std::string> checkStaysInMemory(const std::string& path, const std::string& logSays) {
  // Failures are returned as text, so the same checks serve a test that reports them directly and
  // one that runs them through runUnprivileged.
  std::vector<std::string> failures;
  // Opened before the store so that lines logged by the constructor are counted too.
  LogCapture log;
  Prefs prefs(path);
  if (prefs.isDurable()) failures.push_back("the store claims to be durable");
  if (prefs.hasKey("golds")) failures.push_back("a value was read");
  prefs.setInt("golds", 4);
  if (prefs.getInt("golds") != 4) failures.push_back("sets are not read back in memory");
  // A flush that cannot reach the file must say so, even though the values can still be read from
  // memory.
  if (prefs.flush()) failures.push_back("flush claimed success");
  // Counted after the failed flush, so the single line has to be the one from opening.
  if (log.lines().size() != 1) {
    failures.push_back("expected one log line, got " + std::to_string(log.lines().size()));
  } else {
    if (log.lines()[0].find(path) == std::string::npos)
      failures.push_back("log line lacks the path: " + log.lines()[0]);
    if (log.lines()[0].find(logSays) == std::string::npos)
      failures.push_back("log line lacks '" + logSays + "': " + log.lines()[0]);
  }
  if (std::filesystem::exists(path + ".corrupt-1")) failures.push_back("the file was moved aside");
  return failures;
}

TEST_F(PrefsUnusableFile, DirectoryStaysInMemory) {
  std::filesystem::create_directory(path());
  for (const std::string& failure : checkStaysInMemory(path(), "directory")) ADD_FAILURE() << failure;
  EXPECT_TRUE(std::filesystem::is_directory(path()));
}

TEST_F(PrefsUnusableFile, MissingFolderStaysInMemory) {
  // Opening a store does not create missing folders; Prefs::pathInDirectory does that.
  for (const std::string& failure :
       checkStaysInMemory(dir_.file("no/such/folder/prefs.sqlite3"), "cannot be opened"))
    ADD_FAILURE() << failure;
}

TEST_F(PrefsUnusableFile, UnreadableFileStaysInMemory) {
  writeRealStore(path());
  const std::string original = readFile(path());
  ::chmod(dir_.path().c_str(), 0777);
  ::chmod(path().c_str(), 0);
  // Root ignores permission bits, so mode 0 means something only to an unprivileged user. The
  // folder is writable by everyone, so the file could be renamed; that it stays shows the store
  // does not treat an unreadable file as a bad one.
  prefs_test::runUnprivileged([&] { return checkStaysInMemory(path(), "cannot be read"); });
  EXPECT_TRUE(readFile(path()) == original) << "the file must be left as it was";
}

TEST_F(PrefsUnusableFile, ReadOnlyFileKeepsItsValuesButIsNotWritten) {
  writeRealStore(path());
  const std::string original = readFile(path());
  ::chmod(dir_.path().c_str(), 0777);
  ::chmod(path().c_str(), 0444);
  // Needs an unprivileged user for the same reason as the unreadable case, since root could write
  // to a 0444 file.
  prefs_test::runUnprivileged([&] {
    std::vector<std::string> failures;
    LogCapture log;
    Prefs prefs(path());
    // A file that can be read but not written still supplies its values: 777 instead of a default.
    if (prefs.getInt("golds") != 777) failures.push_back("the stored value was not read");
    if (prefs.isDurable()) failures.push_back("the store claims to be durable");
    // Changes the value in memory alone; the comparison after the run checks that the file still
    // has its old bytes.
    prefs.setInt("golds", 1);
    if (prefs.flush()) failures.push_back("flush claimed success");
    if (log.lines().size() != 1)
      failures.push_back("expected one log line, got " + std::to_string(log.lines().size()));
    else if (log.lines()[0].find("read-only") == std::string::npos)
      failures.push_back("log line does not say read-only: " + log.lines()[0]);
    return failures;
  });
  EXPECT_TRUE(readFile(path()) == original) << "the file must be left as it was";
}

}  // namespace
}  // namespace engine
