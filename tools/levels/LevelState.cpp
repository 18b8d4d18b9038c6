/*
 * Builds the state a stage begins with and hashes states for lookup in the solver's table.
 */
#include "levels/LevelState.h"

LevelState LevelState::start(const LevelBoard& board, const LevelEntry& entry) {
  LevelState s;
  s.hero = static_cast<std::uint8_t>(board.heroCell());
  s.stars = entry.stars;
  // With the bow locked, the entry's weapons are ignored. Otherwise a selected bow counts only if
  // it is owned.
  if (!board.bowLocked()) s.setWeapons(entry.hasBow, entry.hasBow && entry.bowSelected);
  const auto& weapons = board.weapons();
  for (std::size_t i = 0; i < weapons.size(); ++i)
    if (weapons[i].removed) s.gone = static_cast<std::uint16_t>(s.gone | 1u << i);
  const auto& enemies = board.enemies();
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    s.alive = static_cast<std::uint16_t>(s.alive | 1u << i);
    s.enemyCell[i] = static_cast<std::uint8_t>(enemies[i].cell);
  }
  return s;
}

std::size_t LevelStateHash::operator()(const LevelState& s) const {
  // Two 64-bit words hold every field; a multiply-xorshift mix spreads them over the table.
  std::uint64_t a = static_cast<std::uint64_t>(s.hero) | static_cast<std::uint64_t>(s.weapons) << 8 |
                    static_cast<std::uint64_t>(s.stars) << 16 | static_cast<std::uint64_t>(s.alive) << 32 |
                    static_cast<std::uint64_t>(s.levers) << 48;
  std::uint64_t b = s.gone;
  // The multiplication makes the order of the cells count: starting from 0, cells 1 and 2 give
  // 259, while 2 and 1 give 515.
  for (std::size_t i = 0; i < s.enemyCell.size(); ++i) b = b * 257 + s.enemyCell[i];
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return static_cast<std::size_t>(h);
}
