/*
 * Shows one chapter as a carousel item. setChapter writes the stage count, makes the picture when
 * the chapter changes, and sets the grey tint and the padlock. Apart from that, update() reads the
 * item's own scale and turns it into the caption's fade through captionShare, so whatever scales
 * the item also controls its caption.
 */
#include "home/ILvListChapter.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "home/ScrollIntListChapterCtrl.h"
#include "progress/GameProgress.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/util/RUtils.h"
#include "shell/util/TransformX.h"

// chapter, locked and picture_ are left at their defaults, so a copy makes its own picture on its
// first setChapter instead of holding on to the source's.
ILvListChapter::ILvListChapter(const ILvListChapter& other)
    : engine::Component(other),
      textContent(other.textContent),
      iconContainer(other.iconContainer),
      iconLock(other.iconLock) {}

void ILvListChapter::setChapter(std::int32_t chapterNumber, bool isLocked) {
  if (engine::Label* l = textContent.get())
    l->text = Corvel::RUtils::FormatString("Total stages: {0}", GameProgress::getTotalStages(chapterNumber));
  engine::Transform* container = iconContainer.get();
  // The picture is made once per chapter; a refresh only changes its lock.
  if (container && (chapterNumber != chapter || !picture_)) {
    Corvel::TransformX::clearAllChildren(*container);
    // Stays empty if there is no prefab, so the next setChapter tries again.
    picture_.reset();
    if (const engine::GameObject* prefab = ResourceLoader::getPrefabChapterIcon(chapterNumber))
      picture_.reset(&world()->instantiate(*prefab, container));
  }
  chapter = chapterNumber;
  locked = isLocked;
  tintPicture(isLocked ? LOCKED_TINT : engine::Color::white());
  if (engine::GameObject* lock = iconLock.get()) {
    lock->setActive(isLocked);
    lock->transform().setAsLastSibling();
  }
}

float ILvListChapter::captionShare(float scale) {
  constexpr float lo = ScrollIntListChapterCtrl::MIN_SCALE, hi = ScrollIntListChapterCtrl::MAX_SCALE;
  // Along the way from beside the centre (0) to the centre (1), the caption comes in over the last
  // part, where the item is already clear of its neighbours.
  const float along = engine::clamp01((scale - lo) / (hi - lo));
  // The share is 0 up to 0.6 of the way and 1 from 0.95 on, eased at both ends: at 0.6875, t is
  // 0.25 and the share about 0.16.
  const float t = engine::clamp01((along - 0.6f) / 0.35f);
  return t * t * (3 - 2 * t);
}

void ILvListChapter::update() {
  engine::Label* caption = textContent.get();
  if (!caption) return;
  const float share = captionShare(transform().localScale().x);
  if (caption->fade != share) caption->fade = share;
  const bool shown = share > 0;
  // Only the caption's object is switched, so update() on the item keeps running and can bring it
  // back.
  if (caption->gameObject().activeSelf() != shown) caption->gameObject().setActive(shown);
}

void ILvListChapter::tintPicture(engine::Color tint) {
  engine::GameObject* picture = picture_.get();
  if (!picture) return;
  // Inactive children are included, so parts shown later have the right tint too.
  for (engine::Graphic* g : picture->getComponentsInChildren<engine::Graphic>(true)) g->tint = tint;
}

void ILvListChapter::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textContent);
  map.remap(iconContainer);
  map.remap(iconLock);
}
