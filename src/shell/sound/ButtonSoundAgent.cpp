#include "shell/sound/ButtonSoundAgent.h"

#include "engine/core/GameObject.h"
#include "shell/sound/SoundManager.h"

void ButtonSoundAgent::play() {
  if (SoundManager* sound = SoundManager::instance) sound->playButtonClick();
}

void ButtonSoundAgent::onEnable() {
  engine::Button* button = gameObject().getComponent<engine::Button>();
  if (!button) return;
  button_.reset(button);
  // The listener checks the agent: a copied button carries it along to an object without this agent.
  engine::Handle<ButtonSoundAgent> self(this);
  listener_ = button->onClick.addListener([self] {
    if (ButtonSoundAgent* agent = self.get(); agent && agent->isActiveAndEnabled()) agent->play();
  });
}

void ButtonSoundAgent::onDisable() {
  if (engine::Button* button = button_.get()) button->onClick.removeListener(listener_);
  button_.reset();
  listener_ = 0;
}
