/*
 * Turns path macros set by the build into strings made once, on first call, and reads files whole
 * as raw bytes.
 */
#include "support/TestPaths.h"

#include <fstream>
#include <iterator>

namespace testsupport {

const std::string& fixturesDir() {
  static const std::string dir = SLIDEBOUND_TEST_FIXTURES;
  return dir;
}

std::string fixturePath(std::string_view relative) { return fixturesDir() + "/" + std::string(relative); }

std::string readFixture(std::string_view relative) { return readFile(fixturePath(relative)); }

const std::vector<std::string>& fixtureBoards() {
  static const std::vector<std::string> names = {"walls", "pickups", "levers", "boss", "large"};
  return names;
}

const std::string& assetDir() {
  static const std::string dir = SLIDEBOUND_SOURCE_ASSET_DIR;
  return dir;
}

std::string readFile(const std::string& path) {
  // When the file does not open, the two iterators compare equal at once and the result is an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testsupport
