/*
 * Opens a fixed one-button notice through the global canvas, and does nothing when there is no
 * such canvas.
 */
#include "shell/popups/DialogHelper.h"

#include "shell/popups/CanvasGlobal.h"

void DialogHelper::showDialogNewChapterComingSoon() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance)
    canvas->showDialogOneButton(
        "Coming soon", "New chapters will be coming soon. Please stay tuned for more updates!", "Ok");
}
