#pragma once
// The chapter list's carousel: items from 1 to 1.75 times their size.

#include "home/ILvListChapter.h"
#include "home/ScrollIntCtrlBase.h"

/// The carousel of chapters.
class ScrollIntListChapterCtrl : public ScrollIntCtrl<ILvListChapter> {
  ENGINE_COMPONENT(ScrollIntListChapterCtrl)
 public:
  /// Scale of the items one item or more from the centre.
  static constexpr float MIN_SCALE = 1.0f;
  /// Scale of the centred item.
  static constexpr float MAX_SCALE = 1.75f;

  /// A carousel with the chapter list's item scales.
  ScrollIntListChapterCtrl() { SetScale(MIN_SCALE, MAX_SCALE); }
};
