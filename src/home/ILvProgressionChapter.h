#pragma once
// One chapter of the progression rewards' list: the chapter's number on a medal with a claim mark
// while its bundle waits, a tick once it is claimed.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "shell/popups/ItemNode.h"

/// A progression reward list item.
class ILvProgressionChapter : public engine::Component {
  ENGINE_COMPONENT(ILvProgressionChapter)
 public:
  ILvProgressionChapter() = default;
  /// Copies the references.
  ILvProgressionChapter(const ILvProgressionChapter& other)
      : engine::Component(other), textChapter(other.textChapter), nodeClaim(other.nodeClaim) {}

  /// The chapter number.
  engine::Handle<engine::Label> textChapter;
  /// Positive while the bundle is not claimed.
  engine::Handle<ItemNode> nodeClaim;
  /// The chapter shown.
  std::int32_t chapter = 0;

  /// Shows `chapterNumber` and whether its bundle was claimed.
  void setChapter(std::int32_t chapterNumber, bool isRewardClaimed);

 protected:
  void remapReferences(const engine::ReferenceMap& map) override {
    map.remap(textChapter);
    map.remap(nodeClaim);
  }
};
