// Input scripts: any text is a script or refused with a message naming the line; a script's
// actions come in time order and a player hands every one of them out exactly once.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/platform/InputScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto script = engine::InputScript::parse(text, "fuzz.script", error);
  if (!script) {
    fuzz::check(error.starts_with("fuzz.script:"), "a refused script's message does not name it");
    return 0;
  }
  double lastSeconds = 0, lastFrame = 0;
  for (const engine::ScriptAction& a : script->actions()) {
    double& last = a.atFrame ? lastFrame : lastSeconds;
    fuzz::check(a.when >= last, "script actions out of time order");
    last = a.when;
  }
  const std::size_t count = script->actions().size();
  engine::InputScriptPlayer player(std::move(*script));
  std::vector<engine::ScriptAction> out;
  // Late enough for every action: times are finite, and a frame the run can never reach is a fault.
  const long long frame = lastFrame < 9e18 ? static_cast<long long>(lastFrame) : LLONG_MAX;
  player.due(lastSeconds + 1, frame, out);
  fuzz::check(out.size() == count && player.finished(), "the player did not hand out every action");
  return 0;
}
