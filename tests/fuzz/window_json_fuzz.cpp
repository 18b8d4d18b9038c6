// window.json: any text is a window state or refused with a message; a state that is read lies
// within the sizes the game accepts and reads back the same from the text it writes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/platform/WindowStateStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto state = engine::WindowStateStore::fromJson(text, error);
  if (!state) {
    fuzz::check(!error.empty(), "a refused window state has no message");
    return 0;
  }
  fuzz::check(state->width >= 100 && state->width <= 16384 && state->height >= 100 && state->height <= 16384,
              "a window size outside 100..16384 was accepted");
  std::string again;
  const auto back = engine::WindowStateStore::fromJson(engine::WindowStateStore::toJson(*state), again);
  fuzz::check(back && *back == *state, "a written window state reads back different");
  return 0;
}
