/*
 * Relays a message to the global canvas, dropping it without one.
 */
#include "shell/popups/ToastAgent.h"

#include "shell/popups/CanvasGlobal.h"

void ToastAgent::show(const std::string& message) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showToast(message, LIFE_TIME);
}
