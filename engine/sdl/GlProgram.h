#pragma once
// A linked GL ES shader program with its uniform locations looked up by name once.

#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links the two stages; false with `error` holding the driver's log.
  bool build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
  /// Makes the program current.
  void use() const;
  /// The location of a uniform (-1 when the driver optimised it away).
  int uniform(const char* name);
  /// The GL name of the program.
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
