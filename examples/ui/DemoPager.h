#pragma once
// The ui-demo's page snapping: a horizontal scroll view that always comes to rest on a whole page.
// A slow drag settles on the nearest page, a flick moves one page on, and the view glides there.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace examples {

class DemoPager : public engine::Component {
  ENGINE_COMPONENT(DemoPager)
 public:
  /// The pager's scroll view.
  engine::Handle<engine::ScrollView> view;
  /// Number of pages.
  int pages = 3;
  /// Content units per second past which a release counts as a flick.
  float flickSpeed = 600;
  /// Runs when the page being shown (or glided to) changes.
  engine::UiEvent<int> onPageChanged;

  /// Glides to a page (or jumps, when not animated).
  void goTo(int page, bool animated = true);
  /// The page shown or being glided to.
  int page() const { return page_; }

 protected:
  void update() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void choose(int page);

  int page_ = 0;
  bool wasDragging_ = false;
  bool gliding_ = false;
};

}  // namespace examples
