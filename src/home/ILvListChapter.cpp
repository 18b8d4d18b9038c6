#include "home/ILvListChapter.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "progress/GameProgress.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/util/RUtils.h"
#include "shell/util/TransformX.h"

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

void ILvListChapter::tintPicture(engine::Color tint) {
  engine::GameObject* picture = picture_.get();
  if (!picture) return;
  for (engine::Graphic* g : picture->getComponentsInChildren<engine::Graphic>(true)) g->tint = tint;
}

void ILvListChapter::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textContent);
  map.remap(iconContainer);
  map.remap(iconLock);
}
