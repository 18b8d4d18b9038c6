/*
 * Turns finished stage reports into design faults. The check walks the chapters in order and
 * appends messages to the reports, carrying the ideas and background colours seen so far, so the
 * verdict on one board depends on the boards before it. A board's ideas come from its pieces and
 * from the moves of its canonical solution, so the search results must be filled in first. A
 * second run over the same reports would append the messages again.
 */
#include "levels/LevelDesign.h"

#include <set>
#include <sstream>

#include "board/BoardText.h"

namespace {
bool sameColor(const std::optional<engine::Color>& a, const std::optional<engine::Color>& b) {
  // Two unset colours count as equal, while a set and an unset one differ.
  if (!a || !b) return a.has_value() == b.has_value();
  return BoardText::writeColor(*a) == BoardText::writeColor(*b);
}
}  // namespace

std::vector<std::string> LevelDesign::ideasOf(const StageReport& report) {
  std::vector<std::string> ideas;
  if (!report.board) return ideas;
  const LevelBoard& board = *report.board;
  const BoardData& data = board.data();
  auto add = [&](bool present, const char* idea) {
    if (present) ideas.emplace_back(idea);
  };
  bool hole = false;
  for (int c = 0; c < board.cellCount(); ++c) hole = hole || board.fill(c) == LevelBoard::Fill::Hole;
  bool swordPickup = false;
  bool bowPickup = false;
  // The conditional picks which of the two flags to set, so one pickup marks exactly one kind.
  for (const auto& w : board.weapons()) (w.bow ? bowPickup : swordPickup) = true;
  bool dropsEnemy = false;
  bool dropsPickup = false;
  for (const auto& t : board.trapdoors()) {
    dropsEnemy = dropsEnemy || t.enemy >= 0;
    dropsPickup = dropsPickup || t.weapon >= 0;
  }
  std::set<char> targets;
  bool twoLevers = false;
  // insert reports false for a target already in the set, so levers with targets K, M, K set the
  // flag at the third.
  for (const auto& l : data.levers) twoLevers = twoLevers || !targets.insert(l.target).second;
  bool boss = false;
  for (const auto& e : board.enemies()) boss = boss || e.boss;
  std::set<MoveEffect> effects;
  // Only moves of the canonical solution count: a bow that lies on the board but is never fired
  // there gives "the bow" without "shooting".
  for (const LevelMove& m : report.canonicalSearch.moves) effects.insert(m.effect);

  // LevelLint's piecesOf looks some of these names up by their exact text, so a renamed idea must
  // change there too or its piece is no longer checked.
  add(hole, "holes");
  add(!data.wallEdges.empty(), "wall edges");
  add(swordPickup, "sword pickups");
  add(bowPickup, "the bow");
  add(effects.count(MoveEffect::Switch) > 0, "switching weapons");
  add(effects.count(MoveEffect::ArrowKill) > 0, "shooting");
  add(effects.count(MoveEffect::ChargeFall) > 0, "charges into holes");
  add(effects.count(MoveEffect::ChargeStop) > 0, "charges that stop at walls");
  add(dropsEnemy, "trapdoors under enemies");
  add(dropsPickup, "trapdoors under pickups");
  add(!data.blocks.empty(), "sinking blocks");
  add(twoLevers, "two levers for one target");
  add(boss, "bosses");
  return ideas;
}

std::string LevelDesign::statedIdea(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return {};
  const std::size_t hash = line.find_first_not_of(' ');
  if (hash == std::string::npos || line[hash] != '#') return {};
  std::string idea = line.substr(hash + 1);
  const std::size_t colon = idea.find(':');
  // "# 2-3: Sinking blocks" is cut after the colon and then loses its leading spaces, leaving
  // "Sinking blocks"; without a colon everything after the hash counts.
  if (colon != std::string::npos) idea = idea.substr(colon + 1);
  const std::size_t first = idea.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : idea.substr(first);
}

void LevelDesign::check(std::vector<std::vector<StageReport>>& chapters) {
  std::set<std::string> seenIdeas;
  std::set<std::string> chapterBackgrounds;
  for (std::vector<StageReport>& chapter : chapters) {
    const StageReport* firstOfChapter = nullptr;
    for (StageReport& r : chapter) {
      if (!r.board) continue;
      const BoardData& data = r.board->data();
      // Stage indexes are chapter * 100 + stage, so 203 belongs to chapter 2.
      const int chapterNumber = r.index / 100;
      auto fault = [&](const std::string& why) { r.faults.push_back(why); };

      if (data.width > kMaxWidth || data.height > kMaxHeight)
        fault("the board is " + std::to_string(data.width) + " x " + std::to_string(data.height) +
              " cells; a phone in portrait shows at most " + std::to_string(kMaxWidth) + " x " +
              std::to_string(kMaxHeight));
      if (!data.groundColor || !data.wallColor)
        fault("the board sets no groundColor or wallColor of its own");
      // The first report that has a board sets the look for its chapter, and only that board's
      // background is compared with earlier chapters.
      if (!firstOfChapter) {
        firstOfChapter = &r;
        const std::string bg = BoardText::writeColor(data.backgroundColor);
        if (!chapterBackgrounds.insert(bg).second)
          fault("chapter " + std::to_string(chapterNumber) + " reuses the background " + bg +
                " of an earlier chapter");
      } else {
        const BoardData& look = firstOfChapter->board->data();
        if (BoardText::writeColor(look.backgroundColor) != BoardText::writeColor(data.backgroundColor) ||
            !sameColor(look.groundColor, data.groundColor) ||
            !sameColor(look.groundColorAlt, data.groundColorAlt) ||
            !sameColor(look.wallColor, data.wallColor))
          fault("the board's colours differ from the rest of chapter " + std::to_string(chapterNumber));
      }

      bool newIdea = seenIdeas.empty();
      // The insert stands left of the || so that it runs for every idea; the other way round,
      // ideas after the first new one would never be recorded.
      for (const std::string& idea : ideasOf(r)) newIdea = seenIdeas.insert(idea).second || newIdea;
      if (newIdea && data.message.empty()) fault("the board brings a new idea but has no message");
      if (statedIdea(r.text).empty())
        fault("the board's first comment line does not name the idea it teaches");

      // A longest shortest line of 7 moves needs 40 + 10 * 7 = 110 seconds.
      const int needed = kBaseSeconds + kSecondsPerMove * r.shortestMax;
      if (data.duration < needed)
        fault("a duration of " + std::to_string(data.duration) +
              " s is short for a first-time player; give at least " + std::to_string(needed) + " s");
      if (chapterNumber >= 2) {
        if (r.singleSwipe) fault("a single swipe wins the stage");
        if (r.deadEnds == 0) fault("no wrong move leads into a dead end: the stage has nothing to get wrong");
      }
    }
  }
}
