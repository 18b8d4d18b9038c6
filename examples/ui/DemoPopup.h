#pragma once
// The ui-demo's pause window: it opens over everything with a backdrop that fades in (through the
// backdrop's separate fade factor) and a window that pops up, and closes the same way backwards.
// A tap on the backdrop or the close button closes it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace examples {

class DemoPopup : public engine::Component {
  ENGINE_COMPONENT(DemoPopup)
 public:
  /// The dim full-screen backdrop.
  engine::Handle<engine::UiImage> backdrop;
  /// The window that pops up.
  engine::Handle<engine::Transform> window;
  /// The backdrop's fade factor when fully open.
  float dim = 0.92f;

  /// Opens the window (again, if it is closing).
  void open();
  /// Closes it; the object is switched off at the end.
  void close();
  /// True from open() until close() begins.
  bool isOpen() const { return open_; }

 protected:
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  bool open_ = false;
};

}  // namespace examples
