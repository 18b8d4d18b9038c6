/*
 * Compares board points within a tolerance per axis, and keeps a copied board's ground reference
 * inside the copy.
 */
#include "stage/StageMap.h"

#include <cmath>

bool StageMap::isSamePoint(float a, float b) { return std::fabs(a - b) < 0.5f; }

bool StageMap::isSamePoint(engine::Vec3 p, engine::Vec3 q) {
  return std::fabs(p.x - q.x) < 0.5f && std::fabs(p.z - q.z) < 0.5f && std::fabs(p.y - q.y) < 0.3f;
}

void StageMap::remapReferences(const engine::ReferenceMap& map) { map.remap(groundBlockContainer); }
