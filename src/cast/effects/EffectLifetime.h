#pragma once
// Removes an effect's object once it has played: the effect templates of the cast carry one on their
// root, so the code that spawns an effect never has to destroy it.

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

/// Destroys its object `lifetime` seconds of game time after the object first starts.
class EffectLifetime : public engine::Component {
  ENGINE_COMPONENT(EffectLifetime)
 public:
  EffectLifetime() = default;
  /// Copies the lifetime; the copy starts its own count.
  EffectLifetime(const EffectLifetime& other) = default;

  /// Seconds from the effect's start to its removal.
  float lifetime = 1.0f;

 protected:
  /// Starts the count.
  void start() override;

 private:
  engine::Sequence removeLater();
};
