#pragma once
// Builds the hero page in the home scene: the info view (the hero's name on a ribbon, its talents,
// its model in an interface image with the sword and bow buttons beside it, and the select, buy and
// get-cards buttons), the grid of heroes with its item template, the keyboard focus mark, and the
// small scene the model stands in with the camera that draws it.

#include "engine/core/Transform.h"
#include "engine/core/World.h"

class PageViewHero;

/// The hero page's builder; static only.
class HeroPageBuilder {
 public:
  HeroPageBuilder() = delete;

  /// Size of a grid item in design units.
  static constexpr float ITEM_WIDTH = 240, ITEM_HEIGHT = 330;
  /// Where the model's scene stands, far from anything else of the world.
  static constexpr float STAGE_Y = -500;

  /// Builds the page's parts under `page` (a full page of the pager) and its model scene in
  /// `world`; returns the page component.
  static PageViewHero& build(engine::World& world, engine::Transform& page);

 private:
  static engine::GameObject& itemTemplate(engine::Transform& parent);
};
