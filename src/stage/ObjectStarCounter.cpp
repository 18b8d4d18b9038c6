/*
 * Lays out a row of reusable star icons and swaps it for a count text when the number is large.
 * Setting a count drops the icons that no longer exist, hides the rest, creates what is lacking,
 * then places and activates as many as needed before the form is chosen.
 */
#include "stage/ObjectStarCounter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/assets/ResourceLoader.h"

// `listStars` starts empty, so the copy never moves or hides the icons of its source.
ObjectStarCounter::ObjectStarCounter(const ObjectStarCounter& other)
    : engine::Component(other),
      starContainer(other.starContainer),
      compactRow(other.compactRow),
      compactCount(other.compactCount) {}

void ObjectStarCounter::remapReferences(const engine::ReferenceMap& map) {
  map.remap(starContainer);
  map.remap(compactRow);
  map.remap(compactCount);
}

std::string ObjectStarCounter::compactText(std::int32_t numStars) {
  return "\u00d7" + std::to_string(numStars);
}

bool ObjectStarCounter::isCompact() const { return compactRow && compactRow->activeSelf(); }

void ObjectStarCounter::showForm(std::int32_t numStars) {
  engine::GameObject* compact = compactRow.get();
  // The container may be the row itself (a template without one): then there is no form to swap.
  if (!compact || !starContainer || starContainer.get() == &transform()) return;
  const bool useCompact = numStars >= COMPACT_FROM;
  if (useCompact)
    if (engine::WorldText* count = compactCount.get()) count->text = compactText(numStars);
  if (compact->activeSelf() != useCompact) compact->setActive(useCompact);
  engine::GameObject& icons = starContainer->gameObject();
  // The container must be active exactly when the compact row is not, so equal flags mean it has
  // to flip.
  if (icons.activeSelf() == useCompact) icons.setActive(!useCompact);
}

void ObjectStarCounter::setStars(std::int32_t numStars) {
  // An icon destroyed from outside (with its container, say) can no longer be reused.
  std::erase_if(listStars, [](const engine::Handle<engine::Transform>& icon) { return !icon; });
  // Hiding all icons first lets a lower count leave none behind; the layout loop reactivates the
  // ones it needs.
  for (auto& icon : listStars) icon->gameObject().setActive(false);

  engine::Transform* container = starContainer ? starContainer.get() : &transform();
  engine::World* w = world();
  const engine::GameObject* prefab = ResourceLoader::getPrefabObjectStar();
  while (w && prefab && static_cast<std::int32_t>(listStars.size()) < numStars) {
    engine::GameObject& icon = w->instantiate(*prefab, container);
    icon.transform().setLocalRotation(engine::Quat::identity());
    listStars.emplace_back(&icon.transform());
  }

  // Without a world or prefab fewer icons may exist than were asked for, so the loop is capped; a
  // negative count runs it zero times.
  const std::int32_t shown = std::min(numStars, static_cast<std::int32_t>(listStars.size()));
  const float n = static_cast<float>(numStars);
  for (std::int32_t i = 0; i < shown; ++i) {
    engine::Transform& icon = *listStars[static_cast<std::size_t>(i)];
    icon.gameObject().setActive(true);
    // The first icon sits half the row's width left of centre: for 3 stars the offsets are -1.4, 0
    // and 1.4, for 2 they are -0.7 and 0.7.
    icon.setLocalPosition(engine::Vec3::left() * (n * 0.5f - 0.5f) * STAR_GAP +
                          engine::Vec3::right() * static_cast<float>(i) * STAR_GAP);
  }
  showForm(numStars);
}

std::int32_t ObjectStarCounter::visibleStars() const {
  // `activeSelf` ignores the parent's state, so icons under a container hidden by the compact form
  // still count.
  return static_cast<std::int32_t>(std::count_if(listStars.begin(), listStars.end(), [](const auto& icon) {
    return icon && icon->gameObject().activeSelf();
  }));
}

void ObjectStarCounter::showCollectStarFx() {
  PrefabHolder* holder = PrefabHolder::instance.get();
  engine::World* w = world();
  if (!holder || !holder->prefabFxOnCollectStar || !w) return;
  const engine::Transform& at = starContainer ? *starContainer : transform();
  engine::GameObject& fx =
      w->instantiate(*holder->prefabFxOnCollectStar, at.position(), engine::Quat::identity());
  for (engine::ParticleSystem* ps : fx.getComponentsInChildren<engine::ParticleSystem>()) ps->play();
}
