// One flush of ten changed keys, beside the floor it cannot beat: a bare SQLite commit of ten rows in
// WAL mode with synchronous=FULL. Both run on files in a scratch folder under /tmp (on the disk), so
// each commit waits for an fsync. Targets: a flush takes at most 0.5 ms and at most twice the bare
// commit; the third case runs both in turn on the same disk and reports the ratio.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace {

constexpr int kStoredKeys = 120;  // about what the game keeps
constexpr int kChangedKeys = 10;

// A scratch folder removed with its files when the benchmark ends (it throws when none can be made).
using ScratchDir = testsupport::TempDir;

std::string keyName(int i) { return "key_" + std::to_string(i); }

// A store filled with the usual number of keys, ready for ten changes at a time.
class StoreFixture {
 public:
  explicit StoreFixture(const std::string& path) : prefs_(path) {
    for (int i = 0; i < kStoredKeys; ++i) prefs_.setInt(keyName(i), i);
    prefs_.flush();
  }
  bool durable() const { return prefs_.isDurable(); }
  // Changes ten keys (a fresh value every time) and flushes them.
  bool flushTenChanges() {
    for (int i = 0; i < kChangedKeys; ++i) prefs_.setInt(keyName((next_ + i) % kStoredKeys), next_ + i);
    next_ += kChangedKeys;
    return prefs_.flush();
  }

 private:
  engine::Prefs prefs_;
  int next_ = kStoredKeys;
};

// The same table written by hand: one prepared upsert, one transaction of ten rows.
class BareFixture {
 public:
  explicit BareFixture(const std::string& path) {
    ok_ =
        sqlite3_open(path.c_str(), &db_) == SQLITE_OK &&
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, kind, value) VALUES(?1, 1, ?2) ON CONFLICT(key) DO UPDATE "
                           "SET kind = excluded.kind, value = excluded.value",
                           -1, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr) == SQLITE_OK;
    for (int i = 0; i < kStoredKeys; ++i) keys_[i] = keyName(i);
    ok_ = ok_ && commit(0, kStoredKeys);
  }
  ~BareFixture() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_close(db_);
  }
  BareFixture(const BareFixture&) = delete;
  BareFixture& operator=(const BareFixture&) = delete;
  bool ok() const { return ok_; }
  bool commitTenRows() {
    const bool done = commit(next_, kChangedKeys);
    next_ += kChangedKeys;
    return done;
  }

 private:
  bool step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
  }
  bool commit(int first, int count) {
    bool done = step(begin_);
    for (int i = 0; i < count; ++i) {
      const std::string& key = keys_[(first + i) % kStoredKeys];
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, first + i);
      done = done && step(upsert_);
    }
    return step(commit_) && done;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  std::string keys_[kStoredKeys];
  bool ok_ = false;
  int next_ = kStoredKeys;
};

void PrefsFlushTenChangedKeys(benchmark::State& state) {
  engine::setLogQuiet(true);
  ScratchDir dir;
  StoreFixture store(dir.file("prefs.sqlite3"));
  if (!store.durable()) return state.SkipWithError("the store has no file");
  for (auto _ : state)
    if (!store.flushTenChanges()) state.SkipWithError("flush failed");
  state.SetItemsProcessed(state.iterations() * kChangedKeys);
}

void BareSqliteCommitTenRows(benchmark::State& state) {
  ScratchDir dir;
  BareFixture bare(dir.file("bare.sqlite3"));
  if (!bare.ok()) return state.SkipWithError("the bare SQLite file cannot be set up");
  for (auto _ : state)
    if (!bare.commitTenRows()) state.SkipWithError("commit failed");
  state.SetItemsProcessed(state.iterations() * kChangedKeys);
}

// Alternates the two so that both see the same disk at the same moment; the ratio is the figure the
// two-times target is judged by.
void PrefsFlushOverBareCommit(benchmark::State& state) {
  engine::setLogQuiet(true);
  ScratchDir dir;
  StoreFixture store(dir.file("prefs.sqlite3"));
  BareFixture bare(dir.file("bare.sqlite3"));
  if (!store.durable() || !bare.ok()) return state.SkipWithError("the files cannot be set up");
  using Clock = std::chrono::steady_clock;
  Clock::duration prefsTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool flushed = store.flushTenChanges();
    const auto t1 = Clock::now();
    const bool committed = bare.commitTenRows();
    if (!flushed || !committed) state.SkipWithError("a commit failed");
    const auto t2 = Clock::now();
    prefsTime += t1 - t0;
    bareTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double prefsMs = std::chrono::duration<double, std::milli>(prefsTime).count() / n;
  const double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / n;
  state.counters["prefs_ms"] = prefsMs;
  state.counters["bare_ms"] = bareMs;
  state.counters["ratio"] = bareMs > 0 ? prefsMs / bareMs : 0;
}

BENCHMARK(PrefsFlushTenChangedKeys)
    ->Name("PrefsFlushTenChangedKeys/target:<=0.5ms,<=2x_bare")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BareSqliteCommitTenRows)
    ->Name("BareSqliteCommitTenRows/wal,synchronous=full/floor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(PrefsFlushOverBareCommit)
    ->Name("PrefsFlushOverBareCommit/target:ratio<=2")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
