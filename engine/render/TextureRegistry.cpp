#include "engine/render/TextureRegistry.h"

namespace engine {

TextureRegistry::State& TextureRegistry::state() {
  static State s;
  return s;
}

TextureId TextureRegistry::create(Image image) {
  State& s = state();
  TextureId id = s.next++;
  s.entries[id] = TextureEntry{std::move(image), 1};
  ++s.generation;
  return id;
}

bool TextureRegistry::update(TextureId id, Image image) {
  State& s = state();
  auto it = s.entries.find(id);
  if (it == s.entries.end()) return false;
  it->second.image = std::move(image);
  ++it->second.version;
  ++s.generation;
  return true;
}

void TextureRegistry::release(TextureId id) {
  State& s = state();
  if (s.entries.erase(id) > 0) ++s.generation;
}

const TextureEntry* TextureRegistry::find(TextureId id) {
  State& s = state();
  auto it = s.entries.find(id);
  return it == s.entries.end() ? nullptr : &it->second;
}

unsigned TextureRegistry::generation() { return state().generation; }

}  // namespace engine
