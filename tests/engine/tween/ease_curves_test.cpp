/*
 * Checks the easing curves, which map a time from 0 to 1 onto progress, through the single
 * function evaluate. Some tests loop over every curve by number for the shared rules at the ends
 * of the range; others take chosen groups and check known values, mirror symmetry, steady rise or
 * overshoot. Failure messages name a curve by its enum number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Lets the loops visit every curve by number, which relies on the enum values running from 0 to
// kEaseCount - 1 without gaps.
Ease easeAt(int i) { return static_cast<Ease>(i); }

struct Sample {
  Ease ease;
  float t;
  float expected;
};

struct Pair {
  Ease in;
  Ease out;
};

}  // namespace

// Compared exactly, not within a tolerance: an animation that reaches time 1 has to land on its
// target value, with no small remainder from powers or sines.
TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtExactlyOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE("ease #" + std::to_string(i));
    EXPECT_EQ(evaluate(easeAt(i), 0.0f), 0.0f);
    EXPECT_EQ(evaluate(easeAt(i), 1.0f), 1.0f);
  }
}

// Callers may overshoot the end with a large time step, so times below 0 or above 1 give the end
// values. This holds even for curves that overshoot inside the range.
TEST(EaseCurves, TimeOutsideTheUnitRangeIsClamped) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE("ease #" + std::to_string(i));
    EXPECT_EQ(evaluate(easeAt(i), -0.5f), 0.0f);
    EXPECT_EQ(evaluate(easeAt(i), 3.0f), 1.0f);
  }
}

// The numbers follow from the curve formulas. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375,
// InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
TEST(EaseCurves, KnownValuesInsideTheRange) {
  const Sample samples[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
      {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
      {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the end of the first, highest hop
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE("ease #" + std::to_string(static_cast<int>(s.ease)) + " at " + std::to_string(s.t));
    EXPECT_NEAR(evaluate(s.ease, s.t), s.expected, 1e-5f);
  }
}

// An out curve is its in curve turned by half a circle: out(t) = 1 - in(1 - t). For the quadratic
// pair at 0.25, in(0.75) is 0.5625, which leaves 0.4375.
TEST(EaseCurves, OutCurvesMirrorTheirInCurves) {
  const Pair pairs[] = {
      {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
      {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
      {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE("ease #" + std::to_string(static_cast<int>(p.in)));
    for (float t = 0.05f; t < 1.0f; t += 0.1f)
      EXPECT_NEAR(evaluate(p.out, t), 1.0f - evaluate(p.in, 1.0f - t), 1e-4f);
  }
}

TEST(EaseCurves, InOutCurvesArePointSymmetricAboutTheMiddle) {
  const Ease inOut[] = {Ease::InOutSine,    Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                        Ease::InOutQuint,   Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                        Ease::InOutElastic, Ease::InOutBounce};
  for (Ease e : inOut) {
    SCOPED_TRACE("ease #" + std::to_string(static_cast<int>(e)));
    EXPECT_NEAR(evaluate(e, 0.5f), 0.5f, 1e-4f);
    // Half the range is enough, because each step also evaluates the mirrored time.
    for (float t = 0.05f; t < 0.5f; t += 0.1f)
      EXPECT_NEAR(evaluate(e, t) + evaluate(e, 1.0f - t), 1.0f, 1e-4f);
  }
}

TEST(EaseCurves, PlainCurvesRiseSteadilyAndStayInRange) {
  const Ease monotone[] = {
      Ease::Linear,     Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,  Ease::OutQuad,
      Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
      Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,  Ease::OutExpo,
      Ease::InOutExpo,  Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc};
  for (Ease e : monotone) {
    SCOPED_TRACE("ease #" + std::to_string(static_cast<int>(e)));
    float previous = 0.0f;
    // Dividing a whole number avoids adding up float steps, and the last step is exactly 1. As
    // previous starts at 0, the first comparison also rules out negative values.
    for (int i = 1; i <= 100; ++i) {
      const float v = evaluate(e, i / 100.0f);
      EXPECT_GE(v, previous);
      EXPECT_LE(v, 1.0f);
      previous = v;
    }
  }
}

TEST(EaseCurves, BackAndElasticOvershootWhileBounceStaysInside) {
  // The starting values are the curves' own end values or the opposite bound, so only samples from
  // inside the range can produce an overshoot.
  float maxOutBack = 0, minInBack = 0, maxOutElastic = 0, minBounce = 1, maxBounce = 0;
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.0f;
    maxOutBack = std::max(maxOutBack, evaluate(Ease::OutBack, t));
    minInBack = std::min(minInBack, evaluate(Ease::InBack, t));
    maxOutElastic = std::max(maxOutElastic, evaluate(Ease::OutElastic, t));
    minBounce = std::min(minBounce, evaluate(Ease::OutBounce, t));
    maxBounce = std::max(maxBounce, evaluate(Ease::OutBounce, t));
  }
  // The classic back overshoot is about 10 %.
  EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);
  // The mirror image of the out curve: a peak of 1.1 there becomes a dip of 1 - 1.1 = -0.1 here.
  EXPECT_NEAR(minInBack, -0.1f, 0.01f);
  EXPECT_GT(maxOutElastic, 1.05f);
  // Bounce turns back at 1 instead of passing it, unlike the other two.
  EXPECT_GE(minBounce, 0.0f);
  EXPECT_LE(maxBounce, 1.0f);
}
