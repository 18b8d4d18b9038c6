// The static side of Prefs that game code uses: the current world's store.

#include <utility>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {

// These calls look up the current world each time, so they follow a change of world.
int Prefs::GetInt(std::string_view key, int def) { return World::current().prefs().getInt(key, def); }
void Prefs::SetInt(std::string_view key, int value) { World::current().prefs().setInt(key, value); }
float Prefs::GetFloat(std::string_view key, float def) { return World::current().prefs().getFloat(key, def); }
void Prefs::SetFloat(std::string_view key, float value) { World::current().prefs().setFloat(key, value); }
std::string Prefs::GetString(std::string_view key, std::string def) {
  return World::current().prefs().getString(key, std::move(def));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  World::current().prefs().setString(key, value);
}
bool Prefs::HasKey(std::string_view key) { return World::current().prefs().hasKey(key); }
void Prefs::DeleteKey(std::string_view key) { World::current().prefs().deleteKey(key); }
void Prefs::DeleteAll() { World::current().prefs().deleteAll(); }
namespace {

// Shared by all worlds: `depth` counts the open groups and `flushDue` remembers a Save() made
// inside one.
struct GroupState {
  int depth = 0;
  bool flushDue = false;
};

GroupState& group() {
  static GroupState g;
  return g;
}

}  // namespace

// Inside a group, true means only that the flush was postponed; nothing has been written yet.
bool Prefs::Save() {
  if (group().depth > 0) {
    group().flushDue = true;
    return true;
  }
  return World::current().prefs().flush();
}

Prefs::FlushGroup::FlushGroup() { ++group().depth; }

// Only the outermost group flushes, and only if Save() was called. With two nested groups the
// inner one takes depth from 2 to 1 and returns. The flush goes to the world current at that
// moment, and its result is dropped.
Prefs::FlushGroup::~FlushGroup() {
  GroupState& g = group();
  if (--g.depth > 0 || !g.flushDue) return;
  g.flushDue = false;
  World::current().prefs().flush();
}

bool Prefs::flushGroupOpen() { return group().depth > 0; }

}  // namespace engine
