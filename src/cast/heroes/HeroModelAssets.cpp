#include "cast/heroes/HeroModelAssets.h"

#include <array>
#include <string>

#include "cast/CastModelFiles.h"
#include "cast/effects/EffectAssets.h"
#include "cast/heroes/HeroProjectiles.h"
#include "engine/core/Math.h"

namespace {

using engine::Color;

// The cast in the order of the hero table.
constexpr std::array<HeroModelAssets::Entry, 8> kRoster = {{
    {"h1", true, false},
    {"h2", true, false},
    {"h4", true, false},
    {"h3", false, true},
    {"h6", true, false},
    {"h5", true, false},
    {"h7", false, true},
    {"h8", true, false},
}};

HeroProjectiles::ArrowStyle arrowOf(std::string_view id) {
  HeroProjectiles::ArrowStyle s;
  if (id == "h2") {
    s.shaft = Color::hex(0x212121);
    s.tip = Color::hex(0x9E9E9E);
    s.fletching = Color::hex(0x9575CD);
  } else if (id == "h4" || id == "h5") {
    // Crossbow bolts: short, thick and iron-tipped.
    s.length = 1.8f;
    s.thickness = 0.2f;
    s.shaft = id == "h4" ? Color::hex(0x6D4C41) : Color::hex(0x455A64);
    s.tip = Color::hex(0x78909C);
    s.fletching = id == "h4" ? Color::hex(0xB3261E) : Color::hex(0x1E88E5);
  } else if (id == "h6") {
    s.fletching = Color::hex(0xFF9800);
  } else if (id == "h8") {
    s.shaft = Color::hex(0xFFC83D);
    s.tip = Color::hex(0xFFF8E1);
    s.fletching = Color::hex(0xFFFFFF);
  }
  return s;
}

HeroProjectiles::MagicStyle magicOf(std::string_view id) {
  HeroProjectiles::MagicStyle s;
  if (id == "h7") {
    s.core = Color::hex(0xFFF3FF);
    s.glow = Color::hex(0xD500F9);
    s.spark = Color::hex(0xFFD54F);
  }
  return s;
}

}  // namespace

std::span<const HeroModelAssets::Entry> HeroModelAssets::roster() { return kRoster; }

const HeroModelAssets::Entry* HeroModelAssets::find(std::string_view id) {
  for (const Entry& e : kRoster)
    if (e.id == id) return &e;
  return nullptr;
}

void HeroModelAssets::registerWith(engine::Resources& resources) {
  EffectAssets::registerWith(resources);
  for (const Entry& e : kRoster) {
    if (e.magic)
      HeroProjectiles::registerMagic(resources, std::string(e.id), magicOf(e.id));
    else
      HeroProjectiles::registerArrow(resources, std::string(e.id), arrowOf(e.id));
  }
  CastModelFiles::use(resources);
}
