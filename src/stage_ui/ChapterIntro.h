#pragma once
// The chapter banner that greets a chapter run: it fades in over 0.2 s, stays, fades out over
// 0.5 s from 2 s on and removes itself at 2.5 s. It lies over the top of the display, above the
// board and clear of the stage's message.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

/// The chapter banner.
class ChapterIntro : public engine::Component {
  ENGINE_COMPONENT(ChapterIntro)
 public:
  /// Seconds of the fade-in.
  static constexpr float FADE_IN = 0.2f;
  /// Seconds from creation to the start of the fade-out.
  static constexpr float FADE_OUT_DELAY = 2.0f;
  /// Seconds of the fade-out.
  static constexpr float FADE_OUT = 0.5f;
  /// Size of the banner on the design canvas.
  static constexpr engine::Vec2 SIZE{860, 200};
  /// Distance of the banner's top from the top of the canvas, in design units: below the countdown.
  static constexpr float TOP_GAP = 200;

  ChapterIntro() = default;
  /// Copies the references.
  ChapterIntro(const ChapterIntro& other)
      : engine::Component(other), textChapter(other.textChapter), group(other.group) {}

  /// "Chapter n".
  engine::Handle<engine::Label> textChapter;
  /// The group that fades the banner; the one on the same object when none is given.
  engine::Handle<engine::CanvasGroup> group;

  /// Writes "Chapter {chapter}".
  void setChapter(std::int32_t chapter);

  /// A new template of the banner.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  /// Starts invisible and begins both fades; the second ends by destroying the banner.
  void awake() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
