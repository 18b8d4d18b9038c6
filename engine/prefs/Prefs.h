#pragma once
// The key-value preference store: 32-bit integers, 32-bit floats and texts under string keys.
//
// Reads see every set at once: the values in memory are the truth while the game runs. A set or
// delete becomes durable only at flush(), which writes everything changed since the last flush in
// one SQLite transaction, so after a crash the file holds exactly the state of some completed flush.
// A value read as another kind than it was stored with gives the default.
//
// The file is validated when it is opened. A file that is damaged or belongs to another program is
// moved aside to `<file>.corrupt-<n>` (with its -wal and -shm files) and the store starts from
// defaults; a file that cannot be opened at all (a directory, no permission) leaves the store in
// memory. Either way one line is logged and nothing throws.
//
// Where the file lives (first that applies): the game's --data-dir option names a directory, passed
// through pathInDirectory(); else defaultPath(), which honours SLIDEBOUND_DATA_DIR (a directory),
// then $XDG_DATA_HOME/slidebound, then ~/.local/share/slidebound.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsDatabase.h"

namespace engine {

class Prefs {
 public:
  /// Opens (or creates) the store at `path`; an empty path gives an in-memory store that never
  /// touches the disk. Problems with the file are logged once and leave the store usable.
  explicit Prefs(std::string path);
  /// Closes the file; changes not flushed are lost.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// The integer stored under `key`, or `def` if there is none or it has another kind.
  int getInt(std::string_view key, int def = 0) const;
  /// The float stored under `key`, or `def` if there is none or it has another kind.
  float getFloat(std::string_view key, float def = 0) const;
  /// The text stored under `key`, or `def` if there is none or it has another kind.
  std::string getString(std::string_view key, std::string def = "") const;
  /// Stores an integer under `key`, replacing any value of any kind.
  void setInt(std::string_view key, int value);
  /// Stores a float under `key`, replacing any value of any kind.
  void setFloat(std::string_view key, float value);
  /// Stores a text under `key`, replacing any value of any kind.
  void setString(std::string_view key, std::string_view value);
  /// True if a value of any kind is stored under `key`.
  bool hasKey(std::string_view key) const;
  /// The value stored under `key` in whatever kind it has, or nullptr (valid until the next change).
  const PrefValue* find(std::string_view key) const;
  /// True the first time it is asked about `key` in this store, false after: a stored value that is
  /// read again and again is reported once.
  bool firstReportOf(std::string_view key) const;
  /// Removes the value under `key` (nothing happens if there is none).
  void deleteKey(std::string_view key);
  /// Removes every value.
  void deleteAll();
  /// Makes every change since the last flush durable in one transaction. True when that succeeded
  /// (always for an in-memory store); on failure one line is logged and the changes stay pending for
  /// the next flush. A store whose file could not be used returns false without logging again.
  bool flush();

  /// The file this store was opened with (empty for an in-memory store).
  const std::string& path() const { return path_; }
  /// True when flushes reach a file: false for an in-memory store and for a file that was unusable.
  bool isDurable() const { return database_ != nullptr; }

  // --- the current world's store (World::current().prefs()), for game code ---
  /// getInt on the current world's store.
  static int GetInt(std::string_view key, int def = 0);
  /// setInt on the current world's store.
  static void SetInt(std::string_view key, int value);
  /// getFloat on the current world's store.
  static float GetFloat(std::string_view key, float def = 0);
  /// setFloat on the current world's store.
  static void SetFloat(std::string_view key, float value);
  /// getString on the current world's store.
  static std::string GetString(std::string_view key, std::string def = "");
  /// setString on the current world's store.
  static void SetString(std::string_view key, std::string_view value);
  /// hasKey on the current world's store.
  static bool HasKey(std::string_view key);
  /// deleteKey on the current world's store.
  static void DeleteKey(std::string_view key);
  /// deleteAll on the current world's store.
  static void DeleteAll();
  /// flush on the current world's store; while a FlushGroup lives, only notes that a flush is due.
  static bool Save();

  /// Changes that belong together reach the file together: while a group lives, Save() flushes
  /// nothing, and when the last group ends one flush makes everything set meanwhile durable in one
  /// transaction (when a Save() was asked for). Groups may nest.
  class FlushGroup {
   public:
    FlushGroup();
    /// Flushes the current world's store once when a Save() came during the outermost group.
    ~FlushGroup();
    FlushGroup(const FlushGroup&) = delete;
    FlushGroup& operator=(const FlushGroup&) = delete;
  };
  /// True while a FlushGroup lives.
  static bool flushGroupOpen();

  /// The store's file in the user's data directory: `$SLIDEBOUND_DATA_DIR/prefs.sqlite3` if that
  /// variable is set, else `$XDG_DATA_HOME` (or `~/.local/share`) + `/slidebound/prefs.sqlite3`.
  /// Creates the folder. Empty (an in-memory store) when no home directory can be found.
  static std::string defaultPath();
  /// The store's file inside the data directory `dir` (what --data-dir names); creates the folder.
  static std::string pathInDirectory(const std::string& dir);

 private:
  void store(std::string_view key, PrefValue value);

  std::string path_;
  PrefMap values_;
  std::set<std::string, std::less<>> changed_;           // keys set or deleted since the last flush
  bool clearAll_ = false;                                // deleteAll() since the last flush
  mutable std::set<std::string, std::less<>> reported_;  // keys whose bad value was logged
  std::unique_ptr<PrefsDatabase> database_;
};

}  // namespace engine
