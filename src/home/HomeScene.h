#pragma once
// The home scene "Home": the four pages in their pager (heroes, world, shop, settings), the wallet
// counters along the top and the page bar along the bottom, with the global canvas and the sound
// service.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

class MainUIPanel;
class MenuPageView;

/// Builders of the home scene; static only.
class HomeScene {
 public:
  HomeScene() = delete;

  /// The scene's name.
  static constexpr std::string_view NAME = "Home";
  /// Drawing order of the home canvas.
  static constexpr int SORTING_ORDER = 10;

  /// How the scene starts.
  struct Config {
    /// Creates the sound service and plays the home music (headless tests may leave it out).
    bool withSound = true;
  };

  /// Registers the home scene and its templates with `world`. Call once per world.
  static void install(engine::World& world, Config config);
  /// install() with the default configuration.
  static void install(engine::World& world);
  /// Builds the scene's objects in `world` now.
  static void build(engine::World& world, const Config& config);

 private:
  static MenuPageView& buildWorldPage(engine::Transform& page);
  static MenuPageView& buildSettingsPage(engine::Transform& page);
  static MenuPageView& buildPlainPage(engine::Transform& page, const char* heading, const char* note);
  static void buildPageBar(engine::Transform& root, MainUIPanel& panel);
  static void buildCounters(engine::Transform& root, MainUIPanel& panel);
};
