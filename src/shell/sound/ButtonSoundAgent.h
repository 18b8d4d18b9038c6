#pragma once
// Plays the button click. Put it on an object with a button: while enabled it plays the click on
// every press of that button; play() can also be bound to any other interface event.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

/// The click sound of a button.
class ButtonSoundAgent : public engine::Component {
  ENGINE_COMPONENT(ButtonSoundAgent)
 public:
  ButtonSoundAgent() = default;
  /// A copy is bound to no button until it is enabled.
  ButtonSoundAgent(const ButtonSoundAgent& other) : engine::Component(other) {}

  /// Plays the sound service's button click; nothing when there is no service.
  void play();

 protected:
  /// Listens to the clicks of the button on the same object, if there is one.
  void onEnable() override;
  /// Stops listening.
  void onDisable() override;

 private:
  engine::Handle<engine::Button> button_;
  int listener_ = 0;
};
