// The preference store's reader: the fuzz text becomes an SQLite file of rows, written into a
// temporary folder and opened with the real store. The text is an optional first line
// "schema <n>" (0, the default, is the store's own table; others are tables of other shapes) and
// one row per line, "<kind> <type>[<key type>] <key>=<value>": the kind a whole number, "-" for
// NULL or any other word for a text; the value's type i, r, t, b or n (integer, real, text, blob,
// NULL); the key's t, b or i (text, the default, blob or integer); "\xHH" writes any byte.
//
// What the file really holds is read back with plain SQLite and decides what the store must show: a file
// whose every row is a well-formed value gives exactly those values, each under its own kind only; any other
// file is moved aside and the store starts empty. A store that took the file keeps its values through a flush
// and a reopen.

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

// Enough rows for any real store; more only slow the run down.
constexpr int kMaxRows = 64;

// The store's own table first, then tables of other shapes.
constexpr const char* kSchemas[] = {
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value, extra)",
    "CREATE TABLE prefs(key, kind, value)",
};

// One row of the file as the fuzz text gives it (see the top of this file).
struct Row {
  std::string kind;      // a whole number, "-" for NULL, anything else a text
  char valueType = 'n';  // i, r, t, b or n: integer, real, text, blob or NULL
  char keyType = 't';    // t, b or i: the key as a text, a blob or an integer
  std::string key;
  std::string value;
};

// "\xHH" gives any byte, "\\" a backslash; anything else stands as written.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 3]))) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::optional<Row> readRow(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos || space + 2 >= line.size()) return std::nullopt;
  Row row;
  row.kind = std::string(line.substr(0, space));
  std::size_t pos = space + 1;
  row.valueType = line[pos++];
  if (pos < line.size() && line[pos] != ' ') row.keyType = line[pos++];
  if (pos >= line.size() || line[pos] != ' ') return std::nullopt;
  const std::string_view rest = line.substr(pos + 1);
  const std::size_t eq = rest.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  row.key = unescape(rest.substr(0, eq));
  row.value = unescape(rest.substr(eq + 1));
  return row;
}

template <class T>
std::optional<T> number(std::string_view s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

void bindText(sqlite3_stmt* st, int column, const std::string& text, bool blob) {
  if (blob)
    sqlite3_bind_blob(st, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_text(st, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bindRow(sqlite3_stmt* st, const Row& row) {
  if (row.keyType == 'i')
    sqlite3_bind_int64(st, 1, number<std::int64_t>(row.key).value_or(0));
  else
    bindText(st, 1, row.key, row.keyType == 'b');
  if (row.kind == "-")
    sqlite3_bind_null(st, 2);
  else if (auto k = number<std::int64_t>(row.kind))
    sqlite3_bind_int64(st, 2, *k);
  else
    bindText(st, 2, row.kind, false);
  switch (row.valueType) {
    case 'i':
      sqlite3_bind_int64(st, 3, number<std::int64_t>(row.value).value_or(0));
      break;
    case 'r':
      sqlite3_bind_double(st, 3, number<double>(row.value).value_or(0));
      break;
    case 't':
    case 'b':
      bindText(st, 3, row.value, row.valueType == 'b');
      break;
    default:
      sqlite3_bind_null(st, 3);
      break;
  }
}

// Writes the file the text describes; false when SQLite cannot make it at all.
bool writeFile(std::string_view text, const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  std::size_t schema = 0;
  if (text.starts_with("schema ")) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    schema = number<std::size_t>(text.substr(7, end - 7)).value_or(0) % std::size(kSchemas);
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  sqlite3_exec(db, kSchemas[schema], nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  const char* insert = schema == 2
                           ? "INSERT OR REPLACE INTO prefs(key, kind, value, extra) VALUES(?1, ?2, ?3, 0)"
                           : "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, insert, -1, &st, nullptr);
  int rows = 0;
  while (!text.empty() && st && rows < kMaxRows) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    if (auto row = readRow(text.substr(0, end))) {
      bindRow(st, *row);
      sqlite3_step(st);
      sqlite3_reset(st);
      ++rows;
    }
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return true;
}

// A well-formed row in one of the store's three kinds, as the store promises to show it.
using Expected = std::variant<int, float, std::string>;

// What the file holds, read with plain SQLite: true with `out` filled when the table has the
// store's shape and every row is a well-formed value.
bool readTruth(const std::string& path, std::map<std::string, Expected>& out) {
  sqlite3* db = nullptr;
  bool wellFormed = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  if (wellFormed)
    wellFormed = sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table'", -1, &st,
                                    nullptr) == SQLITE_OK;
  int tables = 0;
  while (wellFormed && sqlite3_step(st) == SQLITE_ROW) {
    const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    wellFormed = sql && std::string(sql) == kSchemas[0];
    ++tables;
  }
  sqlite3_finalize(st);
  st = nullptr;
  // No table at all is an empty store too.
  if (wellFormed && tables == 1 &&
      sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
    while (wellFormed && sqlite3_step(st) == SQLITE_ROW) {
      wellFormed = sqlite3_column_type(st, 0) == SQLITE_TEXT && sqlite3_column_type(st, 1) == SQLITE_INTEGER;
      if (!wellFormed) break;
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                      static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
      const std::int64_t kind = sqlite3_column_int64(st, 1);
      const int type = sqlite3_column_type(st, 2);
      if (kind == 1 && type == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(st, 2);
        wellFormed = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        out[key] = static_cast<int>(v);
      } else if (kind == 2 && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
        out[key] = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                       : static_cast<float>(sqlite3_column_double(st, 2));
      } else if (kind == 3 && type == SQLITE_TEXT) {
        out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                               static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
      } else {
        wellFormed = false;
      }
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  if (!wellFormed) out.clear();
  return wellFormed;
}

bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The store shows exactly `values`, each under its own kind, and nothing under `absent`.
void checkStore(const engine::Prefs& prefs, const std::map<std::string, Expected>& values,
                const std::set<std::string>& absent, std::string_view when) {
  const std::string at = " (" + std::string(when) + ")";
  for (const auto& [key, value] : values) {
    fuzz::check(prefs.hasKey(key), "a stored key is missing" + at);
    if (const int* i = std::get_if<int>(&value)) {
      fuzz::check(prefs.getInt(key, -7) == *i, "an integer reads back different" + at);
      fuzz::check(prefs.getFloat(key, -7) == -7 && prefs.getString(key, "def") == "def",
                  "an integer reads as another kind" + at);
    } else if (const float* f = std::get_if<float>(&value)) {
      fuzz::check(sameFloat(prefs.getFloat(key, -7), *f), "a float reads back different" + at);
      fuzz::check(prefs.getInt(key, -7) == -7 && prefs.getString(key, "def") == "def",
                  "a float reads as another kind" + at);
    } else {
      fuzz::check(prefs.getString(key, "def") == std::get<std::string>(value),
                  "a text reads back different" + at);
      fuzz::check(prefs.getInt(key, -7) == -7 && prefs.getFloat(key, -7) == -7,
                  "a text reads as another kind" + at);
    }
  }
  for (const std::string& key : absent)
    if (!values.count(key))
      fuzz::check(!prefs.hasKey(key) && prefs.getInt(key, -7) == -7 && prefs.getString(key, "def") == "def",
                  "a key of a refused file is still there" + at);
}

// Every key the rows of the file name, well formed or not, to check that a refused file shows none.
std::set<std::string> allKeys(const std::string& path) {
  std::set<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT CAST(key AS TEXT) FROM prefs", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        if (const auto* k = sqlite3_column_text(st, 0))
          keys.emplace(reinterpret_cast<const char*>(k),
                       static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(fs::exists("/dev/shm") ? "/dev/shm" : (base ? base : "/tmp")) +
                        "/slidebound-prefs-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data())) fuzz::fail("cannot make a temporary folder");
  folder = pattern;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  const std::string path = (folder / "prefs.sqlite3").string();
  if (!writeFile(std::string_view(reinterpret_cast<const char*>(data), size), path)) return 0;
  std::map<std::string, Expected> truth;
  const bool wellFormed = readTruth(path, truth);
  const std::set<std::string> keys = allKeys(path);
  {
    engine::Prefs prefs(path);
    fuzz::check(prefs.isDurable(), "the store could not use its file");
    fuzz::check(fs::exists(path + ".corrupt-1") != wellFormed,
                wellFormed ? "a well-formed file was moved aside" : "a malformed file was kept");
    checkStore(prefs, truth, keys, "on opening");
    // Written back as the store writes: every value set anew, then flushed.
    for (const auto& [key, value] : truth) {
      if (const int* i = std::get_if<int>(&value))
        prefs.setInt(key, *i);
      else if (const float* f = std::get_if<float>(&value))
        prefs.setFloat(key, *f);
      else
        prefs.setString(key, std::get<std::string>(value));
    }
    fuzz::check(prefs.flush(), "a flush failed");
  }
  engine::Prefs reopened(path);
  checkStore(reopened, truth, keys, "after a flush and a reopen");
  return 0;
}
