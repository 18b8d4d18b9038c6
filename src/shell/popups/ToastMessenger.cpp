/*
 * Passes a message on to the global canvas, dropping it without one.
 */
#include "shell/popups/ToastMessenger.h"

#include "shell/popups/CanvasGlobal.h"

void ToastMessenger::showToast(const std::string& message) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showToast(message, LIFE_TIME);
}
