/*
 * Ties the two volume sliders, the privacy button and the keyboard focus of the settings page to
 * the sound settings. A moving slider writes its volume into GameSetting, passes it to the
 * SoundManager and raises UpdateAudioVolumeEvent; letting go hands the value to GameSetting's
 * setters. The keys work through the same sliders and release handlers, so they follow the
 * pointer's path. The percent labels are drawn from GameSetting and not from the sliders, so a
 * handler has to update the field before it redraws them.
 */
#include "home/PageViewSetting.h"

#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/services/UrlOpener.h"
#include "home/MainUIPanel.h"
#include "shell/events/EventManager.h"
#include "shell/events/UpdateAudioVolumeEvent.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/sound/GameSetting.h"
#include "shell/sound/SoundManager.h"
#include "stage_ui/StageUiKit.h"

#ifndef SLIDEBOUND_PRIVACY_URL
#define SLIDEBOUND_PRIVACY_URL "https://slidebound.io/privacy"
#endif

namespace {

// Rounds to the nearest whole percent: 0.456 becomes 45.6 and shows as 46%, where a plain cast
// would give 45%.
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

}  // namespace

std::string_view PageViewSetting::privacyPolicyUrl() { return SLIDEBOUND_PRIVACY_URL; }

// Only the handles are taken over. focusedRow is left out, so a copy starts at -1 with no row
// focused.
PageViewSetting::PageViewSetting(const PageViewSetting& other)
    : MenuPageView(other),
      sliderSound(other.sliderSound),
      sliderMusic(other.sliderMusic),
      buttonPrivacy(other.buttonPrivacy),
      textSound(other.textSound),
      textMusic(other.textMusic),
      focusMark(other.focusMark) {}

void PageViewSetting::awake() {
  instance = this;
  engine::Handle<PageViewSetting> self(this);
  // The stored volume goes in without a notification and before the listeners are attached, so
  // showing it raises no volume event. The listeners hold a handle and check it at each call,
  // because a raw pointer could outlive the page.
  if (engine::Slider* s = sliderSound.get()) {
    s->setValueWithoutNotify(GameSetting::soundFx);
    s->onValueChanged.addListener([self](float) {
      if (PageViewSetting* p = self.get()) p->onSoundFxChanged();
    });
    s->onReleased.addListener([self](float) {
      if (PageViewSetting* p = self.get()) p->onSoundFxReleased();
    });
  }
  if (engine::Slider* s = sliderMusic.get()) {
    s->setValueWithoutNotify(GameSetting::music);
    s->onValueChanged.addListener([self](float) {
      if (PageViewSetting* p = self.get()) p->onMusicChanged();
    });
    s->onReleased.addListener([self](float) {
      if (PageViewSetting* p = self.get()) p->onMusicReleased();
    });
  }
  StageUiKit::bind(buttonPrivacy, *this, &PageViewSetting::openPrivacyPolicyUrl);
  setFocusedRow(-1);
  showPercent();
}

void PageViewSetting::showPercent() {
  if (engine::Label* l = textSound.get()) l->text = percent(GameSetting::soundFx);
  if (engine::Label* l = textMusic.get()) l->text = percent(GameSetting::music);
}

void PageViewSetting::onSoundFxChanged() {
  if (!sliderSound) return;
  // The field is written first: the sound service and the label both take their value from it, and
  // the event is raised without a volume of its own.
  GameSetting::soundFx = GameSetting::clampVolume(sliderSound->value());
  if (SoundManager* sound = SoundManager::instance) sound->setSoundVolume(GameSetting::soundFx);
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
  showPercent();
}

void PageViewSetting::onMusicChanged() {
  if (!sliderMusic) return;
  GameSetting::music = GameSetting::clampVolume(sliderMusic->value());
  if (SoundManager* sound = SoundManager::instance) sound->setMusicVolume(GameSetting::music);
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
  showPercent();
}

// Reads the slider itself, so it also serves update, which calls it straight after a key step.
void PageViewSetting::onSoundFxReleased() {
  if (sliderSound) GameSetting::setSoundFxVolume(GameSetting::clampVolume(sliderSound->value()));
}

void PageViewSetting::onMusicReleased() {
  if (sliderMusic) GameSetting::setMusicVolume(GameSetting::clampVolume(sliderMusic->value()));
}

void PageViewSetting::openPrivacyPolicyUrl() { engine::UrlOpener::open(privacyPolicyUrl()); }

void PageViewSetting::setFocusedRow(int row) {
  // Holds the row between -1 and 2: Down on row 2 stays there, and Up from row 0 gives -1, which
  // hides the mark.
  focusedRow = row < -1 ? -1 : (row > 2 ? 2 : row);
  engine::RectTransform* mark = focusMark.get();
  if (!mark) return;
  engine::RectTransform* target = nullptr;
  if (focusedRow == 0 && sliderSound) target = &sliderSound->rectTransform();
  if (focusedRow == 1 && sliderMusic) target = &sliderMusic->rectTransform();
  if (focusedRow == 2 && buttonPrivacy) target = &buttonPrivacy->rectTransform();
  // A row whose widget is missing hides the mark too, though focusedRow keeps its number.
  mark->gameObject().setActive(target != nullptr);
  if (!target) return;
  // The mark frames the row: it sits at the focused widget's place on the page.
  const engine::Vec2 at = target->anchoredPosition();
  // An anchored position counts from the anchors and the pivot, so both are copied along with it;
  // the same numbers under other anchors would put the mark elsewhere.
  mark->setAnchors(target->anchorMin(), target->anchorMax());
  mark->setPivot(target->pivot());
  mark->setAnchoredPosition(at);
  mark->setSizeDelta(target->size() + engine::Vec2{48, 48});
}

void PageViewSetting::update() {
  MainUIPanel* panel = MainUIPanel::instance;
  if (!panel || panel->currentPage != MainUIPanel::PAGE_SETTINGS_INDEX) return;
  const auto& stack = BackPressHandler::listeners();
  // With listeners on the back-press stack, the keys count only while the panel is the last one,
  // so a popup opened above it keeps them to itself.
  if (!stack.empty() && stack.back() != static_cast<const BackPressListener*>(panel)) return;
  const engine::Input& input = world()->input();
  using engine::Key;
  if (input.keyPressed(Key::Down) || input.keyPressed(Key::S)) setFocusedRow(focusedRow + 1);
  if (input.keyPressed(Key::Up) || input.keyPressed(Key::W)) setFocusedRow(focusedRow - 1);
  // Picked after the row moves above, so an arrow pressed in the same frame acts on the newly
  // focused row.
  engine::Slider* slider =
      focusedRow == 0 ? sliderSound.get() : (focusedRow == 1 ? sliderMusic.get() : nullptr);
  // Right gives 1, Left gives -1, and both together cancel to 0. From 0.5, one step asks the
  // slider for 0.6 or 0.4.
  const int step = (input.keyPressed(Key::Right) || input.keyPressed(Key::D) ? 1 : 0) -
                   (input.keyPressed(Key::Left) || input.keyPressed(Key::A) ? 1 : 0);
  if (slider && step != 0) {
    slider->setValue(slider->value() + KEY_STEP * static_cast<float>(step));
    // A key press is a whole change: it is stored at once.
    if (focusedRow == 0) onSoundFxReleased();
    if (focusedRow == 1) onMusicReleased();
  }
  if (focusedRow == 2 && input.keyPressed(Key::Enter)) openPrivacyPolicyUrl();
}

void PageViewSetting::onDestroy() {
  // Each release of a slider has stored its volume already; only a value still unstored (a drag
  // cut short by the page going away) is written, so that leaving Home never rewrites the store.
  bool changed = false;
  if (engine::Slider* s = sliderSound.get()) {
    const float volume = GameSetting::clampVolume(s->value());
    if (volume != GameSetting::soundFx) {
      GameSetting::setSoundFxVolume(volume);
      changed = true;
    }
  }
  if (engine::Slider* s = sliderMusic.get()) {
    const float volume = GameSetting::clampVolume(s->value());
    if (volume != GameSetting::music) {
      GameSetting::setMusicVolume(volume);
      changed = true;
    }
  }
  if (changed) EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
  // Another page may have become the instance since; clearing it unconditionally would lose that
  // one.
  if (instance == this) instance = nullptr;
}

void PageViewSetting::remapReferences(const engine::ReferenceMap& map) {
  map.remap(sliderSound);
  map.remap(sliderMusic);
  map.remap(buttonPrivacy);
  map.remap(textSound);
  map.remap(textMusic);
  map.remap(focusMark);
}
