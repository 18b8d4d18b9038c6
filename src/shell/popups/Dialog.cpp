/*
 * Fills a dialog's labels and routes its button clicks to the actions held in a DialogListener.
 * The listener is shared rather than copied, so actions set on it after setText are still found at
 * click time. A click runs its action and then starts the popup's close. References that are not
 * set are skipped, which lets one class serve both the one- and two-button layouts.
 */
#include "shell/popups/Dialog.h"

#include <utility>

#include "engine/core/GameObject.h"

Dialog::Dialog(const Dialog& other)
    : Popup(other),
      textTitle(other.textTitle),
      textContent(other.textContent),
      textButtonLeft(other.textButtonLeft),
      textButtonRight(other.textButtonRight),
      buttonLeft(other.buttonLeft),
      buttonRight(other.buttonRight) {}

void Dialog::awake() {
  // The click handlers hold a handle instead of a bare pointer, so each click can check that the
  // dialog still exists.
  engine::Handle<Dialog> self(this);
  if (engine::Button* b = buttonLeft.get())
    b->onClick.addListener([self] {
      if (Dialog* d = self.get()) d->onClickButtonLeft();
    });
  if (engine::Button* b = buttonRight.get())
    b->onClick.addListener([self] {
      if (Dialog* d = self.get()) d->onClickButtonRight();
    });
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& button,
                     std::shared_ptr<DialogListener> dialogListener) {
  if (engine::Label* l = textContent.get()) l->setText(content);
  if (engine::Label* l = textButtonLeft.get()) l->setText(button);
  listener = std::move(dialogListener);
  if (engine::Label* l = textTitle.get()) {
    // A title given later shows the label again.
    l->gameObject().setActive(!title.empty());
    l->setText(title);
  }
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& buttonLeftText,
                     const std::string& buttonRightText, std::shared_ptr<DialogListener> dialogListener) {
  setText(title, content, buttonLeftText, std::move(dialogListener));
  if (engine::Label* l = textButtonRight.get()) l->setText(buttonRightText);
}

void Dialog::onClickButtonLeft() {
  // Clicks during the closing delay are ignored; otherwise the other button's action could run as
  // well.
  if (isClosing()) return;
  if (listener)
    if (auto action = std::exchange(listener->button1Action, nullptr)) action();
  Close();
}

void Dialog::onClickButtonRight() {
  if (isClosing()) return;
  // The action is taken out before it runs, so an action it sets anew for this button is not wiped
  // afterwards.
  if (listener)
    if (auto action = std::exchange(listener->button2Action, nullptr)) action();
  Close();
}

void Dialog::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textTitle);
  map.remap(textContent);
  map.remap(textButtonLeft);
  map.remap(textButtonRight);
  map.remap(buttonLeft);
  map.remap(buttonRight);
}
