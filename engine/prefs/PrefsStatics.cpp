// The static side of Prefs that game code uses: the current world's store.

#include <utility>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {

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
bool Prefs::Save() { return World::current().prefs().flush(); }

}  // namespace engine
