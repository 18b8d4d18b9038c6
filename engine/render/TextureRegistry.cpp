/*
 * Holds pictures and render-texture ids in one shared map. Creating, updating or releasing an
 * entry raises the common generation, and update() also raises that entry's version. A picture
 * with a remake can lose its pixels in uploaded() and get them back from pixels(); neither step
 * touches the counters, because the picture itself stays the same.
 */
#include "engine/render/TextureRegistry.h"

namespace engine {

TextureRegistry::State& TextureRegistry::state() {
  static State s;
  return s;
}

TextureId TextureRegistry::create(Image image) {
  State& s = state();
  // The counter starts at 1 and release() does not turn it back, which keeps 0 free to mean no
  // texture.
  TextureId id = s.next++;
  TextureEntry e;
  e.image = std::move(image);
  s.entries[id] = std::move(e);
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
  // New pixels are not what the remake draws.
  it->second.remake = nullptr;
  // Were this left set, pixels() would call the remake just cleared and replace the new image.
  it->second.dropped = false;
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

bool TextureRegistry::setRemake(TextureId id, std::function<Image()> remake) {
  State& s = state();
  auto it = s.entries.find(id);
  if (it == s.entries.end() || it->second.renderTarget) return false;
  it->second.remake = std::move(remake);
  return true;
}

void TextureRegistry::uploaded(TextureId id) {
  State& s = state();
  auto it = s.entries.find(id);
  if (it == s.entries.end()) return;
  TextureEntry& e = it->second;
  // Without a remake these pixels could not be recovered, so they stay. Render textures also stop
  // here, since they have neither a remake nor an image.
  if (!e.remake || e.dropped || e.image.empty()) return;
  e.image = Image{};
  e.dropped = true;
}

const Image* TextureRegistry::pixels(TextureId id) {
  State& s = state();
  auto it = s.entries.find(id);
  if (it == s.entries.end()) return nullptr;
  TextureEntry& e = it->second;
  if (e.dropped) {
    e.image = e.remake();
    e.dropped = false;
    // Asked for twice: the pixels stay from now on.
    e.remake = nullptr;
  }
  return &e.image;
}

unsigned TextureRegistry::generation() { return state().generation; }

}  // namespace engine
