#pragma once
// The start-up object of the loader scene. The first copy stays for the whole process and reads the
// stored game state once: the hero registry, chapter progress, the wallets (gold, diamonds, hints,
// chest keys) and the volumes; later copies destroy themselves and change nothing.

#include "engine/core/Component.h"

/// The persistent start-up object; reached through `instance`.
class InitScript : public engine::Component {
  ENGINE_COMPONENT(InitScript)
 public:
  /// Frames per second the game aims for.
  static constexpr int TARGET_FRAME_RATE = 60;

  /// The live instance, or nullptr.
  static inline InitScript* instance = nullptr;

  /// Sets the frame rate and reads the stored state, the first time in this process only; true
  /// when this call did it.
  static bool initialiseGame();
  /// Reads every stored value again in the start-up order (a restart of the game in tests).
  static void readStoredState();
  /// True once initialiseGame() has run in this process.
  static bool initialised() { return initialised_; }

 protected:
  /// Becomes the instance and survives scene changes, or destroys itself when one lives; the first
  /// instance runs initialiseGame().
  void awake() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;

 private:
  static inline bool initialised_ = false;
};
