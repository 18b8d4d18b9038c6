/*
 * Gives a stage object a row of stars that floats at its position plus `starOffset`. The row is a
 * separate world object, not a child: setStars makes it on first use, update moves it along, and
 * onDestroy must remove it because it would otherwise outlive its owner.
 */
#include "stage/StaredObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/util/RUtils.h"
#include "stage/ObjectStarCounter.h"

// Leaves `starCounter` unset in the copy, which then makes its own row. Sharing one would let
// either object move, hide or destroy the other's stars.
StaredObject::StaredObject(const StaredObject& other)
    : engine::Component(other), starOffset(other.starOffset) {}

engine::Vec3 StaredObject::starPosition() const { return transform().position() + starOffset; }

void StaredObject::setStars(std::int32_t numStars) {
  if (!starCounter) {
    const engine::GameObject* prefab = ResourceLoader::getPrefabObjectStarCounter();
    engine::World* w = world();
    if (!prefab || !w) {
      engine::logLine("StaredObject: no star row template; " + gameObject().name() + " shows no stars");
      return;
    }
    engine::GameObject& row = w->instantiate(*prefab, starPosition(), engine::Quat::identity());
    row.setName(Corvel::RUtils::FormatString("{0} StarCounter", gameObject().name()));
    starCounter.reset(row.getComponent<ObjectStarCounter>());
    if (!starCounter) {
      engine::logLine("StaredObject: the star row template has no ObjectStarCounter");
      // Removes the unusable row, since no handle refers to it.
      w->destroy(row);
      return;
    }
  }
  starCounter->setStars(numStars);
}

void StaredObject::showCollectStarFx() {
  if (starCounter) starCounter->showCollectStarFx();
}

void StaredObject::hideStar() {
  if (starCounter) starCounter->gameObject().setActive(false);
}

void StaredObject::update() {
  if (starCounter) starCounter->transform().setPosition(starPosition());
}

void StaredObject::onDisable() { hideStar(); }

void StaredObject::onDestroy() {
  if (starCounter) engine::destroy(starCounter->gameObject());
}
