/*
 * Builds tweens out of a getter and a setter that reach the component through a copied handle,
 * then ties each tween to the component's object through linked(). The getter supplies the current
 * value and the setter writes the new one, so other code may change the component in between. Two
 * tweens that write the same field compete, and the later write in a frame stays.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Getter/setter tweens cannot see their owner die: the handle makes them do nothing once it has,
// and the link kills them with the object.
template <class T>
Tween linked(Tween t, T& owner) {
  // Returning the tween lets the shortcuts pass it on, so callers can go on configuring it.
  return t.setLink(owner.gameObject());
}
}  // namespace

Tween doFade(CanvasGroup& group, float to, float duration) {
  // The handle is copied into both lambdas; capturing the reference itself would leave it dangling
  // if the group died before the tween.
  Handle<CanvasGroup> h(&group);
  return linked(engine::tweens().doFade([h] { return h ? h->alpha : 0.0f; },
                                        [h](float a) {
                                          if (h) h->alpha = a;
                                        },
                                        to, duration, &group),
                group);
}

Tween doFade(Graphic& graphic, float to, float duration) {
  Handle<Graphic> h(&graphic);
  return linked(engine::tweens().doFade([h] { return h ? h->color.a : 0.0f; },
                                        [h](float a) {
                                          // Writes the alpha alone, so red, green and blue can be
                                          // changed by other code meanwhile.
                                          if (h) h->color.a = a;
                                        },
                                        to, duration, &graphic),
                graphic);
}

// Works on `fade`, which is multiplied in when drawing. For a UiImage outline with alpha 0.6, a
// fade of 0.5 under a canvas alpha of 1 gives 0.3, and going back to 1 restores 0.6 without anyone
// having to remember it.
Tween doFadeFactor(Graphic& graphic, float to, float duration) {
  Handle<Graphic> h(&graphic);
  return linked(engine::tweens().tweenFloat([h] { return h ? h->fade : 0.0f; },
                                            [h](float f) {
                                              if (h) h->fade = f;
                                            },
                                            to, duration, &graphic),
                graphic);
}

Tween doColor(Graphic& graphic, Color to, float duration) {
  Handle<Graphic> h(&graphic);
  return linked(engine::tweens().doColor([h] { return h ? h->color : Color::clear(); },
                                         [h](Color c) {
                                           // Sets the whole colour, alpha included, so it competes
                                           // with a doFade running on the same graphic.
                                           // doFadeFactor can run beside it.
                                           if (h) h->color = c;
                                         },
                                         to, duration, &graphic),
                graphic);
}

Tween doAnchorPos(RectTransform& rect, Vec2 to, float duration) {
  Handle<RectTransform> h(&rect);
  return linked(engine::tweens().doAnchorPos([h] { return h ? h->anchoredPosition() : Vec2{}; },
                                             [h](Vec2 p) {
                                               // Writes both axes, so it should not overlap with
                                               // doAnchorPosX or doAnchorPosY on the same
                                               // rectangle.
                                               if (h) h->setAnchoredPosition(p);
                                             },
                                             to, duration, &rect),
                rect);
}

Tween doAnchorPosX(RectTransform& rect, float to, float duration) {
  Handle<RectTransform> h(&rect);
  return linked(engine::tweens().tweenFloat([h] { return h ? h->anchoredPosition().x : 0.0f; },
                                            [h](float x) {
                                              // The other axis is read back at the moment of
                                              // writing, which lets an x and a y tween run
                                              // together. With the position at {10, 40}, writing
                                              // 25 gives {25, 40}, and a y that has since moved to
                                              // 50 is kept as 50.
                                              if (h) h->setAnchoredPosition({x, h->anchoredPosition().y});
                                            },
                                            to, duration, &rect),
                rect);
}

Tween doAnchorPosY(RectTransform& rect, float to, float duration) {
  Handle<RectTransform> h(&rect);
  return linked(engine::tweens().tweenFloat([h] { return h ? h->anchoredPosition().y : 0.0f; },
                                            [h](float y) {
                                              // The mirror case: x is read afresh and only y comes
                                              // from the tween.
                                              if (h) h->setAnchoredPosition({h->anchoredPosition().x, y});
                                            },
                                            to, duration, &rect),
                rect);
}

Tween doSizeDelta(RectTransform& rect, Vec2 to, float duration) {
  Handle<RectTransform> h(&rect);
  return linked(engine::tweens().doSize([h] { return h ? h->sizeDelta() : Vec2{}; },
                                        [h](Vec2 s) {
                                          if (h) h->setSizeDelta(s);
                                        },
                                        to, duration, &rect),
                rect);
}

Tween doWidth(RectTransform& rect, float to, float duration) {
  Handle<RectTransform> h(&rect);
  return linked(engine::tweens().tweenFloat([h] { return h ? h->size().x : 0.0f; },
                                            [h](float w) {
                                              // Start and target are whole widths from size(),
                                              // unlike doSizeDelta, whose values are offsets
                                              // relative to the anchors. A rectangle 300 wide with
                                              // a size offset of -20 starts at 300 here.
                                              if (h) h->setWidth(w);
                                            },
                                            to, duration, &rect),
                rect);
}

}  // namespace engine
