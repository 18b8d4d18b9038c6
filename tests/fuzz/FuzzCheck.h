#pragma once
// What the fuzz targets share: a check that stops the run with a message when a reader breaks its
// own promise (a crash or a sanitizer report stops it anyway), and quiet logging.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

/// Stops the run, naming the broken promise; libFuzzer saves the input that did it.
[[noreturn]] inline void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

/// Stops the run when `ok` is false.
inline void check(bool ok, std::string_view what) {
  if (!ok) fail(what);
}

/// Keeps the log off standard error: every refused input logs a line, which would drown the run.
inline void quietLog() { engine::setLogQuiet(true); }

}  // namespace fuzz
