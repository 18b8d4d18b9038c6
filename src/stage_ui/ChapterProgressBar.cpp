/*
 * Lays out a chapter's stage nodes and animates the step from one stage to the next. init sets the
 * widths, rebuilds listNode in stage order and colours it; fill then works on that list, so init
 * has to come first. Both take a combined index, chapter x 100 + stage, and both hand the colours
 * and numbers to showStage. nodeIndexAtAnchorPoint carries the scroll position from one fill to
 * the next.
 */
#include "stage_ui/ChapterProgressBar.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTweens.h"
#include "progress/GameProgress.h"
#include "stage_ui/HudLook.h"

// The node list, the stage count and the scroll index are left at their defaults, so a copy needs
// its own init.
ChapterProgressBar::ChapterProgressBar(const ChapterProgressBar& other)
    : engine::Component(other),
      nodeTemplate(other.nodeTemplate),
      anchorNode(other.anchorNode),
      bossNode(other.bossNode),
      container(other.container),
      barBg(other.barBg),
      barFill(other.barFill) {}

void ChapterProgressBar::remapReferences(const engine::ReferenceMap& map) {
  map.remap(nodeTemplate);
  map.remap(anchorNode);
  map.remap(bossNode);
  map.remap(container);
  map.remap(barBg);
  map.remap(barFill);
  map.remap(listNode);
}

void ChapterProgressBar::init(std::int32_t chapterStageIndex) {
  // An index of 305 gives chapter 3 and stage 5.
  const std::int32_t total = GameProgress::getTotalStages(chapterStageIndex / 100);
  const std::int32_t stage = chapterStageIndex % 100;
  nodeIndexAtAnchorPoint = 0;
  totalStages = total;
  // Nodes sit at both ends, so ten stages span nine gaps: 9 x 90 = 810 units.
  if (engine::RectTransform* bg = barBg.get()) bg->setWidth(static_cast<float>(total - 1) * NODE_SPACE);
  if (engine::RectTransform* f = barFill.get()) f->setWidth(static_cast<float>(stage - 1) * NODE_SPACE);
  if (engine::RectTransform* boss = bossNode.get()) {
    boss->setAnchoredPosition({NODE_SPACE * static_cast<float>(total - 1), 0});
    boss->gameObject().setActive(true);
  }
  // The middle nodes of an earlier layout go; the anchor and boss nodes stay.
  for (const auto& node : listNode)
    if (engine::RectTransform* n = node.get(); n && n != anchorNode.get() && n != bossNode.get())
      engine::destroy(n->gameObject());
  listNode.clear();
  listNode.emplace_back(anchorNode.get());
  const engine::RectTransform* tmpl = nodeTemplate.get();
  engine::RectTransform* parent = container.get();
  // With ten stages i runs from 1 to 8: eight copies between the anchor node and the boss node.
  // With two stages there are none.
  for (std::int32_t i = 1; i <= total - 2 && tmpl && parent; ++i) {
    engine::GameObject& copy = world()->instantiate(tmpl->gameObject(), parent);
    copy.setName("node" + std::to_string(i + 1));
    auto& rect = static_cast<engine::RectTransform&>(copy.transform());
    rect.setAnchoredPosition({NODE_SPACE * static_cast<float>(i), 0});
    copy.setActive(true);
    listNode.emplace_back(&rect);
  }
  // The boss goes in last, which keeps list order equal to stage order; fill and showStage index
  // by it.
  listNode.emplace_back(bossNode.get());
  showStage(stage);
}

// With 10 stages and anchor 0, stage 5 is four places along, so the row scrolls to 5 - 2 = 3. From
// there stage 8 is again four places along, but only two stages follow it, so the target is 10 - 5
// = 5 and nodes 5 to 9 show. At stage 10 only four nodes lie past the anchor and the row stays.
std::optional<std::int32_t> ChapterProgressBar::scrollTarget(std::int32_t total, std::int32_t anchor,
                                                             std::int32_t stage) {
  const bool pastFourthPlace = (stage - 1) - anchor >= NUM_VISIBLE_NODE - 1;
  const bool moreThanFiveLeft = (total - 1) - anchor >= NUM_VISIBLE_NODE;
  if (!pastFourthPlace || !moreThanFiveLeft) return std::nullopt;
  return total - stage < NUM_VISIBLE_NODE ? total - NUM_VISIBLE_NODE : stage - 2;
}

void ChapterProgressBar::fill(std::int32_t chapterStageIndex, std::function<void()> onComplete) {
  const std::int32_t stage = chapterStageIndex % 100;
  // A stage of 0 would wrap round to a huge index, which the size check below turns away.
  const std::size_t k = static_cast<std::size_t>(stage - 1);
  if (k < listNode.size())
    if (engine::RectTransform* node = listNode[k].get())
      engine::tweens()
          .doScale(*node, PULSE_SCALE, PULSE_DURATION)
          .setLoops(2, engine::LoopType::Yoyo)
          .setLink(node->gameObject());
  // The nodes change colour at once, a second before the bar starts to move.
  showStage(stage);

  // Timeline in seconds from the call: the bar fills from 1.0 to 1.5, the callback runs at 1.0,
  // and a scroll, if needed, runs from 2.5 to 3.0.
  auto seq = engine::tweens().sequence();
  seq.appendInterval(FILL_DELAY);
  if (engine::RectTransform* f = barFill.get())
    seq.append(engine::doWidth(*f, static_cast<float>(stage - 1) * NODE_SPACE, FILL_DURATION));
  else
    seq.appendInterval(FILL_DURATION);
  // The callback does not wait for the fill: the next stage's pan begins as the bar fills.
  seq.insertCallback(FILL_DELAY, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  if (std::optional<std::int32_t> anchor = scrollTarget(totalStages, nodeIndexAtAnchorPoint, stage)) {
    // Stored before the scroll has run, so the next fill reckons from where the row will end up.
    nodeIndexAtAnchorPoint = *anchor;
    seq.appendInterval(SCROLL_DELAY);
    if (engine::RectTransform* c = container.get())
      seq.append(engine::doAnchorPosX(*c, -NODE_SPACE * static_cast<float>(*anchor), SCROLL_DURATION));
  }
  seq.setLink(gameObject());
}

void ChapterProgressBar::showStage(std::int32_t stage) {
  for (std::size_t k = 0; k < listNode.size(); ++k) {
    engine::RectTransform* node = listNode[k].get();
    // A handle whose node is gone is skipped, but its place still counts, so the later nodes keep
    // their stage numbers.
    if (!node) continue;
    const std::int32_t nodeStage = static_cast<std::int32_t>(k) + 1;
    const bool boss = node == bossNode.get();
    const HudLook::NodeState state = nodeStage < stage    ? HudLook::NodeState::Done
                                     : nodeStage == stage ? HudLook::NodeState::Current
                                                          : HudLook::NodeState::Ahead;
    if (auto* panel = node->gameObject().getComponent<engine::Panel>())
      panel->style = HudLook::node(state, boss);
    if (engine::Transform* number = node->find("number"))
      if (auto* label = number->gameObject().getComponent<engine::Label>())
        label->setText(boss ? "" : std::to_string(nodeStage));
  }
}
