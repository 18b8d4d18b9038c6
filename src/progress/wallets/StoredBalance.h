#pragma once
// One balance of a wallet: kept in memory, read from the preference store once (at start-up, or on
// first use when start-up has not read it yet, so that a change never overwrites a stored balance
// that was not read), and written back with a flush on every change.

#include <cstdint>
#include <string_view>

/// A stored 32-bit balance under one preference key.
class StoredBalance {
 public:
  /// A balance stored under `key` (a string literal), 0 when the key is absent.
  explicit constexpr StoredBalance(std::string_view key) : key_(key) {}

  /// The preference key.
  std::string_view key() const { return key_; }
  /// The balance, read from the store first if it has not been read yet.
  std::int32_t value();
  /// Reads the balance from the store (0 when absent).
  void load();
  /// Adds `amount` (held at the 32-bit limits instead of wrapping), writes the new balance and
  /// flushes the store; 0 changes and writes nothing.
  void add(std::int32_t amount);
  /// Adds `amount` (0 included, held at the 32-bit limits), writes the new balance and flushes.
  void addAndStore(std::int32_t amount);

 private:
  void ensureLoaded();

  std::string_view key_;
  std::int32_t value_ = 0;
  bool loaded_ = false;
};
