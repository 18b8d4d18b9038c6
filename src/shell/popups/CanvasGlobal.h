#pragma once
// The global interface canvas: it survives every scene change (the first copy stays, later ones
// destroy themselves) and shows the popups, dialogs, toasts and the scene-change cover above
// everything. It also carries the back-key handler, so the back key works in every scene.
//
// Popups are loaded on first use from "Popups/<id>", where the id is the caller's custom id or the
// popup's class name, and kept in GOCache for reuse: a popup is created once per id and afterwards
// only activated and deactivated.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/popups/DialogListener.h"
#include "shell/popups/Popup.h"
#include "shell/popups/Toast.h"

class PopupBuyHint;

/// The global canvas; reached through `instance`.
class CanvasGlobal : public engine::Component {
  ENGINE_COMPONENT(CanvasGlobal)
 public:
  CanvasGlobal() = default;
  /// Copies the references; the copy has no cached popups.
  CanvasGlobal(const CanvasGlobal& other);

  /// Seconds the gold toast stays.
  static constexpr float GOLD_TOAST_LIFETIME = 1.5f;
  /// Drawing order of the global canvas: above every scene canvas.
  static constexpr int SORTING_ORDER = 100;

  /// The live global canvas, or nullptr.
  static inline CanvasGlobal* instance = nullptr;

  /// Default parent of popups and overlays.
  engine::Handle<engine::Transform> globalCanvas;
  /// The full-screen cover of the scene change; hidden when the canvas starts.
  engine::Handle<engine::CanvasGroup> groupSceneTransition;
  /// A full-screen blocker kept in the canvas; no behaviour of its own.
  engine::Handle<engine::GameObject> raycastBlocker;
  /// The message toast.
  engine::Handle<Toast> toast;
  /// The gold toast; hidden when the canvas starts.
  engine::Handle<Toast> goldToast;
  /// The message toast's label (its textMessage).
  engine::Handle<engine::Label> toastText;
  /// The gold toast's label (its textMessage).
  engine::Handle<engine::Label> goldToastText;
  /// Popups already created, by popup id.
  std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> GOCache;

  /// Popup ids of the stage's popups: their class names. The stage interface registers their
  /// templates under these ids and checks that they match its classes.
  static constexpr std::string_view POPUP_VICTORY = "PopupVictory";
  static constexpr std::string_view POPUP_FAILURE = "PopupFailure";
  static constexpr std::string_view POPUP_PAUSE = "PopupPause";

  /// Opens the victory popup.
  void showPopupVictory();
  /// Opens the failure popup.
  void showPopupFailure();
  /// Opens the pause popup.
  void showPopupPause();
  /// Opens the buy-hint popup and returns it (nullptr when its template is missing). A template so
  /// that the canvas needs no more than the popup's name; the caller sees the whole class.
  template <class T = PopupBuyHint>
  T* showPopupBuyHint() {
    return openPopupInternal<T>();
  }
  /// Opens the one-button dialog filled with the texts; returns its fresh listener.
  std::shared_ptr<DialogListener> showDialogOneButton(const std::string& title, const std::string& content,
                                                      const std::string& button);
  /// Opens the two-button dialog filled with the texts; returns its fresh listener.
  std::shared_ptr<DialogListener> showDialogTwoButton(const std::string& title, const std::string& content,
                                                      const std::string& buttonLeft,
                                                      const std::string& buttonRight);
  /// Shows `message` on the toast for `lifeTime` seconds (after its fade-in, before its fade-out).
  void showToast(const std::string& message, float lifeTime);
  /// Shows `gold` formatted "+#,##0" on the gold toast for 1.5 s.
  void showGoldToast(std::int32_t gold);

  /// Opens popup class T (id: `customId`, or T::CLASS_NAME when empty) under `parent` (the global
  /// canvas when null): the cached instance when it still exists, else a new one from its template.
  /// Returns nullptr, logging why, when the template is missing or lacks a T.
  template <class T>
  T* openPopupInternal(std::string_view customId = {}, engine::Transform* parent = nullptr);

  /// Creates the global canvas in `world` unless one exists; returns the live one.
  static CanvasGlobal& create(engine::World& world);

 protected:
  /// Becomes the global canvas and survives scene changes, or destroys itself when one exists;
  /// hides the cover and the gold toast.
  void awake() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::GameObject* cachedOrNew(std::string_view id, engine::Transform& parent);
};

template <class T>
T* CanvasGlobal::openPopupInternal(std::string_view customId, engine::Transform* parent) {
  engine::Transform* under = parent ? parent : (globalCanvas ? globalCanvas.get() : &transform());
  const std::string_view id = customId.empty() ? std::string_view(T::CLASS_NAME) : customId;
  engine::GameObject* go = cachedOrNew(id, *under);
  if (!go) return nullptr;
  go->transform().setParent(under, engine::KeepWorld::No);
  go->setActive(true);
  T* popup = go->getComponent<T>();
  if (!popup) {
    engine::logLine("CanvasGlobal: popup \"" + std::string(id) + "\" has no " + std::string(T::CLASS_NAME));
    return nullptr;
  }
  static_cast<Popup*>(popup)->Open();
  return popup;
}
