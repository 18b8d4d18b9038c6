/*
 * Carries a set of entry states through a chapter's boards: each board is searched from every
 * entry, and the ways of leaving it become the next board's entries. prove() reads, parses and
 * size-checks a board before proveStage() works on it, and ends the walk at the first board that
 * fails one of these checks or leaves no canonical way on. Faults are gathered as text in the
 * report, so a stage with faults can still feed the next one. The order of the entry list matters:
 * its first element is the canonical one, whose search and hint replay fill the detailed fields.
 */
#include "levels/ChapterProof.h"

#include <algorithm>
#include <set>

#include "levels/LevelFiles.h"
#include "levels/LevelRules.h"
#include "progress/GameProgress.h"

namespace {
// True when one swipe wins from the start, with the weapon as it is or switched first.
bool winsInOneSwipe(const LevelBoard& board, const LevelEntry& entry) {
  LevelState start = LevelState::start(board, entry);
  std::vector<LevelState> starts{start};
  // The switched state is a second start, so a win that needs the other weapon still counts as one
  // swipe.
  if (start.hasBow()) starts.push_back(LevelRules::apply(board, start, LevelAction::SwitchWeapon).after);
  for (const LevelState& s : starts)
    for (LevelAction a : kLevelActions)
      if (a != LevelAction::SwitchWeapon && LevelRules::apply(board, s, a).end == MoveEnd::Won) return true;
  return false;
}

// Pieces that hover over a hole from the start (on a trapdoor that no lever works): the game would
// leave them standing in the air.
void checkStart(const LevelBoard& board, std::vector<std::string>& faults) {
  const LevelState s = LevelState::start(board, LevelEntry{});
  // A boss is tested on each of its four cells and can give up to four messages; footprint cells
  // off the grid are skipped.
  for (std::size_t i = 0; i < board.enemies().size(); ++i)
    for (int c : board.footprint(static_cast<int>(i), board.enemies()[i].cell))
      if (c != LevelBoard::kOutside && !LevelRules::hasGround(board, s, c))
        faults.push_back(std::string("enemy ") + board.enemies()[i].symbol + " stands over the hole at " +
                         board.name(c));
  for (const auto& w : board.weapons())
    if (!LevelRules::hasGround(board, s, w.cell))
      faults.push_back(std::string("weapon ") + w.symbol + " stands over a hole");
  for (const auto& l : board.levers())
    if (!LevelRules::hasGround(board, s, l.cell))
      faults.push_back(std::string("lever ") + l.symbol + " stands over a hole");
}
}  // namespace

LevelEntry ChapterProof::chapterStart(std::int32_t chapter) {
  const std::vector<WeaponType>& weapons = GameProgress::getChapterInfo(chapter).startWeapons;
  LevelEntry entry;
  entry.hasBow = std::find(weapons.begin(), weapons.end(), WeaponType::Bow) != weapons.end();
  // The first start weapon is the selected one. The emptiness test must come first, because
  // front() on an empty vector is undefined.
  entry.bowSelected = !weapons.empty() && weapons.front() == WeaponType::Bow;
  return entry;
}

std::string ChapterProof::describe(const LevelEntry& entry) {
  std::string text = std::to_string(entry.stars) + (entry.stars == 1 ? " star, " : " stars, ");
  if (!entry.hasBow) return text + "sword";
  return text + "sword and bow, " + (entry.bowSelected ? "bow" : "sword") + " selected";
}

StageReport ChapterProof::proveStage(std::shared_ptr<const LevelBoard> board,
                                     const std::vector<LevelEntry>& entries) {
  StageReport r;
  r.board = board;
  r.entries = entries;
  // The entry list must not be empty, since its first element is read here.
  r.canonical = entries.front();
  checkStart(*board, r.faults);
  const LevelSolver solver(*board);
  bool first = true;
  for (const LevelEntry& entry : entries) {
    StageSearch s = solver.search(entry);
    r.explored += s.explored;
    const std::string with = " when entered with " + describe(entry);
    if (s.truncated)
      r.faults.push_back("the search stopped after " + std::to_string(s.explored) + " states" + with);
    for (const std::string& u : s.undecided)
      r.faults.push_back("a move the rules do not settle" + with + ": " + u);
    if (!s.winnable) {
      r.faults.push_back("cannot be won" + with);
    } else {
      const int length = static_cast<int>(s.solution.size());
      // A minimum of 0 means that no entry has been won yet, so an unwinnable first entry does not
      // pin it there. Lengths 7, 5, 9 take the minimum through 7, 5, 5 and the maximum through 7,
      // 7, 9.
      r.shortestMin = first || r.shortestMin == 0 ? length : std::min(r.shortestMin, length);
      r.shortestMax = std::max(r.shortestMax, length);
    }
    r.exits.insert(s.exits.begin(), s.exits.end());
    r.singleSwipe = r.singleSwipe || winsInOneSwipe(*board, entry);
    if (first) {
      // This has to stay after the last use of `s`, because the move takes its contents.
      r.canonicalSearch = std::move(s);
    }
    first = false;
  }
  const StageSearch& c = r.canonicalSearch;
  for (std::size_t state : c.path) {
    // Fresh counters for each state keep the sums right whether countTraps() sets them or adds to
    // them.
    int deadEnds = 0;
    int losses = 0;
    LevelSolver::countTraps(c, state, deadEnds, losses);
    r.deadEnds += deadEnds;
    r.losses += losses;
  }
  r.hint = HintReplay::follow(*board, r.canonical);
  for (const std::string& f : r.hint.faults) r.faults.push_back(f);
  return r;
}

std::vector<StageReport> ChapterProof::prove(const std::string& folder, std::int32_t chapter, Follow follow) {
  std::vector<StageReport> reports;
  std::vector<LevelEntry> entries{chapterStart(chapter)};
  for (std::int32_t index : LevelFiles::stagesOf(chapter)) {
    const std::string path = LevelFiles::pathOf(folder, index);
    // Holds what is known so far, so that a board that cannot be read or used still leaves a
    // report. On success only its text is taken over.
    StageReport failed;
    failed.index = index;
    failed.path = path;
    std::string error;
    if (!LevelFiles::read(path, failed.text, error)) {
      failed.faults.push_back(error);
      reports.push_back(std::move(failed));
      // A stage without a search has no exits, so the later stages would have no entry states to
      // be proved from.
      break;
    }
    BoardParseResult parsed = BoardParser::parse(failed.text, path);
    if (!parsed) {
      failed.faults.push_back(parsed.error);
      reports.push_back(std::move(failed));
      break;
    }
    std::string why;
    if (!LevelBoard::fits(*parsed.board, why)) {
      failed.faults.push_back(why);
      reports.push_back(std::move(failed));
      break;
    }
    StageReport r = proveStage(std::make_shared<const LevelBoard>(*parsed.board), entries);
    r.index = index;
    r.path = path;
    r.text = std::move(failed.text);

    // The next stage is entered in every way this one can be left.
    std::set<LevelEntry> exits = r.exits;
    LevelEntry canonicalExit = r.canonical;
    bool haveCanonical = false;
    // A stored hint that wins decides the canonical exit; one that does not win falls back on the
    // line the search found, so a bad hint alone does not end the walk.
    if (follow == Follow::StoredHints && r.hint.wins) {
      canonicalExit = r.hint.exit;
      haveCanonical = true;
    } else if (r.canonicalSearch.winnable) {
      canonicalExit = r.canonicalSearch.moves.back().after.entry();
      haveCanonical = true;
    }
    // Exits can exist without a canonical one, when only another entry state wins; the walk ends
    // then too.
    const bool stop = exits.empty() || !haveCanonical;
    reports.push_back(std::move(r));
    if (stop) break;
    // The canonical entry goes first.
    exits.erase(canonicalExit);
    // The canonical exit was erased from the set first, so it is not searched twice: exits A, B, C
    // with B canonical give the entries B, A, C.
    entries.assign(1, canonicalExit);
    entries.insert(entries.end(), exits.begin(), exits.end());
  }
  return reports;
}
