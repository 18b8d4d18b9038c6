#pragma once
// Where the tests and benchmarks find their files: the small fixture files in tests/fixtures and the
// game's asset tree in the source tree. Both are given to the support library by the build, so no
// game code ever learns where the source tree is.

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

/// The fixture folder, tests/fixtures of the source tree.
const std::string& fixturesDir();
/// The full path of a fixture file, `relative` to the fixture folder.
std::string fixturePath(std::string_view relative);
/// The text of a fixture file (empty when it cannot be read).
std::string readFixture(std::string_view relative);
/// The names of the fixture boards in boards/, without folder or extension.
const std::vector<std::string>& fixtureBoards();

/// The game's asset folder in the source tree.
const std::string& assetDir();

/// The whole content of a file (empty when it cannot be read).
std::string readFile(const std::string& path);

}  // namespace testsupport
