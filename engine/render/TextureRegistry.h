#pragma once
// Pictures the renderer can draw, by id. Pictures live on the CPU side here; the GL back end uploads
// a texture when it first sees its id and again whenever its version changes. Ids with the top bit
// set name glyph atlas pages of the text engine instead (see glyphPageTexture()).
//
// A large picture that can be drawn again (an atlas painted in code) need not stay here once the
// graphics card has it: with a way to remake it (setRemake()), the first upload lets the pixels go,
// and they are drawn again the first time anyone asks for them after that (another window's upload,
// say), to be kept from then on.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// A registered picture; it is sampled with linear filtering and clamped at its edges.
struct TextureEntry {
  Image image;                    // empty once dropped after an upload (see pixels())
  unsigned version = 1;           // changes with every update
  bool renderTarget = false;      // drawn by a camera on the graphics card; `image` stays empty
  std::function<Image()> remake;  // draws `image` again; set: it may be dropped after an upload
  bool dropped = false;           // `image` was let go after an upload
};

/// The id that draws page `page` of the text engine's glyph atlas.
constexpr TextureId glyphPageTexture(int page) { return 0x80000000u | static_cast<TextureId>(page); }
/// True for ids made by glyphPageTexture().
constexpr bool isGlyphPageTexture(TextureId id) { return (id & 0x80000000u) != 0; }
/// The page number of a glyph page id.
constexpr int glyphPageOf(TextureId id) { return static_cast<int>(id & 0x7fffffffu); }

class TextureRegistry {
 public:
  /// Registers a picture and returns its id (never 0).
  static TextureId create(Image image);
  /// Reserves an id for a render texture: a picture a camera draws into on the graphics card (its
  /// size follows the camera's target size), which interface images can show like any other.
  static TextureId createRenderTarget();
  /// True when `id` names a live render texture.
  static bool isRenderTarget(TextureId id);
  /// Replaces the picture of an existing id; false when the id is unknown.
  static bool update(TextureId id, Image image);
  /// Forgets a picture; the id draws white afterwards.
  static void release(TextureId id);
  /// The entry for an id, or nullptr (id 0, glyph pages and unknown ids). Its `image` is empty
  /// while dropped; pixels() gives it back.
  static const TextureEntry* find(TextureId id);
  /// Lets the pixels of `id` go once a back end has uploaded them; `remake` must draw exactly the
  /// same picture again. False when the id is unknown or a render texture.
  static bool setRemake(TextureId id, std::function<Image()> remake);
  /// A back end tells that it holds the current pixels of `id` itself: they are dropped if they may
  /// be and were never remade (a process that needed them twice keeps them).
  static void uploaded(TextureId id);
  /// The pixels of `id`, remade first when they were dropped; nullptr for an id with no entry.
  static const Image* pixels(TextureId id);
  /// Changes whenever any texture is created, updated or released.
  static unsigned generation();

 private:
  struct State {
    std::unordered_map<TextureId, TextureEntry> entries;
    TextureId next = 1;
    unsigned generation = 1;
  };
  static State& state();
};

}  // namespace engine
