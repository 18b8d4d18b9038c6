#pragma once
// The settings page: the effects and music volume sliders and the privacy policy button. A slider
// takes effect as it moves (the sound service and every sound player hear the change at once) and
// stores its value when it is let go. On the desktop, Up and Down move the focus mark between the
// rows, Left and Right move a focused slider, and Enter opens the privacy policy.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "home/MenuPageView.h"

/// The settings page; reached through `instance`.
class PageViewSetting : public MenuPageView {
  ENGINE_COMPONENT(PageViewSetting)
 public:
  PageViewSetting() = default;
  /// Copies the references.
  PageViewSetting(const PageViewSetting& other);

  /// Step of a slider per key press.
  static constexpr float KEY_STEP = 0.1f;
  /// The privacy policy's address, a setting of the build.
  static std::string_view privacyPolicyUrl();

  /// The live page, or nullptr.
  static inline PageViewSetting* instance = nullptr;

  /// Effects volume.
  engine::Handle<engine::Slider> sliderSound;
  /// Music volume.
  engine::Handle<engine::Slider> sliderMusic;
  /// Opens the privacy policy.
  engine::Handle<engine::Button> buttonPrivacy;
  /// The effects volume in percent.
  engine::Handle<engine::Label> textSound;
  /// The music volume in percent.
  engine::Handle<engine::Label> textMusic;
  /// The keyboard focus mark.
  engine::Handle<engine::RectTransform> focusMark;
  /// Row with the keyboard focus: -1 none, 0 effects, 1 music, 2 privacy policy.
  int focusedRow = -1;

  /// The effects slider moved.
  void onSoundFxChanged();
  /// The music slider moved.
  void onMusicChanged();
  /// Stores the effects slider's value.
  void onSoundFxReleased();
  /// Stores the music slider's value.
  void onMusicReleased();
  /// Opens the privacy policy in the browser.
  void openPrivacyPolicyUrl();
  /// Moves the keyboard focus to `row` (-1 hides the mark).
  void setFocusedRow(int row);
  /// Left and Right belong to a focused slider.
  bool takesArrowKeys() const override { return focusedRow == 0 || focusedRow == 1; }

 protected:
  /// Becomes the instance, shows the stored volumes and binds the widgets.
  void awake() override;
  /// The keyboard.
  void update() override;
  /// Stores both volumes and tells the sound players.
  void onDestroy() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void showPercent();
};
