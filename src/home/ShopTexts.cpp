/*
 * Passes shop messages to the global canvas, each copied into an owned string.
 */
#include "home/ShopTexts.h"

#include <string>

#include "shell/popups/CanvasGlobal.h"

void ShopTexts::toast(std::string_view message) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance) canvas->showToast(std::string(message), TOAST_LIFETIME);
}
