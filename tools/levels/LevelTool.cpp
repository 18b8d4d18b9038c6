/*
 * Proves boards, checks the proofs and turns them into text and an exit status. A target is a
 * short number or a file path: outside hint, a number is a stage index looked up in the proof of
 * the whole campaign, while a path is loaded and handled alone from one entry state. Validate,
 * show and lint bring both roads to a StageReport, which carries the board, its entry states, the
 * search results and a fault list. Faults must be gathered before a report is printed, since
 * printing also decides the status. Status 0 means success, 1 a board that failed and 2 unusable
 * targets.
 */
#include "levels/LevelTool.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>

#include "levels/BoardPicture.h"
#include "levels/BoardProbe.h"
#include "levels/ChapterProof.h"
#include "levels/HintAuthor.h"
#include "levels/LevelDesign.h"
#include "levels/LevelFiles.h"
#include "levels/LevelLint.h"
#include "levels/LevelSolver.h"

namespace {
using Campaign = std::vector<std::vector<StageReport>>;

// The limit of four digits keeps std::stoi from overflowing or throwing, as 9999 is the largest
// value. Leading zeros pass, so "0203" means 203. A board file whose name is just a few digits
// must be given with some path, such as "./203", to be taken as a file.
bool isIndex(const std::string& s) {
  return !s.empty() && s.size() <= 4 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Proves each chapter separately, in the order of LevelFiles::chapters(). Callers that serve
// several targets keep the result, because this repeats the work for the whole campaign.
Campaign proveCampaign(const std::string& folder, ChapterProof::Follow follow) {
  Campaign campaign;
  for (std::int32_t chapter : LevelFiles::chapters())
    campaign.push_back(ChapterProof::prove(folder, chapter, follow));
  return campaign;
}

// The pointer leads into `campaign`, so it holds only while that campaign lives and its vectors do
// not grow. Null means that no report carries the index; a report that is found may still lack a
// board.
const StageReport* find(const Campaign& campaign, std::int32_t index) {
  for (const auto& chapter : campaign)
    for (const StageReport& r : chapter)
      if (r.index == index) return &r;
  return nullptr;
}

// A board outside the campaign, proved from one entry state.
bool proveFile(const std::string& path, const LevelEntry& entry, StageReport& report, std::ostream& err) {
  BoardParseResult parsed = LevelFiles::load(path);
  if (!parsed) {
    err << parsed.error << "\n";
    return false;
  }
  std::string why;
  // Parsing alone is not enough: a board that parses but does not fit LevelBoard is turned away
  // here, before one is built from it.
  if (!LevelBoard::fits(*parsed.board, why)) {
    err << path << ": " << why << "\n";
    return false;
  }
  // The report shares ownership of the board, which therefore outlives `parsed`. The list holds a
  // single entry state, so the figures describe just that way into the board.
  report = ChapterProof::proveStage(std::make_shared<const LevelBoard>(*parsed.board), {entry});
  report.path = path;
  // proveStage receives only the board and the entry, so the path and the file's text are filled
  // in here.
  std::string ignored;
  LevelFiles::read(path, report.text, ignored);
  return true;
}

void printSolution(const LevelBoard& board, const StageSearch& s, std::ostream& out, bool steps) {
  if (!s.winnable) {
    out << "  cannot be won (" << s.explored << " states explored)\n";
    return;
  }
  out << "  shortest solution: " << s.solution.size() << " moves (" << s.swipes() << " swipes), "
      << s.explored << " states explored\n";
  // No move is played again here: each move already holds the state after it, and `state` just
  // steps from one to the next for the pictures.
  LevelState state = LevelState::start(board, s.entry);
  for (std::size_t i = 0; i < s.moves.size(); ++i) {
    out << "  " << std::setw(2) << i + 1 << ". " << BoardPicture::describe(board, s.moves[i]) << "\n";
    state = s.moves[i].after;
    if (steps) {
      std::istringstream picture(BoardPicture::draw(board, state));
      for (std::string line; std::getline(picture, line);) out << "      " << line << "\n";
    }
  }
}

std::string ideaColumn(const StageReport& r) {
  const std::string stated = LevelDesign::statedIdea(r.text);
  return stated.empty() ? std::string("-") : stated;
}

void printTable(const Campaign& campaign, std::ostream& out) {
  out << "| Stage | Idea taught | Shortest solution (moves) | Entry states checked | States explored |\n";
  out << "|---|---|---|---|---|\n";
  for (const auto& chapter : campaign)
    for (const StageReport& r : chapter) {
      if (!r.board) continue;
      std::string shortest = std::to_string(r.shortestMin);
      // Entry states can need different numbers of moves: 7 and 9 give "7–9", while equal ends
      // give the single number.
      if (r.shortestMax != r.shortestMin) shortest += "–" + std::to_string(r.shortestMax);
      // An index is the chapter times 100 plus the stage, so 203 prints as 2-3.
      out << "| " << r.index / 100 << "-" << r.index % 100 << " | " << ideaColumn(r) << " | " << shortest
          << " | " << r.entries.size() << " | " << r.explored << " |\n";
    }
}

// Returns 1 for a board with faults and 0 otherwise, so that callers can add the results up into a
// count of faulty boards, however many faults each has.
int report(const StageReport& r, std::ostream& out, std::ostream& err) {
  if (r.faults.empty()) {
    out << r.path << ": ok, shortest " << r.shortestMin;
    if (r.shortestMax != r.shortestMin) out << " to " << r.shortestMax;
    out << " moves from " << r.entries.size()
        << (r.entries.size() == 1 ? " entry state, " : " entry states, ") << r.explored
        << " states explored\n";
    return 0;
  }
  for (const std::string& f : r.faults) err << r.path << ": " << f << "\n";
  return 1;
}
}  // namespace

int LevelTool::validate(const Options& options, std::ostream& out, std::ostream& err) {
  int faults = 0;
  std::vector<std::string> files;
  std::vector<std::int32_t> indexes;
  for (const std::string& t : options.targets)
    (isIndex(t) ? indexes.push_back(std::stoi(t)) : files.push_back(t));

  if (!files.empty()) {
    for (const std::string& path : files) {
      StageReport r;
      // A file that cannot be proved has printed its reason already and counts as one faulty
      // board; the remaining files are still checked.
      if (!proveFile(path, options.entry.value_or(LevelEntry{}), r, err)) {
        ++faults;
        continue;
      }
      for (const std::string& f : BoardProbe::check(*r.board)) r.faults.push_back(f);
      faults += report(r, out, err);
    }
    // Files alone end the run here. With indexes as well, the run goes on and `faults` carries
    // over; with no targets at all, the block is skipped and every stage is reported.
    if (indexes.empty()) return faults == 0 ? 0 : 1;
  }

  // Even a single index needs the campaign's proof, because a stage's entry states come from the
  // stages before it.
  Campaign campaign = proveCampaign(options.folder, ChapterProof::Follow::StoredHints);
  for (auto& chapter : campaign)
    for (StageReport& r : chapter)
      if (r.board)
        for (const std::string& f : BoardProbe::check(*r.board)) r.faults.push_back(f);
  // Gets the whole campaign even when only some indexes were named, and runs before the loop below
  // because that loop prints the fault lists.
  if (!options.contractOnly) LevelDesign::check(campaign);
  for (std::int32_t index : LevelFiles::allStages()) {
    if (!indexes.empty() && std::find(indexes.begin(), indexes.end(), index) == indexes.end()) continue;
    const StageReport* r = find(campaign, index);
    // Walking the list of stages rather than the reports brings out a stage that the proof never
    // got to; it counts as a fault instead of being passed over.
    if (!r) {
      err << LevelFiles::pathOf(options.folder, index)
          << ": not checked: an earlier stage of its chapter cannot be entered or left\n";
      ++faults;
      continue;
    }
    faults += report(*r, out, err);
  }
  if (options.table) printTable(campaign, out);
  if (faults) err << faults << (faults == 1 ? " board has" : " boards have") << " faults\n";
  return faults == 0 ? 0 : 1;
}

int LevelTool::solve(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.targets.empty()) {
    err << "solve: name a board file or a stage index\n";
    return 2;
  }
  std::unique_ptr<Campaign> campaign;
  int status = 0;
  for (const std::string& t : options.targets) {
    std::shared_ptr<const LevelBoard> board;
    std::vector<LevelEntry> entries;
    // An index is looked up in the campaign only when no entry state was chosen. With one, the
    // index merely names a file, and that board is searched from the chosen state without proving
    // any chapter.
    if (isIndex(t) && !options.entry) {
      // Proved at the first index that needs it and kept for the later ones; a run on files alone
      // never pays for it.
      if (!campaign)
        campaign =
            std::make_unique<Campaign>(proveCampaign(options.folder, ChapterProof::Follow::StoredHints));
      const StageReport* r = find(*campaign, std::stoi(t));
      if (!r || !r->board) {
        err << t << ": no such stage, or its chapter cannot reach it\n";
        status = 1;
        continue;
      }
      board = r->board;
      entries = r->entries;
    } else {
      const std::string path = isIndex(t) ? LevelFiles::pathOf(options.folder, std::stoi(t)) : t;
      BoardParseResult parsed = LevelFiles::load(path);
      std::string why;
      if (!parsed || !LevelBoard::fits(*parsed.board, why)) {
        err << (parsed ? path + ": " + why : parsed.error) << "\n";
        status = 1;
        continue;
      }
      board = std::make_shared<const LevelBoard>(*parsed.board);
      entries = {options.entry.value_or(LevelEntry{})};
    }
    out << t << ":\n";
    const LevelSolver solver(*board);
    for (const LevelEntry& entry : entries) {
      const StageSearch s = solver.search(entry);
      out << " entered with " << ChapterProof::describe(entry) << ":\n";
      printSolution(*board, s, out, false);
      for (const std::string& u : s.undecided) out << "  undecided: " << u << "\n";
      // A solution is not enough for success: a search that left anything undecided also makes the
      // status 1.
      if (!s.winnable || !s.undecided.empty()) status = 1;
    }
  }
  return status;
}

int LevelTool::hint(const Options& options, std::ostream& out, std::ostream& err) {
  std::vector<std::int32_t> chapters;
  for (const std::string& t : options.targets) {
    // All targets are read before any chapter is proved, so a bad one ends the command with no
    // hint file written.
    if (!isIndex(t)) {
      err << "hint: '" << t << "' is not a chapter number\n";
      return 2;
    }
    chapters.push_back(std::stoi(t));
  }
  if (chapters.empty()) chapters = LevelFiles::chapters();
  int status = 0;
  for (std::int32_t chapter : chapters) {
    // Follows the shortest lines, not the stored hints as the other commands do, because the
    // stored hints are what this command replaces.
    for (const StageReport& r :
         ChapterProof::prove(options.folder, chapter, ChapterProof::Follow::ShortestLines)) {
      if (!r.board || !r.canonicalSearch.winnable) {
        err << r.path << ": no hint written: the board cannot be won from its canonical entry state\n";
        for (const std::string& f : r.faults) err << r.path << ": " << f << "\n";
        status = 1;
        continue;
      }
      const auto steps = HintAuthor::stepsFor(*r.board, r.canonicalSearch.moves);
      const std::string text = HintAuthor::rewrite(r.board->data(), steps, r.text);
      // Comes before the comparison and the write, so a dry run prints the full text even of a
      // board whose hint is up to date.
      if (options.dryRun) {
        out << "# " << r.path << "\n" << text;
        continue;
      }
      // An unchanged text is not written, so a second run leaves the file untouched.
      if (text == r.text) {
        out << r.path << ": hint up to date (" << steps.size() << " steps)\n";
        continue;
      }
      std::string error;
      if (!LevelFiles::write(r.path, text, error)) {
        err << error << "\n";
        status = 1;
        continue;
      }
      out << r.path << ": wrote " << steps.size() << " hint steps from "
          << ChapterProof::describe(r.canonical) << "\n";
    }
  }
  return status;
}

int LevelTool::show(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.targets.empty()) {
    err << "show: name a board file or a stage index\n";
    return 2;
  }
  int status = 0;
  std::unique_ptr<Campaign> campaign;
  for (const std::string& t : options.targets) {
    // Declared outside the branch because `r` may point to it until the end of this pass; each
    // target starts with a fresh one.
    StageReport standalone;
    const StageReport* r = nullptr;
    if (isIndex(t) && !options.entry) {
      if (!campaign)
        campaign =
            std::make_unique<Campaign>(proveCampaign(options.folder, ChapterProof::Follow::StoredHints));
      r = find(*campaign, std::stoi(t));
    } else {
      const std::string path = isIndex(t) ? LevelFiles::pathOf(options.folder, std::stoi(t)) : t;
      // On failure `r` stays null, so the reason from proveFile is followed by the "cannot be
      // shown" line below.
      if (proveFile(path, options.entry.value_or(LevelEntry{}), standalone, err)) r = &standalone;
    }
    if (!r || !r->board) {
      err << t << ": cannot be shown\n";
      status = 1;
      continue;
    }
    const LevelBoard& board = *r->board;
    const BoardData& data = board.data();
    out << r->path << " (" << data.width << " x " << data.height << ", " << data.duration << " s)";
    if (!data.message.empty()) out << ": \"" << data.message << "\"";
    out << "\n" << BoardPicture::draw(board, LevelState::start(board, r->canonical));
    out << "entry states:";
    for (const LevelEntry& e : r->entries) out << " [" << ChapterProof::describe(e) << "]";
    out << "\nfrom " << ChapterProof::describe(r->canonical) << ":\n";
    printSolution(board, r->canonicalSearch, out, options.steps);
    out << "  wrong moves along it: " << r->deadEnds << " into dead ends, " << r->losses << " losing\n";
  }
  return status;
}

int LevelTool::lint(const Options& options, std::ostream& out, std::ostream& err) {
  int faults = 0;
  std::vector<std::string> files;
  std::vector<std::int32_t> indexes;
  for (const std::string& t : options.targets)
    (isIndex(t) ? indexes.push_back(std::stoi(t)) : files.push_back(t));
  // Prints one board's lint and returns 1 if it has faults, else 0, for files and stages alike. An
  // empty list of shortest solutions is printed as 0 moves.
  auto print = [&](const std::string& path, const BoardLint& lint) {
    if (lint.faults.empty()) {
      out << path << ": ok, shortest " << (lint.shortest.empty() ? 0 : lint.shortest.front())
          << " moves; without " << LevelLint::withoutColumn(lint) << "; untouched "
          << LevelLint::deadColumn(lint) << "\n";
      return 0;
    }
    for (const std::string& f : lint.faults) err << path << ": " << f << "\n";
    return 1;
  };

  for (const std::string& path : files) {
    StageReport r;
    if (!proveFile(path, options.entry.value_or(LevelEntry{}), r, err)) {
      ++faults;
      continue;
    }
    faults += print(path, LevelLint::check(r));
  }
  // Stops only if files were named without indexes; an empty target list goes on to the whole
  // campaign.
  if (!files.empty() && indexes.empty()) return faults == 0 ? 0 : 1;

  const Campaign campaign = proveCampaign(options.folder, ChapterProof::Follow::StoredHints);
  // Rows are collected while the boards are linted and printed at the end, which keeps the table
  // in one piece after the "ok" lines.
  std::ostringstream table;
  table << "| Stage | Idea taught | Shortest solution (moves) | Entry states checked | States explored | "
           "Without each piece (moves) | Untouched scenery |\n|---|---|---|---|---|---|---|\n";
  for (std::int32_t index : LevelFiles::allStages()) {
    if (!indexes.empty() && std::find(indexes.begin(), indexes.end(), index) == indexes.end()) continue;
    const StageReport* r = find(campaign, index);
    // Lint needs a proved board, so a stage without one counts as a fault and gets no row in the
    // table.
    if (!r || !r->board) {
      err << LevelFiles::pathOf(options.folder, index)
          << ": not linted: its chapter's proof does not reach it (see validate)\n";
      ++faults;
      continue;
    }
    const BoardLint lint = LevelLint::check(*r);
    faults += print(r->path, lint);
    std::string shortest = std::to_string(r->shortestMin);
    if (r->shortestMax != r->shortestMin) shortest += "–" + std::to_string(r->shortestMax);
    table << "| " << index / 100 << "-" << index % 100 << " | " << ideaColumn(*r) << " | " << shortest
          << " | " << r->entries.size() << " | " << r->explored << " | " << LevelLint::withoutColumn(lint)
          << " | " << LevelLint::deadColumn(lint) << " |\n";
  }
  if (options.table) out << table.str();
  if (faults) err << faults << (faults == 1 ? " board breaks" : " boards break") << " the design lint\n";
  return faults == 0 ? 0 : 1;
}
