#pragma once
// One chapter of the chapter list: the chapter's picture, its number of stages and, while the
// chapter is locked, a padlock over the greyed picture.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

/// A chapter list item.
class ILvListChapter : public engine::Component {
  ENGINE_COMPONENT(ILvListChapter)
 public:
  ILvListChapter() = default;
  /// Copies the references.
  ILvListChapter(const ILvListChapter& other);

  /// The tint that greys a locked chapter's picture.
  static constexpr engine::Color LOCKED_TINT{0.42f, 0.42f, 0.48f, 1};

  /// The number of stages.
  engine::Handle<engine::Label> textContent;
  /// Where the picture goes.
  engine::Handle<engine::Transform> iconContainer;
  /// The padlock.
  engine::Handle<engine::GameObject> iconLock;
  /// The chapter shown (0 before setChapter).
  std::int32_t chapter = 0;
  /// Whether it shows as locked.
  bool locked = false;

  /// Shows `chapterNumber`, locked or not.
  void setChapter(std::int32_t chapterNumber, bool isLocked);
  /// How much of the caption shows at the item's scale `scale` in the carousel: none at the scale
  /// of the items beside the centre (they tuck under the centred card, which would cut the text),
  /// all of it once the item is nearly centred.
  static float captionShare(float scale);

 protected:
  void remapReferences(const engine::ReferenceMap& map) override;
  /// Fades the caption with the item's scale as the carousel moves.
  void update() override;

 private:
  void tintPicture(engine::Color tint);

  engine::Handle<engine::GameObject> picture_;
};
