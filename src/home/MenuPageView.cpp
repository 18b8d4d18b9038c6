/*
 * Switches a page on at once, or off after a real-time delay, with at most one hide pending.
 */
#include "home/MenuPageView.h"

#include "engine/core/GameObject.h"

void MenuPageView::show() {
  stopSequence(hiding_);
  hiding_ = {};
  gameObject().setActive(true);
}

void MenuPageView::hide(float delay) {
  stopSequence(hiding_);
  // A page that is already inactive starts no sequence.
  if (!gameObject().activeInHierarchy()) return;
  hiding_ = startSequence(hideAfter(delay));
}

engine::Sequence MenuPageView::hideAfter(float delay) {
  if (delay > 0) co_await engine::waitRealSeconds(delay);
  gameObject().setActive(false);
}
