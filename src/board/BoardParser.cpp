/*
 * Turns the text of a board file into a BoardData, or into one error message that names the file
 * and, where there is one, the line. Reader first sorts the parsed sections by kind and symbol,
 * then reads the board settings, the grid, the pieces, the trapdoors, the levers, the decorations
 * and the hint, and finally has the floor lines checked. The order matters, because later stages
 * look up symbols, sizes, terrain and pieces that earlier ones stored in the shared members. The
 * first failure ends the parse, and parse() hands out the board only when the whole run succeeded.
 */
#include "board/BoardParser.h"

#include <map>
#include <set>

#include "board/BoardChecks.h"
#include "board/BoardGrid.h"
#include "board/BoardSyntax.h"
#include "board/BoardText.h"

namespace {

using Section = BoardSyntax::Section;
using Entry = BoardSyntax::Entry;

constexpr int kMaxLevel = 99;
constexpr int kMaxStars = 99;
// One day in seconds, 86400.
constexpr int kMaxDuration = 24 * 60 * 60;
// The message in readStep spells this limit out as 15, so the two must change together.
constexpr int kMaxHintCells = 15;

// Letters and digits only, so a symbol can never be mistaken for the grid's own characters '.',
// '_', '#', '+', '-' and '|'.
bool isSymbol(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool isIdentifier(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!isSymbol(c) && c != '_' && c != '-') return false;
  return true;
}

std::string label(const Section& s) { return "[" + s.kind + (s.name.empty() ? "" : " " + s.name) + "]"; }

std::string quoted(std::string_view s) {
  std::string out(1, '\'');
  out += s;
  out += '\'';
  return out;
}

// Which keys a section takes.
struct KeyRule {
  std::string_view key;
  bool required = false;
  // A repeatable key must be read by walking the entries, because find() returns only the first
  // match; see 'after' in readStep.
  bool repeatable = false;
};

// A placement of a symbol on the grid.
struct Placement {
  // For a corner, the cell at its bottom left.
  BoardCell cell;
  // True when the symbol stood on a lattice corner; this alone makes an enemy a boss.
  bool corner = false;
  // Place in the file, both counted from 1, for messages.
  int line = 0;
  int column = 0;
};

// The state of a single parse. The indexes are filled and never cleared, so a Reader serves one
// run only. Its Section pointers point into `syntax_`, which must not change once indexSections
// has run.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  bool run(std::string_view text, BoardData& out);
  const std::string& error() const { return error_; }

 private:
  // The fail functions all return false, so a reader can store its message and leave in one
  // statement.
  bool fail(int line, const std::string& what) {
    error_ = file_ + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  bool failAt(int line, int column, const std::string& what) {
    error_ = file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
    return false;
  }
  // For problems that belong to no single line, such as a missing section.
  bool failFile(const std::string& what) {
    error_ = file_ + ": " + what;
    return false;
  }
  bool failKey(const Section& s, const Entry& e, const std::string& what) {
    return fail(e.line, label(s) + " " + e.key + ": " + what);
  }

  bool indexSections();
  bool checkKeys(const Section& s, std::initializer_list<KeyRule> rules);
  const Entry* find(const Section& s, std::string_view key) const;

  // These readers return true and leave `out` alone when the key is absent, so the default of the
  // field stands. A required key has to be enforced by checkKeys beforehand.
  bool readInt(const Section& s, std::string_view key, int min, int max, int& out);
  bool readFloat(const Section& s, std::string_view key, float& out);
  bool readVec3(const Section& s, std::string_view key, engine::Vec3& out);
  bool readDirection(const Section& s, std::string_view key, BoardData::Direction& out);
  bool readBool(const Section& s, std::string_view key, bool& out);
  bool readCell(const Section& s, const Entry& e, std::string_view text, BoardCell& out);
  bool readSymbol(const Section& s, std::string_view key, char& out);

  bool readBoard();
  bool readGrid();
  bool readPieces();
  bool placeOnce(const Section& s, bool cornerAllowed, Placement& out);
  bool readTrapdoors();
  bool readLevers();
  bool readDecorations();
  bool readHint();
  bool readStep(const Section& s);

  std::string file_;
  std::string error_;
  BoardSyntax syntax_;
  // The caller's board, filled in piece by piece; after a failure it may be half filled.
  BoardData* out_ = nullptr;
  // Not null once indexSections succeeds, as is `grid_`; `water_` stays null on a board without
  // water.
  const Section* board_ = nullptr;
  const Section* grid_ = nullptr;
  const Section* water_ = nullptr;
  // Kept in section order, which becomes the order of the enemies, weapons, levers, trapdoors and
  // blocks in the board.
  std::vector<const Section*> symbolSections_;
  // Includes the trapdoors, though their symbols do not stand on the grid, because levers name
  // them as targets.
  std::map<char, const Section*> bySymbol_;
  std::vector<const Section*> pulses_;
  std::vector<const Section*> steps_;
  // Every place where a symbol was seen on the grid, from the top line down; readGrid then refuses
  // more than one per symbol.
  std::map<char, std::vector<Placement>> placements_;
  // Kept after readGrid because placeOnce inspects the characters around a boss's corner.
  std::optional<BoardGrid> lattice_;
};

// Returns the first entry with the key, or null. Callers dereference the result unchecked only for
// keys that checkKeys has required or that a reader has just found.
const Entry* Reader::find(const Section& s, std::string_view key) const {
  for (const Entry& e : s.entries)
    if (e.key == key) return &e;
  return nullptr;
}

// Goes over the entries for unknown and repeated keys first, then over the rules for missing ones.
// A misspelt required key is therefore reported as unknown, at its own line, and not as missing.
bool Reader::checkKeys(const Section& s, std::initializer_list<KeyRule> rules) {
  std::set<std::string> seen;
  for (const Entry& e : s.entries) {
    const KeyRule* rule = nullptr;
    for (const KeyRule& r : rules)
      if (r.key == e.key) rule = &r;
    if (!rule) {
      std::string known;
      for (const KeyRule& r : rules) known += (known.empty() ? "" : ", ") + std::string(r.key);
      return fail(e.line, "unknown key " + quoted(e.key) + " in " + label(s) +
                              (known.empty() ? "; this section takes no keys" : "; it takes " + known));
    }
    // insert() reports false in `second` when the key was already there; repeatable keys skip the
    // set altogether.
    if (!rule->repeatable && !seen.insert(e.key).second)
      return fail(e.line, "key " + quoted(e.key) + " is given twice in " + label(s));
  }
  for (const KeyRule& r : rules)
    if (r.required && !find(s, r.key)) return fail(s.line, label(s) + " is missing the key " + quoted(r.key));
  return true;
}

// Both limits are allowed values, and a number outside them is refused, not clamped.
bool Reader::readInt(const Section& s, std::string_view key, int min, int max, int& out) {
  const Entry* e = find(s, key);
  if (!e) return true;
  auto v = BoardText::readInt(e->value);
  if (!v) return failKey(s, *e, quoted(e->value) + " is not a whole number");
  if (*v < min || *v > max)
    return failKey(s, *e,
                   std::to_string(*v) + " is out of range; it must be from " + std::to_string(min) + " to " +
                       std::to_string(max));
  out = *v;
  return true;
}

bool Reader::readFloat(const Section& s, std::string_view key, float& out) {
  const Entry* e = find(s, key);
  if (!e) return true;
  auto v = BoardText::readFloat(e->value);
  if (!v) return failKey(s, *e, quoted(e->value) + " is not a number such as 1.5");
  out = *v;
  return true;
}

bool Reader::readVec3(const Section& s, std::string_view key, engine::Vec3& out) {
  const Entry* e = find(s, key);
  if (!e) return true;
  auto v = BoardText::readVec3(e->value);
  if (!v) return failKey(s, *e, quoted(e->value) + " is not three numbers such as 0 7 0");
  out = *v;
  return true;
}

bool Reader::readDirection(const Section& s, std::string_view key, BoardData::Direction& out) {
  const Entry* e = find(s, key);
  if (!e) return true;
  auto v = BoardText::readDirection(e->value);
  if (!v) return failKey(s, *e, quoted(e->value) + " is not a direction: up, right, down or left");
  out = *v;
  return true;
}

bool Reader::readBool(const Section& s, std::string_view key, bool& out) {
  const Entry* e = find(s, key);
  if (!e) return true;
  auto v = BoardText::readBool(e->value);
  if (!v) return failKey(s, *e, quoted(e->value) + " is not true or false");
  out = *v;
  return true;
}

// Needs the board's width and height, so it works only after readGrid. The text is passed apart
// from the entry because 'markers' and 'after' hold more than a single cell in their value.
bool Reader::readCell(const Section& s, const Entry& e, std::string_view text, BoardCell& out) {
  auto v = BoardText::readCell(text);
  if (!v) return failKey(s, e, quoted(text) + " is not a cell such as 3,2 (column,row)");
  if (!out_->contains(*v))
    return failKey(s, e,
                   "cell " + BoardText::writeCell(*v) + " is outside the " + std::to_string(out_->width) +
                       " x " + std::to_string(out_->height) + " grid");
  out = *v;
  return true;
}

// Proves only that some section has this symbol. Whether it is of a fitting kind is for the caller
// to check, as readTrapdoors and readLevers do.
bool Reader::readSymbol(const Section& s, std::string_view key, char& out) {
  const Entry* e = find(s, key);
  if (!e) return true;
  if (e->value.size() != 1 || !isSymbol(e->value[0]))
    return failKey(s, *e, quoted(e->value) + " is not a symbol (one letter or digit)");
  auto it = bySymbol_.find(e->value[0]);
  if (it == bySymbol_.end())
    return failKey(s, *e, "symbol " + quoted(e->value) + " names nothing on this board");
  out = e->value[0];
  return true;
}

// Files every section under its kind before any value is read, so a section may refer to a symbol
// whose own section comes later in the text. It also guarantees that symbols are unique and one
// character long, which is why later code can use name[0] directly.
bool Reader::indexSections() {
  static const std::set<std::string, std::less<>> kSymbolKinds = {"hero",  "enemy",    "weapon",
                                                                  "lever", "trapdoor", "block"};
  const Section* hero = nullptr;
  for (const Section& s : syntax_.sections) {
    if (kSymbolKinds.count(s.kind)) {
      if (s.name.size() != 1 || !isSymbol(s.name[0]))
        return fail(s.line, label(s) + " needs a symbol: one letter or digit, as in [" + s.kind + " E]");
      char c = s.name[0];
      // One symbol space is shared by all kinds, so a lever and an enemy cannot both be E.
      if (auto it = bySymbol_.find(c); it != bySymbol_.end())
        return fail(s.line, "symbol " + quoted(s.name) + " is already used by " + label(*it->second) +
                                " at line " + std::to_string(it->second->line));
      if (s.kind == "hero") {
        if (hero)
          return fail(s.line, "a second hero " + label(s) + "; a board has exactly one (the first is " +
                                  label(*hero) + " at line " + std::to_string(hero->line) + ")");
        hero = &s;
      }
      bySymbol_[c] = &s;
      symbolSections_.push_back(&s);
      continue;
    }
    // Points at the member to fill, so that the three kinds allowed once share the checks for a
    // name and for a second section.
    const Section** single = nullptr;
    if (s.kind == "board") single = &board_;
    if (s.kind == "grid") single = &grid_;
    if (s.kind == "water") single = &water_;
    if (single) {
      if (!s.name.empty()) return fail(s.line, "[" + s.kind + "] takes no name");
      if (*single)
        return fail(s.line, "a second [" + s.kind + "] section (the first is at line " +
                                std::to_string((*single)->line) + ")");
      *single = &s;
      continue;
    }
    if (s.kind == "pulse") {
      if (!isIdentifier(s.name)) return fail(s.line, "[pulse] needs a name of letters, digits, '_' or '-'");
      for (const Section* p : pulses_)
        if (p->name == s.name)
          return fail(s.line,
                      "a second " + label(s) + " (the first is at line " + std::to_string(p->line) + ")");
      pulses_.push_back(&s);
      continue;
    }
    if (s.kind == "step") {
      auto n = BoardText::readInt(s.name);
      // Counting the steps accepted so far gives the next number: after two steps only [step 3]
      // passes, so gaps, repeats and swapped steps all fail.
      const int expected = static_cast<int>(steps_.size()) + 1;
      if (!n || *n != expected)
        return fail(s.line, label(s) + ": hint steps are numbered 1, 2, 3 ... in order; expected [step " +
                                std::to_string(expected) + "]");
      steps_.push_back(&s);
      continue;
    }
    return fail(s.line,
                "unknown section " + label(s) +
                    "; sections are board, grid, hero, enemy, weapon, lever, trapdoor, block, water, pulse "
                    "and step");
  }
  // Only these three sections are demanded here; readHint asks for the first step.
  if (!board_) return failFile("no [board] section");
  if (!grid_) return failFile("no [grid] section");
  if (!hero) return failFile("no hero: the board needs one [hero X] section and its symbol on the grid");
  return true;
}

bool Reader::readBoard() {
  const Section& s = *board_;
  if (!checkKeys(s, {{"duration", true},
                     {"message", false},
                     {"backgroundColor", true},
                     {"groundColor", false},
                     {"groundColorAlt", false},
                     {"wallColor", false}}))
    return false;
  if (!readInt(s, "duration", 0, kMaxDuration, out_->duration)) return false;
  if (const Entry* e = find(s, "message")) {
    std::string why;
    auto text = BoardText::readText(e->value, why);
    if (!text) return failKey(s, *e, why);
    out_->message = *text;
  }
  // checkKeys has required this key, so the entry exists.
  const Entry* color = find(s, "backgroundColor");
  auto c = BoardText::readColor(color->value);
  if (!c) return failKey(s, *color, quoted(color->value) + " is not a colour such as #314D79 or #314D79FF");
  out_->backgroundColor = *c;
  // Each pair links a key with its optional colour. An absent key leaves the optional empty, which
  // means the default look.
  for (auto [name, slot] :
       {std::pair{"groundColor", &out_->groundColor}, std::pair{"groundColorAlt", &out_->groundColorAlt},
        std::pair{"wallColor", &out_->wallColor}}) {
    const Entry* e = find(s, name);
    if (!e) continue;
    auto look = BoardText::readColor(e->value);
    if (!look) return failKey(s, *e, quoted(e->value) + " is not a colour such as #7FB35A or #7FB35AFF");
    *slot = *look;
  }
  return true;
}

// Works in two passes: the first walks the lattice and records sizes, wall edges, terrain and the
// places of symbols; the second matches each placed symbol with its section. Only the second knows
// the kinds, so it is the one that marks sinking blocks.
bool Reader::readGrid() {
  const Section& s = *grid_;
  if (!s.entries.empty()) return fail(s.entries.front().line, "[grid] holds only grid lines");
  int line = 0;
  int column = 0;
  std::string why;
  lattice_ =
      BoardGrid::read(s.gridLines, s.firstGridLine == 0 ? s.line + 1 : s.firstGridLine, line, column, why);
  // Column 0 means the problem has no single place, so the message gives the line alone.
  if (!lattice_) return column > 0 ? failAt(line, column, why) : fail(line, why);
  const BoardGrid& g = *lattice_;
  out_->width = g.width();
  out_->height = g.height();
  // Sized before the walk, which writes into it by index.
  out_->terrain.assign(static_cast<std::size_t>(g.width() * g.height()), BoardData::Terrain::Hole);
  for (int j = 0; j <= g.height() * 2; ++j) {
    for (int i = 0; i <= g.width() * 2; ++i) {
      const char c = g.at(i, j);
      const bool oddI = i % 2 == 1;
      const bool oddJ = j % 2 == 1;
      if (!oddJ && oddI && c == '-') {
        out_->wallEdges.push_back({BoardData::EdgeAxis::Horizontal, (i + 1) / 2, g.height() - j / 2});
      } else if (oddJ && !oddI && c == '|') {
        // Place i = 0 gives column 0, the left border; in a grid 3 cells wide, i = 6 gives column
        // 3, the right border.
        out_->wallEdges.push_back({BoardData::EdgeAxis::Vertical, i / 2, g.height() - (j - 1) / 2});
      } else if (!oddI && !oddJ && c != '+') {
        // A boss's corner: name the cell at the corner's bottom left.
        BoardCell cell{i / 2, g.height() - j / 2};
        // With height 3, the corner at i = 2, j = 2 is filed under column 1, row 2. The i + 1
        // turns the lattice place into a file column counted from 1.
        placements_[c].push_back({cell, true, g.fileLine(j), i + 1});
      } else if (oddI && oddJ) {
        BoardCell cell = g.cellAt(i, j);
        // Must be the same row by row index that BoardData::terrainAt uses.
        auto& terrain = out_->terrain[static_cast<std::size_t>((cell.row - 1) * g.width() + (cell.col - 1))];
        if (c == '.') {
          terrain = BoardData::Terrain::Ground;
        } else if (c == '_') {
          terrain = BoardData::Terrain::Hole;
        } else if (c == '#') {
          terrain = BoardData::Terrain::Wall;
        } else if (isSymbol(c)) {
          // A piece stands on floor, so its cell is ground; a sinking block's cell is changed in
          // the second pass.
          terrain = BoardData::Terrain::Ground;
          placements_[c].push_back({cell, false, g.fileLine(j), i + 1});
        } else {
          return failAt(g.fileLine(j), i + 1,
                        quoted(std::string(1, c)) +
                            " is not a cell symbol; cells hold '.', '_', '#' or a piece's symbol");
        }
      }
    }
  }
  // The map is ordered by symbol, so with several faulty symbols the lowest character is reported
  // first, wherever it stands.
  for (const auto& [symbol, list] : placements_) {
    auto it = bySymbol_.find(symbol);
    const Placement& p = list.front();
    if (it == bySymbol_.end())
      return failAt(p.line, p.column,
                    "symbol " + quoted(std::string(1, symbol)) + " on the grid has no section");
    if (it->second->kind == "trapdoor")
      return failAt(p.line, p.column,
                    "trapdoor " + quoted(std::string(1, symbol)) +
                        " is placed by its 'cell' key; the grid shows what stands on it");
    if (list.size() > 1)
      return failAt(list[1].line, list[1].column,
                    "symbol " + quoted(std::string(1, symbol)) +
                        " appears twice on the grid (first at line " + std::to_string(p.line) + ")");
    if (it->second->kind == "block") {
      if (p.corner)
        return failAt(p.line, p.column, "a sinking block fills a cell; it cannot stand on a corner");
      // This also keeps trapdoors off the cell, since readTrapdoors accepts only Ground.
      out_->terrain[static_cast<std::size_t>((p.cell.row - 1) * g.width() + (p.cell.col - 1))] =
          BoardData::Terrain::SinkingBlock;
    }
  }
  return true;
}

// Looks up the one place of a section's symbol; readGrid has already refused a second one. For a
// corner it also checks the 2 x 2 cells around it, so a boss that passes here has plain ground
// below it.
bool Reader::placeOnce(const Section& s, bool cornerAllowed, Placement& out) {
  auto it = placements_.find(s.name[0]);
  if (it == placements_.end())
    return fail(s.line, label(s) + " is not on the grid; write its symbol in a cell");
  out = it->second.front();
  if (out.corner && !cornerAllowed)
    return failAt(out.line, out.column, label(s) + " stands on a corner; only an enemy (a boss) can");
  if (!out.corner) return true;
  // A boss covers the four cells around its corner: plain ground, with no wall between them.
  const BoardGrid& g = *lattice_;
  // Turns the stored bottom-left cell back into its lattice corner. With height 3, column 1 and
  // row 2 give ci = 2 and cj = 3 - 1 = 2.
  const int ci = out.cell.col * 2;
  const int cj = g.cellJ(out.cell) - 1;
  // Steps of one in both directions lead from the corner to the four cells. They stay inside the
  // lattice because BoardGrid::read accepts symbols only at inner corners.
  for (int dj = -1; dj <= 1; dj += 2)
    for (int di = -1; di <= 1; di += 2)
      if (g.at(ci + di, cj + dj) != '.')
        return failAt(out.line, out.column,
                      "the boss " + label(s) + " needs '.' in the four cells around its corner");
  // The four places straight beside the corner are the edges between those cells: left and right
  // hold '-' for a wall, above and below hold '|'.
  if (g.at(ci - 1, cj) != ' ' || g.at(ci + 1, cj) != ' ' || g.at(ci, cj - 1) != ' ' ||
      g.at(ci, cj + 1) != ' ')
    return failAt(out.line, out.column, "a wall edge runs under the boss " + label(s));
  return true;
}

// Fills the hero, enemies, weapons, levers and blocks in one walk. Trapdoors match no branch here,
// because readTrapdoors needs all enemies and weapons to be known.
bool Reader::readPieces() {
  for (const Section* sp : symbolSections_) {
    const Section& s = *sp;
    const char symbol = s.name[0];
    Placement p;
    if (s.kind == "hero") {
      if (!checkKeys(s, {{"facing"}, {"starOffset"}}) || !placeOnce(s, false, p)) return false;
      BoardData::Hero& hero = out_->hero;
      hero.symbol = symbol;
      hero.cell = p.cell;
      if (!readDirection(s, "facing", hero.facing) || !readVec3(s, "starOffset", hero.starOffset))
        return false;
    } else if (s.kind == "enemy") {
      if (!checkKeys(s, {{"kind", true}, {"level", true}, {"facing", true}, {"starOffset"}}) ||
          !placeOnce(s, true, p))
        return false;
      BoardData::Enemy enemy;
      enemy.symbol = symbol;
      enemy.cell = p.cell;
      // No key says that an enemy is a boss; standing on a corner decides it.
      enemy.boss = p.corner;
      // Set before readVec3 runs, so a given starOffset still replaces it while an absent one
      // keeps this higher row.
      if (enemy.boss) enemy.starOffset = {0, 10, 0};
      const Entry* kind = find(s, "kind");
      if (!isIdentifier(kind->value))
        return failKey(s, *kind, quoted(kind->value) + " is not a kind name such as e1");
      enemy.kind = kind->value;
      if (!readInt(s, "level", 0, kMaxLevel, enemy.level) || !readDirection(s, "facing", enemy.facing) ||
          !readVec3(s, "starOffset", enemy.starOffset))
        return false;
      out_->enemies.push_back(enemy);
    } else if (s.kind == "weapon") {
      if (!checkKeys(s, {{"stars", true}, {"weaponType", true}, {"starOffset"}}) || !placeOnce(s, false, p))
        return false;
      BoardData::Weapon weapon;
      weapon.symbol = symbol;
      weapon.cell = p.cell;
      if (!readInt(s, "stars", 0, kMaxStars, weapon.stars) || !readVec3(s, "starOffset", weapon.starOffset))
        return false;
      const Entry* type = find(s, "weaponType");
      if (type->value == "Sword") {
        weapon.weaponType = WeaponType::Sword;
      } else if (type->value == "Bow") {
        weapon.weaponType = WeaponType::Bow;
      } else {
        return failKey(s, *type, quoted(type->value) + " is not a weapon type: Sword or Bow");
      }
      out_->weapons.push_back(weapon);
    } else if (s.kind == "lever") {
      if (!checkKeys(s, {{"target", true}}) || !placeOnce(s, false, p)) return false;
      // The target stays 0 until readLevers fills it in. One lever is added per lever section, in
      // section order, and readLevers relies on that.
      out_->levers.push_back({symbol, p.cell, 0});
    } else if (s.kind == "block") {
      if (!checkKeys(s, {}) || !placeOnce(s, false, p)) return false;
      out_->blocks.push_back({symbol, p.cell});
    }
  }
  return true;
}

// Runs after readGrid and readPieces, as it compares each trapdoor with the terrain, the hero, the
// enemies and the weapons.
bool Reader::readTrapdoors() {
  std::map<std::pair<int, int>, const Section*> taken;
  for (const Section* sp : symbolSections_) {
    const Section& s = *sp;
    if (s.kind != "trapdoor") continue;
    if (!checkKeys(s, {{"cell", true}, {"destroyToo"}, {"boomAndWather"}})) return false;
    BoardData::Trapdoor trapdoor;
    trapdoor.symbol = s.name[0];
    const Entry& cellEntry = *find(s, "cell");
    if (!readCell(s, cellEntry, cellEntry.value, trapdoor.cell)) return false;
    // The cell of an enemy, weapon or lever counts as ground too, so a trapdoor can lie under one.
    if (out_->terrainAt(trapdoor.cell) != BoardData::Terrain::Ground)
      return failKey(s, cellEntry,
                     "cell " + cellEntry.value + " is not ground; a trapdoor is a piece of floor");
    if (trapdoor.cell == out_->hero.cell)
      return failKey(s, cellEntry, "the hero stands on cell " + cellEntry.value);
    // emplace keeps an existing entry, so on a clash `it` still names the earlier trapdoor for the
    // message.
    auto [it, fresh] = taken.emplace(std::pair{trapdoor.cell.col, trapdoor.cell.row}, &s);
    if (!fresh)
      return failKey(s, cellEntry, "cell " + cellEntry.value + " already has " + label(*it->second));
    if (!readSymbol(s, "destroyToo", trapdoor.destroyToo) ||
        !readBool(s, "boomAndWather", trapdoor.boomAndWather))
      return false;
    // 0 means that nothing goes down with the trapdoor.
    if (trapdoor.destroyToo) {
      const Entry& e = *find(s, "destroyToo");
      bool onTop = false;
      for (const auto& enemy : out_->enemies) {
        if (enemy.symbol != trapdoor.destroyToo) continue;
        const int dc = trapdoor.cell.col - enemy.cell.col;
        const int dr = trapdoor.cell.row - enemy.cell.row;
        // A boss at cell (2, 3) covers columns 2 to 3 and rows 3 to 4, so a trapdoor at (3, 4)
        // gives dc = 1 and dr = 1 and counts as under it. Any other enemy must share the exact
        // cell.
        onTop = enemy.boss ? (dc >= 0 && dc <= 1 && dr >= 0 && dr <= 1) : (dc == 0 && dr == 0);
      }
      for (const auto& weapon : out_->weapons)
        if (weapon.symbol == trapdoor.destroyToo) onTop = weapon.cell == trapdoor.cell;
      // readSymbol has found this symbol in the map, so the index operator adds no empty entry.
      const std::string kind = bySymbol_[trapdoor.destroyToo]->kind;
      if (kind != "enemy" && kind != "weapon")
        return failKey(s, e,
                       quoted(e.value) + " is " + label(*bySymbol_[trapdoor.destroyToo]) +
                           "; only an enemy or a weapon goes down with a trapdoor");
      // Checked after the kind, so that naming a lever or the hero gives the message about kinds
      // and not one about position.
      if (!onTop)
        return failKey(s, e, quoted(e.value) + " does not stand on the trapdoor's cell " + cellEntry.value);
    }
    out_->trapdoors.push_back(trapdoor);
  }
  return true;
}

// Second pass over the levers that readPieces added. `index` moves in step with the lever
// sections, so both loops must visit them in the same order.
bool Reader::readLevers() {
  std::size_t index = 0;
  for (const Section* sp : symbolSections_) {
    const Section& s = *sp;
    if (s.kind != "lever") continue;
    BoardData::Lever& lever = out_->levers[index++];
    // The key is required, so on success the target is a symbol that `bySymbol_` holds.
    if (!readSymbol(s, "target", lever.target)) return false;
    const Section& target = *bySymbol_[lever.target];
    if (target.kind != "trapdoor" && target.kind != "block")
      return failKey(
          s, *find(s, "target"),
          quoted(target.name) + " is " + label(target) + "; a lever works a trapdoor or a sinking block");
  }
  return true;
}

// The board gets water only when the section exists; a [water] without 'y' keeps the default
// height of Water. Pulses likewise keep their defaults for keys that are left out.
bool Reader::readDecorations() {
  if (water_) {
    BoardData::Water water;
    if (!checkKeys(*water_, {{"y"}}) || !readFloat(*water_, "y", water.y)) return false;
    out_->water = water;
  }
  for (const Section* sp : pulses_) {
    const Section& s = *sp;
    if (!checkKeys(s, {{"cell", true}, {"y"}, {"scale"}, {"zoomSpeed"}, {"startSpeed"}})) return false;
    BoardData::Pulse pulse;
    pulse.name = s.name;
    const Entry& cellEntry = *find(s, "cell");
    if (!readCell(s, cellEntry, cellEntry.value, pulse.cell) || !readFloat(s, "y", pulse.y) ||
        !readFloat(s, "scale", pulse.scale) || !readFloat(s, "zoomSpeed", pulse.zoomSpeed) ||
        !readFloat(s, "startSpeed", pulse.startSpeed))
      return false;
    out_->pulses.push_back(pulse);
  }
  return true;
}

// Reads 'before', then 'markers', then the 'after' conditions. The markers come before the
// conditions, whatever their order in the text, because a 'move' condition must name one of them.
// The step is added to the board only when all of it is valid.
bool Reader::readStep(const Section& s) {
  if (!checkKeys(s, {{"before", true}, {"after", false, true}, {"markers", true}})) return false;
  BoardData::HintStep step;
  const Entry& before = *find(s, "before");
  {
    // "<move|bow|sword> <direction> <cells>"
    std::vector<std::string> words;
    std::size_t start = 0;
    const std::string& v = before.value;
    // Splits at spaces and tabs. A separator right at `start` yields no word, so 'move  up 2' with
    // two spaces still gives three words.
    while (start < v.size()) {
      std::size_t end = v.find_first_of(" \t", start);
      if (end == std::string::npos) end = v.size();
      if (end > start) words.push_back(v.substr(start, end - start));
      start = end + 1;
    }
    if (words.size() != 3)
      return failKey(s, before,
                     quoted(v) + " is not '<move|bow|sword> <direction> <cells>', as in 'move up 2'");
    if (words[0] == "move") {
      step.action = BoardData::HintAction::Move;
    } else if (words[0] == "bow") {
      step.action = BoardData::HintAction::AttackBow;
    } else if (words[0] == "sword") {
      step.action = BoardData::HintAction::AttackSword;
    } else {
      return failKey(s, before, quoted(words[0]) + " is not an action: move, bow or sword");
    }
    auto dir = BoardText::readDirection(words[1]);
    if (!dir) return failKey(s, before, quoted(words[1]) + " is not a direction: up, right, down or left");
    step.forward = *dir;
    auto cells = BoardText::readInt(words[2]);
    // 0 is allowed and puts the target on the hero's own cell.
    if (!cells || *cells < 0 || *cells > kMaxHintCells)
      return failKey(s, before, quoted(words[2]) + " is not a number of cells from 0 to 15");
    step.cells = *cells;
  }
  const Entry& markers = *find(s, "markers");
  {
    std::size_t start = 0;
    const std::string& v = markers.value;
    while (start < v.size()) {
      std::size_t end = v.find_first_of(" \t", start);
      if (end == std::string::npos) end = v.size();
      // Skips the empty pieces between repeated separators, so they are not reported as bad cells.
      if (end > start) {
        BoardCell cell;
        if (!readCell(s, markers, v.substr(start, end - start), cell)) return false;
        for (const BoardCell& m : step.markers)
          if (m == cell)
            return failKey(s, markers, "cell " + BoardText::writeCell(cell) + " is listed twice");
        step.markers.push_back(cell);
      }
      start = end + 1;
    }
    if (step.markers.empty()) return failKey(s, markers, "a step needs at least one marker cell");
  }
  // Walks all entries because 'after' may be repeated or left out; each one adds a condition, kept
  // in the order given.
  for (const Entry& e : s.entries) {
    if (e.key != "after") continue;
    // Without a space the whole value becomes the word and the rest stays empty, so a bare 'kill'
    // fails as naming nothing.
    std::size_t space = e.value.find(' ');
    std::string word = e.value.substr(0, space);
    std::string rest = space == std::string::npos ? std::string{} : e.value.substr(space + 1);
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    BoardData::HintAfter after;
    if (word == "kill") {
      after.type = BoardData::HintAfter::Type::KillEnemy;
      // Text that is not exactly one character long cannot be a symbol and is treated like an
      // unknown one.
      auto it = rest.size() == 1 ? bySymbol_.find(rest[0]) : bySymbol_.end();
      if (it == bySymbol_.end())
        return failKey(s, e, "'kill " + rest + "': " + quoted(rest) + " names nothing on this board");
      if (it->second->kind != "enemy")
        return failKey(s, e, "'kill " + rest + "': " + label(*it->second) + " is not an enemy");
      after.enemy = rest[0];
    } else if (word == "move") {
      after.type = BoardData::HintAfter::Type::Move;
      if (!readCell(s, e, rest, after.cell)) return false;
      bool marked = false;
      for (const BoardCell& m : step.markers) marked = marked || m == after.cell;
      if (!marked) return failKey(s, e, "'move " + rest + "': the cell is not one of this step's markers");
    } else {
      return failKey(s, e, quoted(e.value) + " is not 'kill <enemy>' or 'move <cell>'");
    }
    step.after.push_back(after);
  }
  out_->hintSteps.push_back(std::move(step));
  return true;
}

bool Reader::readHint() {
  if (steps_.empty()) return failFile("no hint: the board needs at least one [step 1] section");
  for (const Section* s : steps_)
    if (!readStep(*s)) return false;
  return true;
}

// Runs the stages in the order in which they depend on each other. indexSections comes first
// because it fills the symbol map, and readGrid comes before any cell is read because it sets the
// board's size. The floor check comes last, on the complete board. On false, `out` may be partly
// filled.
bool Reader::run(std::string_view text, BoardData& out) {
  out_ = &out;
  auto syntax = BoardSyntax::read(text, file_, error_);
  if (!syntax) return false;
  // Moved into the member before indexing, since the indexes keep pointers into these sections.
  syntax_ = std::move(*syntax);
  if (!indexSections() || !readBoard() || !readGrid() || !readPieces() || !readTrapdoors() || !readLevers() ||
      !readDecorations() || !readHint())
    return false;
  std::string why;
  if (!BoardChecks::floorLinesEnd(out, why)) return failFile(why);
  return true;
}

}  // namespace

// Cuts at the last '/' and then at the last '.': 'stages/a.b.txt' gives 'a.b'. A name whose only
// dot comes first, such as '.txt', is kept whole.
std::string BoardParser::nameOf(std::string_view file) {
  std::size_t slash = file.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? file : file.substr(slash + 1);
  std::size_t dot = base.find_last_of('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? base : base.substr(0, dot));
}

// Builds the board in a local and moves it into the result only on success, so a half-read board
// never reaches the caller; on failure only the error is set.
BoardParseResult BoardParser::parse(std::string_view text, std::string_view file) {
  BoardParseResult result;
  BoardData data;
  data.name = nameOf(file);
  Reader reader(file);
  if (!reader.run(text, data)) {
    result.error = reader.error();
    return result;
  }
  result.board = std::move(data);
  return result;
}
