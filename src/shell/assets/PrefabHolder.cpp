/*
 * Lets the first holder to awake claim the shared instance.
 */
#include "shell/assets/PrefabHolder.h"

#include "engine/core/Persistent.h"

void PrefabHolder::awake() { engine::keepFirstInstance(*this, instance); }
