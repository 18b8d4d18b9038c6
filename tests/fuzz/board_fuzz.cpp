// Board files: any text is read or refused with a message, never a crash; a board that is read
// writes back as text that reads as the same board, and that text writes back unchanged. Every
// board that is read builds into an object tree with an object for each of its pieces and each
// marker of its hint (without the game's components, which the game's hooks add).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "board/BoardParser.h"
#include "board/BoardWriter.h"
#include "stage/board/BoardBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const BoardParseResult first = BoardParser::parse(text, "fuzz.board");
  if (!first) {
    fuzz::check(!first.error.empty(), "a refused board has no message");
    return 0;
  }
  const std::string written = BoardWriter::write(*first.board);
  const BoardParseResult second = BoardParser::parse(written, "fuzz.board");
  if (!second) fuzz::fail("a written board is refused: " + second.error + "\n" + written);
  fuzz::check(*second.board == *first.board, "a written board reads back different:\n" + written);
  fuzz::check(BoardWriter::write(*second.board) == written, "a board writes differently the second time");

  const BoardData& board = *first.board;
  const BuiltBoard built = BoardBuilder::build(board, BoardHooks{});
  fuzz::check(built.root != nullptr && built.tree.root() == built.root.get(), "a board built no root");
  const auto has = [&](char symbol) { return built.tree.objectOf(symbol) != nullptr; };
  bool complete = has(board.hero.symbol);
  for (const auto& e : board.enemies) complete = complete && has(e.symbol);
  for (const auto& w : board.weapons) complete = complete && has(w.symbol);
  for (const auto& l : board.levers) complete = complete && has(l.symbol);
  for (const auto& t : board.trapdoors) complete = complete && has(t.symbol);
  for (const auto& b : board.blocks) complete = complete && has(b.symbol);
  fuzz::check(complete, "a piece of the board has no object");
  for (std::size_t i = 0; i < board.hintSteps.size(); ++i)
    for (std::size_t m = 0; m < board.hintSteps[i].markers.size(); ++m)
      fuzz::check(built.tree.marker(i, m) != nullptr, "a hint marker has no object");
  return 0;
}
