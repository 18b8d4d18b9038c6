#pragma once
// The shop page's layout: the scroll list with the chest section (the golden and the legendary
// chest side by side) and the diamond, gold and hint sections, each a heading and a column of rows.

#include "engine/core/Transform.h"

class PageViewShop;

/// Builder of the shop page; static only.
class ShopLayout {
 public:
  ShopLayout() = delete;

  /// Height of a pack row.
  static constexpr float ROW_HEIGHT = 170;
  /// Height of a section heading.
  static constexpr float HEADING_HEIGHT = 110;

  /// Builds the shop in `page` and returns its page view.
  static PageViewShop& build(engine::Transform& page);
};
