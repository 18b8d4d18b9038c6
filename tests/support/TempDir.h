#pragma once
// A scratch folder of its own for a test or a benchmark: made fresh under the system's temporary
// folder with a name no other run can share, and removed with everything in it when the object goes.

#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
 public:
  /// Makes `<temp>/slidebound-<prefix>-XXXXXX`; throws std::runtime_error when it cannot.
  explicit TempDir(const std::string& prefix = "test");
  /// Removes the folder and everything in it.
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The folder.
  const std::string& path() const { return path_; }
  /// The folder as a filesystem path.
  std::filesystem::path dir() const { return path_; }
  /// A path inside the folder (nothing is created).
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace testsupport
