#pragma once
// The global interface canvas: it survives every scene change (the first copy stays, later ones
// destroy themselves) and shows the popups, toasts and the scene-change cover above everything.
//
// FIXME: the real popups (their layouts, buttons, open and close animations, the back key) belong
// to the interface work. Until they exist, a popup whose template is missing opens as a plain panel
// with its title.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace engine {
class World;
}

/// The global canvas; reached through `instance`.
class CanvasGlobal : public engine::Component {
  ENGINE_COMPONENT(CanvasGlobal)
 public:
  CanvasGlobal() = default;
  /// Copies the references; the copy has no cached popups.
  CanvasGlobal(const CanvasGlobal& other);

  /// Seconds the gold toast stays.
  static constexpr float GOLD_TOAST_LIFETIME = 1.5f;
  /// Seconds a toast takes to fade in.
  static constexpr float TOAST_FADE_IN = 0.5f;
  /// Seconds a toast takes to fade out.
  static constexpr float TOAST_FADE_OUT = 0.3f;

  /// The live global canvas, or nullptr.
  static inline CanvasGlobal* instance = nullptr;

  /// Default parent of popups and overlays.
  engine::Handle<engine::Transform> globalCanvas;
  /// The full-screen cover of the scene change; hidden when the canvas starts.
  engine::Handle<engine::CanvasGroup> groupSceneTransition;
  /// The message toast; its group fades it.
  engine::Handle<engine::CanvasGroup> toast;
  /// The message toast's label.
  engine::Handle<engine::Label> toastText;
  /// The gold toast; hidden when the canvas starts.
  engine::Handle<engine::CanvasGroup> goldToast;
  /// The gold toast's label.
  engine::Handle<engine::Label> goldToastText;
  /// Popups already created, by popup id.
  std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> GOCache;

  /// Opens the victory popup.
  void showPopupVictory();
  /// Opens the failure popup.
  void showPopupFailure();
  /// Shows `message` on the toast for `lifeTime` seconds (after its fade-in, before its fade-out).
  void showToast(const std::string& message, float lifeTime);
  /// Shows `gold` formatted "+#,##0" on the gold toast for 1.5 s.
  void showGoldToast(std::int32_t gold);
  /// The popup object of `id` (loaded from "Popups/<id>", or a plain panel), activated under
  /// `globalCanvas`.
  engine::GameObject& openPopup(std::string_view id, std::string_view title);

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
  engine::Sequence runToast(engine::Handle<engine::CanvasGroup> group, float lifeTime);
  void showOn(const engine::Handle<engine::CanvasGroup>& group, const engine::Handle<engine::Label>& text,
              const std::string& message, float lifeTime, engine::SequenceHandle& running);

  engine::SequenceHandle toastRun_;
  engine::SequenceHandle goldToastRun_;
};
