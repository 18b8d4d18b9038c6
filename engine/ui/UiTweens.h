#pragma once
// Tween shortcuts for interface objects, on the current world's tween manager. Each tween targets the
// component it animates (so killTweensOf(&group) finds it) and dies with the component's object.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Fades a canvas group's alpha to `to`.
Tween doFade(CanvasGroup& group, float to, float duration);
/// Fades a graphic's colour alpha to `to`.
Tween doFade(Graphic& graphic, float to, float duration);
/// Moves a graphic's separate fade factor to `to` (the colour's own alpha stays).
Tween doFadeFactor(Graphic& graphic, float to, float duration);
/// Tweens a graphic's colour to `to`.
Tween doColor(Graphic& graphic, Color to, float duration);
/// Moves a rectangle's anchored position to `to`.
Tween doAnchorPos(RectTransform& rect, Vec2 to, float duration);
/// Moves one axis of a rectangle's anchored position.
Tween doAnchorPosX(RectTransform& rect, float to, float duration);
Tween doAnchorPosY(RectTransform& rect, float to, float duration);
/// Tweens a rectangle's size offset to `to`.
Tween doSizeDelta(RectTransform& rect, Vec2 to, float duration);
/// Tweens a rectangle's width, keeping its anchors.
Tween doWidth(RectTransform& rect, float to, float duration);

}  // namespace engine
