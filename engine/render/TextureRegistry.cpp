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

TextureId TextureRegistry::createRenderTarget() {
  State& s = state();
  TextureId id = s.next++;
  TextureEntry e;
  e.renderTarget = true;
  s.entries[id] = std::move(e);
  ++s.generation;
  return id;
}

bool TextureRegistry::isRenderTarget(TextureId id) {
  const TextureEntry* e = find(id);
  return e && e->renderTarget;
}

bool TextureRegistry::update(TextureId id, Image image) {
  State& s = state();
  auto it = s.entries.find(id);
  // A render texture's pixels live on the graphics card only.
  if (it == s.entries.end() || it->second.renderTarget) return false;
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
