#pragma once
// The progression rewards' carousel of chapters.

#include "home/ILvProgressionChapter.h"
#include "home/ScrollIntCtrlBase.h"

/// The carousel of chapter bundles.
class ScrollIntProgressionChapterCtrl : public ScrollIntCtrl<ILvProgressionChapter> {
  ENGINE_COMPONENT(ScrollIntProgressionChapterCtrl)
};
