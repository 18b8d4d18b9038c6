#pragma once
// Easing curves: pure functions that bend the normalised time of a tween. Every curve maps 0 to 0
// and 1 to 1 exactly; "In" curves start slowly, "Out" curves end slowly, "InOut" do both. Back and
// Elastic curves overshoot the range on the way; Bounce stays inside it.

namespace engine {

/// The easing curves a tween can follow.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The curve every new tween follows until told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Number of curves in Ease, for iterating over all of them.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The eased value of `t`; `t` is clamped to [0, 1], and 0 and 1 map to exactly 0 and 1.
float evaluate(Ease ease, float t);

}  // namespace engine
