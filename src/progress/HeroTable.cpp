/*
 * Builds the list of heroes, in which a row joins a hero's record, a flag, its motion and the look
 * of its projectile. The list is made at the first call of rows and kept for the rest of the run,
 * and find searches it by id. HeroHelper copies the records in the same order, so the numbers here
 * also settle unlock prices and chest weights.
 */
#include "progress/HeroTable.h"

namespace {

using engine::Color;

// The blow and release times are the frames where each animation shows the hit: quick for the
// Assassin and the Prince, heavy for the Butcher and the Armored Soldier, a long wind-up for the
// casters' bolts.
std::vector<HeroRow> build() {
  std::vector<HeroRow> rows;
  // This row has to stay first: HeroHelper falls back to the front record when the store names no
  // known hero, and a Free hero can be played without cards or diamonds.
  rows.push_back({HeroInfo("h1", "Swordman", HeroPricingStyle::Free, 0, 0, {HeroTalent::gold(10)}), true,
                  HeroTable::H1_MOTION, HeroArrowLook{}});
  // Price 10 and weight 100 make this the cheapest card hero and the likeliest drop. While all six
  // card heroes are locked, the golden chest's weights add up to 325, of which this one holds 100.
  // Once unlocked it weighs 10 there.
  rows.push_back(
      {HeroInfo("h2", "Assassin", HeroPricingStyle::Card, 10, 100, {HeroTalent::gold(15)}),
       true,
       {.swing = SwingStyle::DualStab,
        .shot = ShotStyle::Bow,
        .fall = FallStyle::Forward,
        .swordHit = 0.22f,
        .bowRelease = 0.3f,
        .dieDuration = 0.9f,
        .stoop = 10},
       HeroArrowLook{
           .shaft = Color::hex(0x212121), .tip = Color::hex(0x9E9E9E), .fletching = Color::hex(0x9575CD)}});
  // Crossbow bolts: short, thick and iron-tipped.
  rows.push_back({HeroInfo("h4", "Butcher", HeroPricingStyle::Card, 20, 65,
                           {HeroTalent::gold(10), HeroTalent::duration(10)}),
                  true,
                  {.swing = SwingStyle::Cleave,
                   .shot = ShotStyle::Crossbow,
                   .fall = FallStyle::Back,
                   .swordHit = 0.45f,
                   .bowRelease = 0.5f,
                   .dieDuration = 1.2f},
                  HeroArrowLook{.shaft = Color::hex(0x6D4C41),
                                .tip = Color::hex(0x78909C),
                                .fletching = Color::hex(0xB3261E),
                                .length = 1.8f,
                                .thickness = 0.2f}});
  // The empty braces keep the default magic colours. The flag is false in this row and in h7, the
  // two that use Cast and a magic look.
  rows.push_back({HeroInfo("h3", "Witcher", HeroPricingStyle::Card, 30, 60,
                           {HeroTalent::gold(20), HeroTalent::duration(10)}),
                  false,
                  {.swing = SwingStyle::Chop,
                   .shot = ShotStyle::Cast,
                   .fall = FallStyle::Kneel,
                   .swordHit = 0.32f,
                   .bowRelease = 0.45f,
                   .dieDuration = 1.1f,
                   .stoop = 4},
                  HeroMagicLook{}});
  // Only the feathers are set, so shaft, point, length 2.6 and thickness 0.12 keep the defaults of
  // HeroArrowLook. Motion fields left out, such as breath and stoop, fall back to HeroMotion in
  // the same way.
  rows.push_back({HeroInfo("h6", "Spearman", HeroPricingStyle::Card, 40, 50,
                           {HeroTalent::gold(20), HeroTalent::duration(15)}),
                  true,
                  {.swing = SwingStyle::Thrust,
                   .shot = ShotStyle::Bow,
                   .fall = FallStyle::Forward,
                   .swordHit = 0.34f,
                   .bowRelease = 0.38f,
                   .dieDuration = 1.0f},
                  HeroArrowLook{.fletching = Color::hex(0xFF9800)}});
  // The bolt has the same length and thickness as the one in row h4; the two differ in the colours
  // of shaft and feathers.
  rows.push_back({HeroInfo("h5", "Armored Soldier", HeroPricingStyle::Card, 50, 30,
                           {HeroTalent::gold(30), HeroTalent::duration(15)}),
                  true,
                  {.swing = SwingStyle::ShieldChop,
                   .shot = ShotStyle::Crossbow,
                   .fall = FallStyle::Back,
                   .swordHit = 0.4f,
                   .bowRelease = 0.5f,
                   .dieDuration = 1.2f},
                  HeroArrowLook{.shaft = Color::hex(0x455A64),
                                .tip = Color::hex(0x78909C),
                                .fletching = Color::hex(0x1E88E5),
                                .length = 1.8f,
                                .thickness = 0.2f}});
  // The price is in diamonds here, not cards. The drop weight of 0 is not used by chests, since
  // getListHeroUnlockedByCard leaves out heroes of this style.
  rows.push_back(
      {HeroInfo("h7", "Royal Witcher", HeroPricingStyle::Diamond, 1000, 0,
                {HeroTalent::gold(50), HeroTalent::duration(30)}),
       false,
       {.swing = SwingStyle::Chop,
        .shot = ShotStyle::Cast,
        .fall = FallStyle::Kneel,
        .swordHit = 0.35f,
        .bowRelease = 0.5f,
        .dieDuration = 1.2f,
        .stoop = 6},
       HeroMagicLook{
           .core = Color::hex(0xFFF3FF), .glow = Color::hex(0xD500F9), .spark = Color::hex(0xFFD54F)}});
  // The highest card price, 80, goes with the lowest weight, 20, which the golden chest cuts to 2
  // once the hero is unlocked.
  rows.push_back(
      {HeroInfo("h8", "Prince", HeroPricingStyle::Card, 80, 20,
                {HeroTalent::gold(50), HeroTalent::duration(20)}),
       true,
       {.swing = SwingStyle::Lunge,
        .shot = ShotStyle::Bow,
        .fall = FallStyle::Kneel,
        .swordHit = 0.28f,
        .bowRelease = 0.36f,
        .dieDuration = 1.0f},
       HeroArrowLook{
           .shaft = Color::hex(0xFFC83D), .tip = Color::hex(0xFFF8E1), .fletching = Color::hex(0xFFFFFF)}});
  return rows;
}

}  // namespace

const std::vector<HeroRow>& HeroTable::rows() {
  // Built once and const from then on, so references from rows and pointers from find stay valid
  // while the program runs.
  static const std::vector<HeroRow> table = build();
  return table;
}

// Compares ids exactly and returns nullptr for an unknown one, so callers must check the result
// before using it.
const HeroRow* HeroTable::find(std::string_view id) {
  for (const HeroRow& row : rows())
    if (row.info.id == id) return &row;
  return nullptr;
}
