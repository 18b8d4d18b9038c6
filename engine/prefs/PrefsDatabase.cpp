/*
 * Checks an SQLite preference file, reads its values into memory and later writes batches of
 * changes back. open() runs tryOpen(), which sorts the file into a verdict; a damaged file goes
 * through moveAside() and the path is then tried once more. Only a usable attempt hands its
 * connection to a PrefsDatabase, and prepareStatements() must succeed before commit() can run.
 * commit() wraps runCommit(), where the caller reports changes one by one to writeValue() and
 * deleteValue() inside a single transaction. Errors travel as text, with an empty string meaning
 * success.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

// The length is given because the magic includes its closing NUL: 15 visible characters plus one
// make 16. Built from the literal alone, the view would stop at 15.
constexpr std::string_view kHeaderMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
// A writer holding the file (another copy of the game) gets this long before a flush gives up; a
// flush runs on the main thread, so it must stay short.
constexpr int kBusyTimeoutMs = 100;
// Files SQLite may keep beside the database. moveAside() both checks these names when it picks a
// free target and renames them along with the main file.
constexpr std::array<std::string_view, 3> kSideFileSuffixes{"-wal", "-shm", "-journal"};

// These numbers are stored in the file, so changing one would make existing rows read back as
// another kind. They equal the PrefValue index plus 1, which leaves 0 free for loadValues() to
// mean "no usable kind".
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// Joins the general text for the code with the connection's own message, unless both are the same.
// A missing table gives "SQL logic error (no such table: prefs)", while a plain lock gives
// "database is locked" just once. The message belongs to the latest call on the connection, so
// this must run before another call replaces it.
std::string errorText(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  const char* detail = db ? sqlite3_errmsg(db) : nullptr;
  if (detail && text != detail) text += std::string(" (") + detail + ")";
  return text;
}

// tryOpen() turns on extended result codes, which carry detail above the low byte.
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT; comparing the whole code would
// miss it.
bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Uses lstat so that a symbolic link counts as present even when its target is gone; the name is
// taken either way.
bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// A C string for SQLite: a null data pointer would bind SQL NULL instead of an empty text.
const char* textData(std::string_view text) { return text.data() ? text.data() : ""; }

// Looks at the file before SQLite does, so that a directory, an unreadable file or a file that is
// plainly not a database is named as such in the log. Returns an empty string when SQLite may open it.
std::string inspectFile(const std::string& path, bool& damaged) {
  damaged = false;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // A missing file is no problem: SQLite creates it on opening.
    if (errno == ENOENT) return {};
    return std::string("cannot be examined: ") + std::strerror(errno);
  }
  if (S_ISDIR(st.st_mode)) return "is a directory, not a file";
  // This comes before the open below because opening a pipe for reading would block until a writer
  // appears.
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  std::array<char, kHeaderSize> header{};
  ssize_t got = 0;
  // A read may return fewer bytes than asked for or be interrupted by a signal, so it repeats
  // until the header is full or the file ends.
  while (got < static_cast<ssize_t>(header.size())) {
    const ssize_t n = ::read(fd, header.data() + got, header.size() - static_cast<std::size_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first because close() may overwrite errno.
      const int readError = errno;
      ::close(fd);
      return std::string("cannot be read: ") + std::strerror(readError);
    }
    if (n == 0) break;
    got += n;
  }
  ::close(fd);
  // An empty file is a database that was created but never written; SQLite starts it afresh (and
  // recovers it from its WAL if one was left behind).
  if (got == 0) return {};
  // From here on a return means the content is wrong, not that the file is out of reach, so
  // tryOpen() reports it as damaged and open() moves it. A file of 40 bytes ends in the next
  // branch; one of 100 or more goes on to the magic check.
  damaged = true;
  if (got < static_cast<ssize_t>(kHeaderSize))
    return "is too short to be an SQLite database (" + std::to_string(got) + " bytes)";
  if (std::string_view(header.data(), kHeaderMagic.size()) != kHeaderMagic)
    return "is not an SQLite database (unknown header)";
  damaged = false;
  return {};
}

// Moves a bad file and its side files to the first free `<path>.corrupt-<n>`; returns that name, or
// an empty string with `error` set.
std::string moveAside(const std::string& path, std::string& error) {
  std::string target;
  // A number is free only if the main name and the side names built on it are all unused, since
  // rename() would silently replace an existing file. With only `.corrupt-1-wal` left over, the
  // result is `.corrupt-2`.
  for (int n = 1;; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    bool taken = pathExists(target);
    for (std::string_view suffix : kSideFileSuffixes)
      taken = taken || pathExists(target + std::string(suffix));
    if (!taken) break;
  }
  // The main file goes first, so if this fails nothing has been moved yet.
  if (::rename(path.c_str(), target.c_str()) != 0) {
    error = std::string("it could not be moved aside: ") + std::strerror(errno);
    return {};
  }
  for (std::string_view suffix : kSideFileSuffixes) {
    const std::string side = path + std::string(suffix);
    if (!pathExists(side)) continue;
    // A WAL left beside a fresh database would be replayed into it, so it must go too.
    if (::rename(side.c_str(), (target + std::string(suffix)).c_str()) != 0) {
      error =
          "its " + std::string(suffix.substr(1)) + " file could not be moved aside: " + std::strerror(errno);
      return {};
    }
  }
  return target;
}

// Runs a statement that returns one text (a pragma); an SQLite error code comes back in `rc`.
std::string queryText(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  std::string text;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
      // The pointer belongs to the statement and dies with it, so the text is copied before the
      // finalize below.
      const unsigned char* value = sqlite3_column_text(raw, 0);
      text = value ? reinterpret_cast<const char*>(value) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      // A statement that yields no row is not an error; the caller gets an empty text with
      // SQLITE_OK.
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(raw);
  return text;
}

// Empty means nothing has been created yet, so tryOpen() may add the table. Foreign is also
// returned when a query fails, so `rc` has to be looked at before the state.
enum class SchemaState { Empty, Ours, Foreign };

// Our file holds exactly the prefs table (with its key index) in the shape we create; anything else
// belongs to some other program.
SchemaState checkSchema(sqlite3* db, int& rc, std::string& what) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &raw, nullptr);
  bool table = false, index = false;
  std::string other;
  // A failed prepare leaves its error in `rc` and skips the loop; finalizing the null statement
  // then does nothing. A complete read ends with SQLITE_DONE, so any other code after the loop is
  // a failure.
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) break;
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    const std::string_view t = type ? type : "", n = name ? name : "";
    if (t == "table" && n == "prefs")
      table = true;
    else if (t == "index" && n == "sqlite_autoindex_prefs_1")
      index = true;
    else if (other.empty())
      other = std::string(t) + " '" + std::string(n) + "'";
  }
  sqlite3_finalize(raw);
  if (rc != SQLITE_DONE) return SchemaState::Foreign;
  rc = SQLITE_OK;
  if (!other.empty()) {
    what = "belongs to another program (it holds the " + other + ")";
    return SchemaState::Foreign;
  }
  if (!table && !index) return SchemaState::Empty;

  struct Column {
    std::string_view name, type;
    bool notNull;
    int pk;
  };
  // The key is not marked NOT NULL because SQLite does not imply that for a TEXT primary key,
  // which is why loadValues() checks the type of each key. The value column has no declared type,
  // so SQLite stores what is bound without converting it and the type read back can be compared
  // with the kind.
  constexpr std::array<Column, 3> expected{
      {{"key", "TEXT", false, 1}, {"kind", "INTEGER", true, 0}, {"value", "", false, 0}}};
  rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", -1, &raw,
                          nullptr);
  std::size_t count = 0;
  bool same = table && index;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) break;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    // Extra columns are only counted. A fourth column leaves `same` untouched but makes the count
    // 4 instead of 3, which the check after the loop rejects.
    if (count < expected.size()) {
      const Column& e = expected[count];
      same = same && e.name == (name ? name : "") && e.type == (type ? type : "") &&
             e.notNull == (sqlite3_column_int(raw, 2) != 0) && e.pk == sqlite3_column_int(raw, 3);
    }
    ++count;
  }
  sqlite3_finalize(raw);
  if (rc != SQLITE_DONE) return SchemaState::Foreign;
  rc = SQLITE_OK;
  if (!same || count != expected.size()) {
    what = "has a prefs table of another shape";
    return SchemaState::Foreign;
  }
  return SchemaState::Ours;
}

// Reads every row, checking that its kind and value agree; a row that does not is reported in
// `what` and the file is treated as damaged.
bool loadValues(sqlite3* db, PrefMap& out, int& rc, std::string& what) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
  bool valid = true;
  while (valid && (rc == SQLITE_OK || rc == SQLITE_ROW)) {
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) break;
    if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
      what = "has a value without a text key";
      valid = false;
      break;
    }
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // The length comes from SQLite, not from a search for NUL, so a key with an embedded NUL stays
    // whole. The byte count is asked for after the text, so it measures the UTF-8 form.
    std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    const int valueType = sqlite3_column_type(raw, 2);
    // A kind that is not stored as an integer becomes 0 and ends in the unknown-kind branch below.
    const sqlite3_int64 kind =
        sqlite3_column_type(raw, 1) == SQLITE_INTEGER ? sqlite3_column_int64(raw, 1) : 0;
    if (kind == static_cast<int>(Kind::Int) && valueType == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(raw, 2);
      // SQLite integers have 64 bits. A stored 3000000000 exceeds 2147483647, so it is refused
      // here instead of being cut down by the cast to int.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        what = "has an integer out of range for key '" + key + "'";
        valid = false;
        break;
      }
      out.insert_or_assign(std::move(key), PrefValue(std::in_place_index<0>, static_cast<int>(v)));
    } else if (kind == static_cast<int>(Kind::Float) &&
               (valueType == SQLITE_FLOAT || valueType == SQLITE_NULL)) {
      // SQLite turns a bound NaN into NULL, so a NULL of kind Float is a NaN that writeValue()
      // stored earlier.
      const float v = valueType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                               : static_cast<float>(sqlite3_column_double(raw, 2));
      out.insert_or_assign(std::move(key), PrefValue(std::in_place_index<1>, v));
    } else if (kind == static_cast<int>(Kind::String) && valueType == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
      std::string v(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, 2)));
      out.insert_or_assign(std::move(key), PrefValue(std::in_place_index<2>, std::move(v)));
    } else if (kind < static_cast<int>(Kind::Int) || kind > static_cast<int>(Kind::String)) {
      // The key is still intact here, as it is moved from only in the branches that accept the
      // row.
      what = "has a value of unknown kind for key '" + key + "'";
      valid = false;
    } else {
      what = "has a value that does not match its kind for key '" + key + "'";
      valid = false;
    }
  }
  sqlite3_finalize(raw);
  // `rc` still says SQLITE_ROW at this point. Setting it to SQLITE_OK tells the caller that the
  // content was bad and `what` explains it; a false result with another code means that SQLite
  // failed.
  if (!valid) {
    rc = SQLITE_OK;
    return false;
  }
  if (rc != SQLITE_DONE) return false;
  rc = SQLITE_OK;
  return true;
}

}  // namespace

// With statements still open, sqlite3_close_v2 puts off the actual closing until they are
// finalized.
void PrefsDatabase::ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(Passkey, Connection connection) : connection_(std::move(connection)) {}

PrefsDatabase::~PrefsDatabase() {
  // Statements go before the connection they belong to.
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  delete_.reset();
  deleteAll_.reset();
}

// Makes one attempt and never moves the file itself. The verdict starts as Unusable, so an early
// return that sets only `what` leaves the file where it is. Values may be partly filled after a
// failed load; open() uses them only for the Usable and ReadOnly verdicts.
PrefsDatabase::Attempt PrefsDatabase::tryOpen(const std::string& path) {
  Attempt attempt;
  bool damaged = false;
  attempt.what = inspectFile(path, damaged);
  if (!attempt.what.empty()) {
    attempt.verdict = damaged ? Verdict::Damaged : Verdict::Unusable;
    return attempt;
  }

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can return a handle even when opening fails, so it gets an owner before the code is
  // checked. This local also closes the connection on each early return below.
  Connection connection(raw);
  if (rc != SQLITE_OK) {
    attempt.what = "cannot be opened: " + errorText(raw, rc);
    return attempt;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // SQLite falls back to read-only access when the file is write-protected, without reporting an
  // error, so this has to be asked.
  const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;

  // Every failure below is either damage (the file is moved aside) or trouble reaching the file
  // (it is left alone); `fail` sorts them. While the file is only read, a plain SQL error means SQLite
  // does not understand what it found (a newer or broken schema), which is damage too.
  const auto fail = [&](int code, bool reading) {
    const bool damage = isDamageCode(code) || (reading && (code & 0xff) == SQLITE_ERROR);
    attempt.verdict = damage ? Verdict::Damaged : Verdict::Unusable;
    attempt.what = std::string(damage    ? "is damaged ("
                               : reading ? "cannot be read ("
                                         : "cannot be written (") +
                   errorText(raw, code) + ")";
    // `attempt` is captured by reference, so it would not be moved implicitly, and its unique_ptr
    // member rules out a copy.
    return std::move(attempt);
  };

  // Everything is checked before the journal mode is touched, so a bad file is moved aside unchanged.
  const std::string check = queryText(raw, "PRAGMA quick_check(1)", rc);
  if (rc != SQLITE_OK) return fail(rc, true);
  if (check != "ok") {
    attempt.verdict = Verdict::Damaged;
    attempt.what = "failed its integrity check (" + check + ")";
    return attempt;
  }
  const SchemaState schema = checkSchema(raw, rc, attempt.what);
  if (rc != SQLITE_OK) return fail(rc, true);
  if (schema == SchemaState::Foreign) {
    attempt.verdict = Verdict::Damaged;
    return attempt;
  }

  if (schema == SchemaState::Ours && !loadValues(raw, attempt.values, rc, attempt.what)) {
    if (rc != SQLITE_OK) return fail(rc, true);
    attempt.verdict = Verdict::Damaged;
    return attempt;
  }

  if (!readOnly) {
    const std::string mode = queryText(raw, "PRAGMA journal_mode=WAL", rc);
    if (rc != SQLITE_OK) return fail(rc, false);
    if (mode != "wal") {
      attempt.what = "cannot use a write-ahead log (journal mode " + mode + ")";
      return attempt;
    }
    rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false);
    if (schema == SchemaState::Empty) {
      rc = sqlite3_exec(
          raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
          nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return fail(rc, false);
    }
  }
  if (readOnly) {
    attempt.verdict = Verdict::ReadOnly;
    attempt.what = "cannot be written (read-only)";
    return attempt;
  }
  attempt.verdict = Verdict::Usable;
  // Reached only for a Usable file; with the other verdicts the connection is closed by the time
  // the caller sees the attempt.
  attempt.connection = std::move(connection);
  return attempt;
}

// A problem does not imply failure: after a successful move aside, both `problem` and `database`
// are set. Callers must test `database` to learn whether changes can be saved.
PrefsDatabase::OpenResult PrefsDatabase::open(const std::string& path) {
  OpenResult result;
  Attempt attempt = tryOpen(path);
  const std::string name = "preference file " + path + " ";
  if (attempt.verdict == Verdict::Damaged) {
    std::string moveError;
    // The connection must be closed before its file is renamed.
    attempt.connection.reset();
    const std::string aside = moveAside(path, moveError);
    if (aside.empty()) {
      result.problem = name + attempt.what + "; " + moveError + "; using defaults, changes will not be saved";
      return result;
    }
    const std::string what = attempt.what;
    // The path is free now, so this normally creates a new file. There is no second move: any
    // verdict but Usable ends here, which keeps open() from looping.
    attempt = tryOpen(path);
    if (attempt.verdict != Verdict::Usable) {
      result.problem = name + what + "; moved it to " + aside + " but the new file " + attempt.what +
                       "; using defaults, changes will not be saved";
      return result;
    }
    result.problem = name + what + "; moved it to " + aside + " and started from defaults";
  } else if (attempt.verdict == Verdict::ReadOnly) {
    result.problem = name + attempt.what + "; its values are used but changes will not be saved";
    result.values = std::move(attempt.values);
    return result;
  } else if (attempt.verdict == Verdict::Unusable) {
    result.problem = name + attempt.what + "; using defaults, changes will not be saved";
    return result;
  }

  auto database = std::make_unique<PrefsDatabase>(Passkey(), std::move(attempt.connection));
  if (std::string error = database->prepareStatements(); !error.empty()) {
    result.problem = name + "cannot be used (" + error + "); using defaults, changes will not be saved";
    return result;
  }
  result.values = std::move(attempt.values);
  result.database = std::move(database);
  return result;
}

std::string PrefsDatabase::prepareStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  // The statements naming prefs compile only if the table exists, so this runs after tryOpen() has
  // found or created it. A failed prepare yields a null statement, and open() then drops the whole
  // object.
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement->reset(raw);
    if (rc != SQLITE_OK) return errorText(connection_.get(), rc);
  }
  return {};
}

std::string PrefsDatabase::commit(bool clearAll,
                                  const std::function<void(const ChangeVisitor&)>& forEachChange) {
  std::string error = runCommit(clearAll, forEachChange);
  // Autocommit is off (0) only while a transaction is open. If BEGIN failed, or SQLite already
  // rolled back by itself after a serious error, there is nothing left to undo. The error text was
  // taken earlier, so the rollback cannot replace it.
  if (!error.empty() && sqlite3_get_autocommit(connection_.get()) == 0) {
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
  }
  return error;
}

std::string PrefsDatabase::runCommit(bool clearAll,
                                     const std::function<void(const ChangeVisitor&)>& forEachChange) {
  sqlite3* db = connection_.get();
  const auto run = [db](sqlite3_stmt* statement) -> std::string {
    const int rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? std::string() : errorText(db, rc);
    sqlite3_reset(statement);
    return error;
  };
  // BEGIN IMMEDIATE takes the write lock at once, so a competing writer shows up here, after the
  // busy timeout, before any row is touched.
  if (std::string error = run(begin_.get()); !error.empty()) return error;
  // Clearing comes before the changes, so values set after a clear survive it.
  if (clearAll)
    if (std::string error = run(deleteAll_.get()); !error.empty()) return error;
  std::string error;
  forEachChange([&](std::string_view key, const PrefValue* value) {
    // The first error is kept and later changes are skipped, though the caller's walk still runs
    // to its end.
    if (error.empty()) error = value ? writeValue(key, *value) : deleteValue(key);
  });
  if (!error.empty()) return error;
  return run(commit_.get());
}

std::string PrefsDatabase::writeValue(std::string_view key, const PrefValue& value) {
  sqlite3_stmt* s = upsert_.get();
  // The texts stay alive until the step below is done, so SQLite need not copy them.
  sqlite3_bind_text(s, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  // Index plus 1 gives the stored kind: 0.5f has index 1, so it is written as kind 2 with a
  // floating-point value.
  sqlite3_bind_int(s, 2, static_cast<int>(value.index()) + 1);
  if (const int* i = std::get_if<0>(&value))
    sqlite3_bind_int(s, 3, *i);
  else if (const float* f = std::get_if<1>(&value))
    sqlite3_bind_double(s, 3, static_cast<double>(*f));
  else {
    const std::string& text = std::get<2>(value);
    sqlite3_bind_text(s, 3, textData(text), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  const int rc = sqlite3_step(s);
  std::string error = rc == SQLITE_DONE ? std::string() : errorText(connection_.get(), rc);
  // SQLite refuses new bindings on a statement that has been stepped and not reset. Clearing them
  // afterwards drops the pointers to the caller's texts, which may not outlive this call.
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return error;
}

// Deleting a key that has no row also ends in SQLITE_DONE and so counts as success.
std::string PrefsDatabase::deleteValue(std::string_view key) {
  sqlite3_stmt* s = delete_.get();
  sqlite3_bind_text(s, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(s);
  std::string error = rc == SQLITE_DONE ? std::string() : errorText(connection_.get(), rc);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return error;
}

}  // namespace engine
