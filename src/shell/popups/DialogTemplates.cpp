/*
 * Builds the one- and two-button dialog objects in code and registers a builder for each under its
 * popup path. Both go through one build function, which starts from the common popup frame, adds a
 * Dialog and stores handles to the new labels and buttons in it. The texts given here are
 * placeholders that Dialog::setText replaces.
 */
#include "shell/popups/DialogTemplates.h"

#include <string>

#include "shell/assets/ResourceLoader.h"
#include "shell/popups/Dialog.h"
#include "shell/popups/PopupKit.h"

namespace {

constexpr engine::Vec2 kWindow{900, 700};
constexpr float kButtonY = -200;

std::unique_ptr<engine::GameObject> build(std::string_view id, bool twoButtons) {
  // The empty title keeps the frame from making a ribbon; the dialog gets its own title label
  // inside the window, which setText can hide.
  PopupFrame f = PopupKit::frame(std::string(id), "", kWindow);
  engine::Transform& w = f.window->transform();
  auto& dialog = f.root->addComponent<Dialog>();
  dialog.hideOnTouchOut = true;
  engine::TextStyle titleStyle = engine::UiSkin::body(72);
  titleStyle.bold = true;
  titleStyle.wrap = false;
  titleStyle.shrinkToFit = true;
  dialog.textTitle.reset(
      &engine::WidgetKit::label(w, "textTitle", "", titleStyle, {{0.5f, 0.5f}, {0, 240}, {760, 110}}));
  dialog.textContent.reset(&PopupKit::text(w, "textContent", "", 48, {0, 40}, {780, 260}));
  if (twoButtons) {
    // Centres 400 apart and widths of 360 leave a gap of 40 between the two buttons.
    engine::Button& left =
        PopupKit::button(w, "buttonLeft", engine::ButtonColor::Blue, "No", {-200, kButtonY}, 360);
    engine::Button& right =
        PopupKit::button(w, "buttonRight", engine::ButtonColor::Green, "Yes", {200, kButtonY}, 360);
    dialog.buttonLeft.reset(&left);
    dialog.buttonRight.reset(&right);
    dialog.textButtonLeft.reset(PopupKit::captionOf(left));
    dialog.textButtonRight.reset(PopupKit::captionOf(right));
  } else {
    // The only button takes the left slot, so its click runs button1Action; the right-hand handles
    // stay empty.
    engine::Button& only =
        PopupKit::button(w, "buttonLeft", engine::ButtonColor::Green, "Ok", {0, kButtonY}, 480);
    dialog.buttonLeft.reset(&only);
    dialog.textButtonLeft.reset(PopupKit::captionOf(only));
  }
  return std::move(f.root);
}

}  // namespace

std::unique_ptr<engine::GameObject> DialogTemplates::buildOneButton() { return build(ONE_BUTTON, false); }

std::unique_ptr<engine::GameObject> DialogTemplates::buildTwoButton() { return build(TWO_BUTTON, true); }

void DialogTemplates::registerWith(engine::Resources& resources) {
  resources.registerBuilder(ResourceLoader::getPathPopup(ONE_BUTTON), &buildOneButton);
  resources.registerBuilder(ResourceLoader::getPathPopup(TWO_BUTTON), &buildTwoButton);
}
