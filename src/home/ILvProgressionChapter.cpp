/*
 * Writes the chapter number and gives the claim node the inverted flag, skipping either reference
 * when unset.
 */
#include "home/ILvProgressionChapter.h"

#include <string>

void ILvProgressionChapter::setChapter(std::int32_t chapterNumber, bool isRewardClaimed) {
  chapter = chapterNumber;
  if (engine::Label* l = textChapter.get()) l->text = std::to_string(chapterNumber);
  if (ItemNode* node = nodeClaim.get()) node->setPositive(!isRewardClaimed);
}
