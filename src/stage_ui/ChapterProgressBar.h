#pragma once
// The chapter's row of stage nodes in the heads-up display: node k (from 0) belongs to stage k + 1,
// 90 units apart, the last one the boss node; a bar under them fills up to the current stage's node.
// Five nodes show at once; when the bar fills to a node that would fall at or beyond the fifth
// visible place and more than five nodes remain, the row scrolls so that the new stage's node is the
// second visible one, or so that the last five show near the end of the chapter.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

/// The chapter progress bar.
class ChapterProgressBar : public engine::Component {
  ENGINE_COMPONENT(ChapterProgressBar)
 public:
  /// Horizontal distance between nodes, in interface units.
  static constexpr float NODE_SPACE = 90;
  /// Nodes visible at once.
  static constexpr std::int32_t NUM_VISIBLE_NODE = 5;
  /// How much the new stage's node grows when the bar fills to it.
  static constexpr float PULSE_SCALE = 1.8f;
  /// Seconds of one half of that pulse.
  static constexpr float PULSE_DURATION = 0.3f;
  /// Seconds from a fill request to the fill (and to its callback).
  static constexpr float FILL_DELAY = 1.0f;
  /// Seconds the fill takes.
  static constexpr float FILL_DURATION = 0.5f;
  /// Seconds between the end of the fill and the scroll.
  static constexpr float SCROLL_DELAY = 1.0f;
  /// Seconds the scroll takes.
  static constexpr float SCROLL_DURATION = 0.5f;

  ChapterProgressBar() = default;
  /// Copies the references; the copy is not laid out.
  ChapterProgressBar(const ChapterProgressBar& other);

  /// Template copied for each middle node.
  engine::Handle<engine::RectTransform> nodeTemplate;
  /// The first node (stage 1), at x = 0 of the container.
  engine::Handle<engine::RectTransform> anchorNode;
  /// The last node (the chapter's final stage).
  engine::Handle<engine::RectTransform> bossNode;
  /// Parent of the nodes; scrolling moves it along x.
  engine::Handle<engine::RectTransform> container;
  /// The bar's background, from the first node to the last.
  engine::Handle<engine::RectTransform> barBg;
  /// The filled part, up to the current stage's node.
  engine::Handle<engine::RectTransform> barFill;
  /// Stages in the chapter.
  std::int32_t totalStages = 0;
  /// Index of the node shown at the left edge of the visible window.
  std::int32_t nodeIndexAtAnchorPoint = 0;
  /// Node k belongs to stage k + 1.
  std::vector<engine::Handle<engine::RectTransform>> listNode;

  /// Lays the bar out for the chapter of `chapterStageIndex`, filled up to its stage, unscrolled.
  void init(std::int32_t chapterStageIndex);
  /// Pulses the node of the stage of `chapterStageIndex`, fills the bar to it after FILL_DELAY
  /// (calling `onComplete` as the fill begins) and scrolls when it must. Tied to the bar's object.
  void fill(std::int32_t chapterStageIndex, std::function<void()> onComplete);

  /// The anchor index the row scrolls to when the bar fills to `stage` (from 1) of a chapter of
  /// `total` stages while `anchor` is the node at the left edge; none when it does not scroll.
  static std::optional<std::int32_t> scrollTarget(std::int32_t total, std::int32_t anchor,
                                                  std::int32_t stage);

 protected:
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void showStage(std::int32_t stage);
};
