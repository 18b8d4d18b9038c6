// Board files: any text is read or refused with a message, never a crash; a board that is read
// writes back as text that reads as the same board, and that text writes back unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "stage/board/BoardParser.h"
#include "stage/board/BoardWriter.h"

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
  return 0;
}
