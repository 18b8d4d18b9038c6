#pragma once
// The hero page: the grid of the eight heroes in the table's order and, above it, the info view of
// the hero last tapped. The model of the info view stands in a small scene of its own, seen by a
// camera that draws into an interface image of the page: it is switched on and off with the page, so
// it costs nothing while the page is hidden, slides with the pager and lies under every popup.
//
// On the desktop, Up and Down (or W and S) give the grid the keyboard focus and move it, Left and
// Right move it along a row; Up from the top row hands the focus to the info view, where Left and
// Right and the mouse wheel turn the model. Enter acts on the focused hero: select it, or say how to
// get it. While the page has the focus the arrows are its own; the back key and the number keys
// still leave it, and the focus is let go when the page is hidden.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "home/DragToRotate.h"
#include "home/HeroInfoView.h"
#include "home/ILvPageHero.h"
#include "home/MenuPageView.h"

/// The hero page; reached through `instance`.
class PageViewHero : public MenuPageView {
  ENGINE_COMPONENT(PageViewHero)
 public:
  PageViewHero() = default;
  /// Copies the references.
  PageViewHero(const PageViewHero& other);

  /// Grid columns, for moving the keyboard focus.
  static constexpr int GRID_COLUMNS = 4;
  /// Degrees a Left or Right key press turns the model while the info view has the focus.
  static constexpr float KEY_TURN_DEGREES = 20.0f;
  /// Where the keyboard focus is: none, the info view, or a grid item (0 and up).
  static constexpr int FOCUS_NONE = -2, FOCUS_INFO = -1;

  /// The live page, or nullptr.
  static inline PageViewHero* instance = nullptr;

  /// The info view.
  engine::Handle<HeroInfoView> heroInfoView;
  /// Parent of the grid items.
  engine::Handle<engine::Transform> gridLayout;
  /// The grid item template.
  engine::Handle<ILvPageHero> prefabItemHero;
  /// The model's scene (its camera, its holder): active exactly while the page is.
  engine::Handle<engine::GameObject> previewStage;
  /// The drag area over the model.
  engine::Handle<DragToRotate> dragToRotate;
  /// The keyboard focus mark.
  engine::Handle<engine::RectTransform> focusMark;
  /// The grid must be refreshed the next time the page is enabled.
  bool needToUpdateListHero = false;
  /// Where the keyboard focus is (FOCUS_NONE, FOCUS_INFO or a grid index).
  int focusedIndex = FOCUS_NONE;

  /// Shows the page and turns the model back to face the player.
  void show() override;
  /// Builds the grid; the info view shows the selected hero.
  void setupHeroGridView();
  /// Asks for a refresh of the grid (and the info view) the next time the page is enabled; the shop
  /// calls it when it opens a chest.
  void updateListHeroUI();
  /// setData() again on every grid item, in place.
  void refreshGrid();
  /// The info view shows `hero`.
  void onClickHeroItem(const HeroInfo& hero);
  /// The info view shows `hero`.
  void updateHeroInfoView(const HeroInfo& hero);
  /// The grid items, in the table's order.
  std::vector<ILvPageHero*> items() const;
  /// Moves the keyboard focus (FOCUS_NONE, FOCUS_INFO or a grid index, held inside the grid).
  void setFocus(int index);
  /// The arrows belong to the page while it has the keyboard focus.
  bool takesArrowKeys() const override { return focusedIndex != FOCUS_NONE; }

 protected:
  /// Becomes the instance.
  void awake() override;
  /// Builds the grid.
  void start() override;
  /// Switches the model's scene on, and refreshes the grid and the info view when asked to.
  void onEnable() override;
  /// Switches the model's scene off.
  void onDisable() override;
  /// The keyboard.
  void update() override;
  /// Lets go of `instance`.
  void onDestroy() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void placeFocusMark();
  bool started_ = false;
};
