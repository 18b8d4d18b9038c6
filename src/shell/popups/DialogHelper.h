#pragma once
// Ready-made dialogs.

/// Opens the game's fixed dialogs; static only.
class DialogHelper {
 public:
  DialogHelper() = delete;

  /// The one-button dialog that says new chapters are coming soon.
  static void showDialogNewChapterComingSoon();
};
