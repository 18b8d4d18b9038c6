/*
 * Derives the hero roster from HeroTable and registers each hero's projectile under the same id,
 * so a new table row reaches both.
 */
#include "cast/heroes/HeroModelAssets.h"

#include <string>
#include <variant>
#include <vector>

#include "cast/CastModelFiles.h"
#include "cast/effects/EffectAssets.h"
#include "cast/heroes/HeroProjectiles.h"
#include "progress/HeroTable.h"

namespace {

const std::vector<HeroModelAssets::Entry>& entries() {
  // Built on the first call and never changed afterwards, so spans from roster() and pointers from
  // find() stay valid.
  static const std::vector<HeroModelAssets::Entry> cast = [] {
    std::vector<HeroModelAssets::Entry> out;
    for (const HeroRow& row : HeroTable::rows()) out.push_back({row.info.id, row.bowIdle, row.shootsMagic()});
    return out;
  }();
  return cast;
}

}  // namespace

std::span<const HeroModelAssets::Entry> HeroModelAssets::roster() { return entries(); }

const HeroModelAssets::Entry* HeroModelAssets::find(std::string_view id) {
  for (const Entry& e : entries())
    if (e.id == id) return &e;
  return nullptr;
}

void HeroModelAssets::registerWith(engine::Resources& resources) {
  EffectAssets::registerWith(resources);
  for (const HeroRow& row : HeroTable::rows()) {
    // Once the magic look is ruled out, std::get throws std::bad_variant_access unless the row
    // holds a HeroArrowLook.
    if (const auto* magic = std::get_if<HeroMagicLook>(&row.projectile))
      HeroProjectiles::registerMagic(resources, row.info.id, *magic);
    else
      HeroProjectiles::registerArrow(resources, row.info.id, std::get<HeroArrowLook>(row.projectile));
  }
  CastModelFiles::use(resources);
}
