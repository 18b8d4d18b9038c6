#pragma once
// The SQLite file behind the preference store: one table of keys with their kind and value.
//
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)
//
// kind 1 is a 32-bit integer (stored as INTEGER), 2 a 32-bit float (REAL; SQLite keeps NaN as NULL)
// and 3 a text (TEXT). The file is opened in WAL mode with synchronous=FULL: a commit that has
// returned has been synced to the disk, and a crash at any moment leaves the last finished commit.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One stored value: a 32-bit integer, a 32-bit float or a text (the variant index is the kind - 1).
using PrefValue = std::variant<int, float, std::string>;
/// Every key of a store with its value; looks up by string_view without a copy.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class PrefsDatabase {
 public:
  /// What opening a file gave: the database (nullptr if the file cannot be used), the values it
  /// held, and a description of what was wrong with it (empty when nothing was).
  struct OpenResult {
    std::unique_ptr<PrefsDatabase> database;
    PrefMap values;
    std::string problem;
  };

  /// Opens or creates the database at `path` and reads every value. A file that is not ours (not
  /// SQLite, damaged, or another schema) is moved aside to `<path>.corrupt-<n>` and a fresh one is
  /// started; a file that cannot be opened or written gives no database. Never throws.
  static OpenResult open(const std::string& path);

  /// Lets only open() build a database while make_unique can still reach the constructor.
  class Passkey {
    friend class PrefsDatabase;
    Passkey() = default;
  };

  /// Closes an SQLite connection.
  struct ConnectionCloser {
    void operator()(sqlite3* db) const;
  };
  /// An open SQLite connection, closed when it goes.
  using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

  /// Takes over an open connection; only open() can call it.
  PrefsDatabase(Passkey, Connection connection);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  /// Reports each changed key to `visit`: the key and its new value, or nullptr when it was deleted.
  using ChangeVisitor = std::function<void(std::string_view key, const PrefValue* value)>;

  /// Writes one transaction: all rows are deleted first if `clearAll`, then every change that
  /// `forEachChange` reports is written. Returns an empty string on success, otherwise the error
  /// (the transaction is rolled back and the file keeps its previous state).
  std::string commit(bool clearAll, const std::function<void(const ChangeVisitor&)>& forEachChange);

 private:
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  // How usable a file turned out to be on one attempt to open it.
  enum class Verdict { Usable, ReadOnly, Unusable, Damaged };
  struct Attempt {
    Verdict verdict = Verdict::Unusable;
    Connection connection;
    PrefMap values;
    std::string what;  // what is wrong with the file, for the log
  };

  static Attempt tryOpen(const std::string& path);
  std::string prepareStatements();
  std::string runCommit(bool clearAll, const std::function<void(const ChangeVisitor&)>& forEachChange);
  std::string writeValue(std::string_view key, const PrefValue& value);
  std::string deleteValue(std::string_view key);

  Connection connection_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement upsert_;
  Statement delete_;
  Statement deleteAll_;
};

}  // namespace engine
