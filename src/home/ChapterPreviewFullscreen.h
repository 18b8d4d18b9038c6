#pragma once
// The root of a chapter's full-screen preview: the button that covers the picture.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

/// A chapter preview's root.
class ChapterPreviewFullscreen : public engine::Component {
  ENGINE_COMPONENT(ChapterPreviewFullscreen)
 public:
  ChapterPreviewFullscreen() = default;
  /// Copies the reference.
  ChapterPreviewFullscreen(const ChapterPreviewFullscreen& other)
      : engine::Component(other), button(other.button) {}

  /// The button over the picture.
  engine::Handle<engine::Button> button;

 protected:
  void remapReferences(const engine::ReferenceMap& map) override { map.remap(button); }
};
