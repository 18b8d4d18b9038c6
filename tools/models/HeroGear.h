#pragma once
// The weapons and gear of the heroes, built from primitives in the hand frame of HeroRig: a grip
// runs along the hand's +z; the hand's -y points ahead while the arm is held ahead. Each builder
// returns the object that is shown and hidden with its weapon.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

/// Builds hero gear; static only.
class HeroGear {
 public:
  HeroGear() = delete;

  /// The colours of a blade weapon.
  struct BladeColors {
    /// The blade (or head) of the weapon.
    engine::Color blade = engine::Color::hex(0xD5DEE6);
    /// The guard, pommel and fittings.
    engine::Color guard = engine::Color::hex(0xFFC107);
    /// The wrapped grip.
    engine::Color grip = engine::Color::hex(0x6D4C41);
  };
  /// A held bow (or crossbow, or staff) and the point where its projectile rests.
  struct Launcher {
    /// The object shown and hidden with the weapon.
    engine::GameObject* weapon = nullptr;
    /// Where a new projectile rests until it is launched.
    engine::GameObject* arrowHolder = nullptr;
  };

  /// Name of the bow string below a bow, animated while the bow is drawn.
  static constexpr const char* STRING = "String";

  /// A straight sword of `length` whose blade points along the hand's +z.
  static engine::GameObject& sword(engine::GameObject& hand, std::string name, float length,
                                   const BladeColors& colors);
  /// A short blade held point down from the fist (along the hand's -y), for stabbing ahead.
  static engine::GameObject& dagger(engine::GameObject& hand, std::string name, const BladeColors& colors);
  /// A long thin blade along the hand's -y with a round cup guard.
  static engine::GameObject& rapier(engine::GameObject& hand, std::string name, const BladeColors& colors);
  /// A broad square cleaver whose blade hangs below its handle.
  static engine::GameObject& cleaver(engine::GameObject& hand, std::string name, const BladeColors& colors);
  /// A spear five units long, held near its back end, point along the hand's +z.
  static engine::GameObject& spear(engine::GameObject& hand, std::string name, engine::Color shaft,
                                   engine::Color point, engine::Color tassel);
  /// A recurve bow held flat across the fist, limbs to the sides, its string toward the body.
  static Launcher bow(engine::GameObject& hand, std::string name, engine::Color wood, engine::Color string,
                      engine::Color trim);
  /// A crossbow pointing along the hand's -y.
  static Launcher crossbow(engine::GameObject& hand, std::string name, engine::Color wood,
                           engine::Color metal);
  /// A staff along the hand's +z topped by a glowing crystal in a claw; the projectile rests in it.
  static Launcher staff(engine::GameObject& hand, std::string name, engine::Color wood, engine::Color crystal,
                        engine::Color claw);
  /// A shield strapped on the forearm, facing ahead while the arm hangs.
  static engine::GameObject& shield(engine::GameObject& arm, std::string name, engine::Color face,
                                    engine::Color rim, engine::Color emblem);
  /// A quiver of arrows on the back, fletchings showing over the shoulder.
  static engine::GameObject& quiver(engine::GameObject& body, std::string name, engine::Color leather,
                                    engine::Color fletching);
  /// A long robe from the waist to the ground, hiding the legs, with a band of `trim` at its hem.
  static engine::GameObject& robe(engine::GameObject& body, std::string name, engine::Color cloth,
                                  engine::Color trim, float width);
  /// A cape from the shoulders down the back.
  static engine::GameObject& cape(engine::GameObject& body, std::string name, engine::Color outside,
                                  engine::Color lining, float width);
};
