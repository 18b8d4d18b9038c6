#pragma once
// The base of every popup: a panel on the global canvas, shown above everything with a dimmed
// full-screen backdrop, animated in and out, and closed by its own buttons, by a tap on the backdrop
// (where allowed) or by the back key.
//
// Life of a popup: inactive -> activated (it joins the back-key stack) -> Open() (PreOpen one frame
// later) -> open -> Close() (PreClose, then the closing delay: 0.5 s with an animator, one frame
// without) -> Closed -> deactivated (it leaves the stack). The object is kept for the next open.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "shell/popups/BackPressListener.h"
#include "shell/popups/PopupAction.h"

class PopupAnimator;

/// A popup; derived popups react to their own opening and closing through onPopupAction.
class Popup : public engine::Component, public BackPressListener {
  ENGINE_COMPONENT(Popup)
 public:
  /// The class name; a popup opened as a plain Popup is always given its id.
  static constexpr std::string_view CLASS_NAME = "Popup";
  /// The backdrop's colour unless a popup sets another: (9, 3, 26, 235) / 255.
  static constexpr engine::Color DEFAULT_BACKGROUND{0.03529412f, 0.011764706f, 0.101960786f, 0.92156863f};
  /// Seconds the backdrop takes to fade in.
  static constexpr float BACKGROUND_FADE_IN = 0.4f;
  /// Seconds the backdrop takes to fade out when the popup closes with an animation.
  static constexpr float BACKGROUND_FADE_OUT = 0.2f;
  /// Seconds from the start of closing to the end, when the popup has an animator.
  static constexpr float ANIMATED_CLOSE_DELAY = 0.5f;

  Popup() = default;
  /// Copies the configuration; the copy is closed, with no backdrop, listener or callback.
  Popup(const Popup& other);
  /// Leaves the back-key stack if still on it.
  ~Popup() override;

  /// Colour of the dim backdrop; its alpha is also the backdrop's fade target.
  engine::Color backgroundColor = DEFAULT_BACKGROUND;
  /// True when the popup draws its own backdrop: none is created or faded.
  bool hasPrivateBackground = false;
  /// True when a tap on the backdrop closes the popup.
  bool hideOnTouchOut = false;
  /// The backdrop made by the last open; destroyed at the end of closing.
  engine::Handle<engine::GameObject> dimBackground;
  /// Told PreOpen, PreClose and Closed; cleared after Closed.
  std::function<void(PopupAction)> popupListener;
  /// Runs once when the popup has finished closing; set by Close(onClosed).
  std::function<void()> onClosedCallback;

  /// Starts the open sequence: the backdrop (once), the popup in front of its siblings, PreOpen one
  /// frame later, the "Open" animation and the open sound. Opening an open popup plays it again.
  virtual void Open();
  /// Starts the close sequence (ignored while one is running).
  void Close();
  /// Stores `onClosed` to run once closing ends, then closes.
  void Close(std::function<void()> onClosed);
  /// Sets the outside observer of the popup's progress.
  void SetPopupListener(std::function<void(PopupAction)> listener);
  /// Deactivates the popup's object; the last step of closing.
  virtual void disablePopup();
  /// The popup's own reaction to its progress; nothing in the base.
  virtual void onPopupAction(PopupAction action) { (void)action; }
  /// The back key: the base closes the popup and reports it handled.
  bool onBackPress() override;
  /// True from the start of closing until the popup has closed.
  bool isClosing() const { return closing_.isRunning(); }

 protected:
  /// Joins the back-key stack.
  void onEnable() override;
  /// Leaves the back-key stack.
  void onDisable() override;

 private:
  void createBackground();
  PopupAnimator* animator() const;
  engine::Sequence openSequence();
  engine::Sequence closeSequence(float delay);

  engine::SequenceHandle opening_;
  engine::SequenceHandle closing_;
};
