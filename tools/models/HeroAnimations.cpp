/*
 * Turns the styles and numbers of one HeroMotion into the clips and states that animate a hero.
 * build() takes a rest pose for each weapon from swordRest() and bowRest(), loops a breathing idle
 * around each, and adds a sword attack, a shot and a death. An attack starts and ends its arms in
 * the rest pose of its weapon, which keeps the joins between states small. The styles choose the
 * poses and the motion's times place them: the blow lands at swordHit and the shot leaves at
 * bowRelease.
 */
#include "models/HeroAnimations.h"

#include <string>
#include <tuple>
#include <utility>

#include "models/ClipMaker.h"

namespace {

using engine::Ease;
using engine::Vec3;

constexpr const char* BODY = "Body";
constexpr const char* HEAD = "Body/Head";
constexpr const char* RIGHT_ARM = "Body/RightArm";
constexpr const char* LEFT_ARM = "Body/LeftArm";
// Spear and staff sit below an arm in the tree, so they follow the arm's turning, and their own
// keys only set the angle in the fist.
constexpr const char* SPEAR = "Body/RightArm/Hand/Spear";
constexpr const char* STAFF = "Body/LeftArm/Hand/Staff";

// Arm poses about the shoulder: x pitches the arm (0 hangs, -90 ahead, -170 overhead), y swings it
// across the chest.
constexpr Vec3 kSwordReady{-30, 0, 0};
constexpr Vec3 kOffHandRest{-8, 0, 0};
// The staff and the spear stand upright in the fist at rest: their pitch adds to the arm's, and a
// sum of -90 points them straight up, 0 straight ahead.
constexpr float kUprightInHand = -78;

Vec3 pitch(float degrees) { return {degrees, 0, 0}; }

/// The rest pose of the arms with a weapon, and the breathing around it.
struct RestPose {
  Vec3 right;
  Vec3 left;
};

// Used by both the idle and the attack clip, so a change here moves the start and end of each
// together.
RestPose swordRest(const HeroMotion& m) {
  // The arm's -12 and the spear's kUprightInHand of -78 make -90, so the spear stands upright at
  // rest. Change one and the other must follow.
  if (m.swing == SwingStyle::Thrust) return {pitch(-12), kOffHandRest};
  if (m.swing == SwingStyle::DualStab) return {{-20, 0, 0}, {-20, 0, 0}};
  if (m.swing == SwingStyle::Lunge) return {{-25, 0, 0}, kOffHandRest};
  if (m.swing == SwingStyle::ShieldChop) return {kSwordReady, {-18, 0, 0}};
  return {kSwordReady, kOffHandRest};
}

RestPose bowRest(const HeroMotion& m) {
  switch (m.shot) {
    case ShotStyle::Bow:
      return {{-40, -8, 0}, {-64, 0, 0}};
    case ShotStyle::Crossbow:
      return {{-62, -10, 0}, {-58, 28, 0}};
    case ShotStyle::Cast:
      break;
  }
  // Reached by Cast. The left arm's -12 and the staff's -78 again make -90, upright.
  return {kSwordReady, pitch(-12)};
}

// One breath lasts `p` seconds: every track leaves its pose at 0, is farthest from it at half time
// and is back at `p`, so the loop closes without a jump.
std::shared_ptr<const engine::AnimationClip> idleClip(const char* name, const HeroMotion& m, RestPose rest) {
  const float p = m.breathPeriod;
  const float h = p * 0.5f;
  const Vec3 lean{m.stoop, 0, 0};
  // Adds `amount` to the pitch at half time only: a right arm resting at -30 with an amount of -6
  // goes to -36 and back.
  auto sway = [&](Vec3 pose, float amount) {
    return Keys{{0, pose, Ease::InOutSine}, {h, pose + Vec3{amount, 0, 0}, Ease::InOutSine}, {p, pose}};
  };
  return ClipMaker(name, p, true)
      .move(BODY, {{0, {0, 0, 0}, Ease::InOutSine}, {h, {0, m.breath, 0}, Ease::InOutSine}, {p, {0, 0, 0}}})
      .turn(BODY, sway(lean, 1.5f))
      .turn(HEAD, {{0, {0, 0, 0}, Ease::InOutSine}, {h, {-4, 0, 0}, Ease::InOutSine}, {p, {0, 0, 0}}})
      .turn(RIGHT_ARM, sway(rest.right, -6))
      .turn(LEFT_ARM, sway(rest.left, -4))
      .clip();
}

// Whatever the style, the striking pose is keyed at `t`, so the blow seen on screen falls on
// swordHit. Wind-up times are fractions of `t` and recovery times are fixed offsets after it: a
// later hit stretches the wind-up and leaves the recovery as it was.
ClipMaker swordClip(const HeroMotion& m) {
  const float t = m.swordHit;
  const RestPose r = swordRest(m);
  const Vec3 lean{m.stoop, 0, 0};
  switch (m.swing) {
    case SwingStyle::Chop:
    case SwingStyle::ShieldChop: {
      // With a hit at 0.4 the arm is highest at 0.22, strikes at 0.4, settles at 0.52 and is back
      // at rest at 0.85.
      const float end = t + 0.45f;
      ClipMaker c("AttackSword", end, false);
      // From -172 to -42 is 130 degrees, less than half a turn, so the short way that turn() takes
      // leads forward and down past -90, straight ahead. A step of more than 180 would swing the
      // weapon round behind the hero.
      c.turn(RIGHT_ARM, {{0, r.right, Ease::OutQuad},
                         {t * 0.55f, {-172, 0, 0}, Ease::InQuad},
                         {t, {-42, 0, 0}, Ease::OutQuad},
                         {t + 0.12f, {-36, 0, 0}, Ease::InOutSine},
                         {end, r.right}});
      // The poses are added to `lean`, so a stooped hero keeps its stoop through the blow and ends
      // in the lean of its idle.
      c.turn(BODY, {{0, lean, Ease::OutQuad},
                    {t * 0.55f, lean + Vec3{-10, -8, 0}, Ease::InQuad},
                    {t, lean + Vec3{18, 6, 0}, Ease::OutQuad},
                    {end, lean}});
      c.move(BODY, {{0, {0, 0, 0}},
                    {t * 0.55f, {0, 0.1f, -0.1f}, Ease::InQuad},
                    {t, {0, -0.1f, 0.6f}, Ease::InOutSine},
                    {end, {0, 0, 0}}});
      // The shield arm is up at 0.4 of the hit time, before the weapon peaks at 0.55, and stays
      // raised until 0.15 s after the blow. Without a shield the arm swings back past hanging
      // instead, to 28.
      if (m.swing == SwingStyle::ShieldChop)
        c.turn(LEFT_ARM, {{0, r.left, Ease::OutBack},
                          {t * 0.4f, {-80, 18, 0}},
                          {t + 0.15f, {-70, 10, 0}, Ease::InOutSine},
                          {end, r.left}});
      else
        c.turn(LEFT_ARM, {{0, r.left, Ease::OutQuad}, {t, {28, 0, 0}, Ease::InOutSine}, {end, r.left}});
      return c;
    }
    case SwingStyle::DualStab: {
      const float end = t + 0.4f;
      ClipMaker c("AttackSword", end, false);
      const float coil = t * 0.6f;
      // Keys both arms from one set of poses; `side` flips only the yaw, so the arms mirror each
      // other.
      for (const auto& [path, rest, side] :
           {std::tuple{RIGHT_ARM, r.right, -1.0f}, std::tuple{LEFT_ARM, r.left, 1.0f}})
        c.turn(path, {{0, rest, Ease::OutQuad},
                      {coil, {25, side * 10, 0}, Ease::InQuad},
                      {t, {-92, side * 9, 0}, Ease::OutQuad},
                      {t + 0.12f, {-88, side * 9, 0}, Ease::InOutSine},
                      {end, rest}});
      c.turn(
          BODY,
          {{0, lean}, {coil, lean + Vec3{16, 0, 0}, Ease::InQuad}, {t, lean + Vec3{10, 0, 0}}, {end, lean}});
      // Crouches low and back during the coil, then springs 1.1 forward for the stab. The last key
      // returns to the origin, where the idle starts.
      c.move(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                    {coil, {0, -0.3f, -0.3f}, Ease::InQuad},
                    {t, {0, 0.05f, 1.1f}, Ease::OutQuad},
                    {t + 0.12f, {0, 0, 1.0f}, Ease::InOutSine},
                    {end, {0, 0, 0}}});
      return c;
    }
    case SwingStyle::Cleave: {
      // The longest recovery of the swings. The keys at t + 0.2 almost repeat those at `t`, so the
      // heavy blow hangs for a moment before the hero straightens.
      const float end = t + 0.6f;
      const float wind = t * 0.62f;
      ClipMaker c("AttackSword", end, false);
      c.turn(RIGHT_ARM, {{0, r.right, Ease::InOutSine},
                         {wind, {-178, -10, 0}, Ease::InCubic},
                         {t, {-22, 12, 0}, Ease::OutQuad},
                         {t + 0.2f, {-18, 12, 0}, Ease::InOutSine},
                         {end, r.right}});
      // The off arm goes up at the same moment as the weapon arm, but has no hold after the blow
      // and starts back at once.
      c.turn(LEFT_ARM, {{0, r.left, Ease::InOutSine},
                        {wind, {-120, 20, 0}, Ease::InCubic},
                        {t, {-10, 0, 0}},
                        {end, r.left}});
      c.turn(BODY, {{0, lean, Ease::InOutSine},
                    {wind, lean + Vec3{-12, -25, 0}, Ease::InCubic},
                    {t, lean + Vec3{26, 14, 0}, Ease::OutQuad},
                    {t + 0.2f, lean + Vec3{24, 12, 0}, Ease::InOutSine},
                    {end, lean}});
      c.move(BODY, {{0, {0, 0, 0}, Ease::InOutSine},
                    {wind, {0, 0.15f, -0.2f}, Ease::InCubic},
                    {t, {0, -0.3f, 0.7f}, Ease::OutQuad},
                    {t + 0.2f, {0, -0.28f, 0.7f}, Ease::InOutSine},
                    {end, {0, 0, 0}}});
      return c;
    }
    case SwingStyle::Thrust: {
      const float end = t + 0.45f;
      const float draw = t * 0.5f;
      ClipMaker c("AttackSword", end, false);
      // The spear comes down level and is driven ahead with a lunge.
      c.turn(RIGHT_ARM, {{0, r.right, Ease::OutQuad},
                         {draw, {12, 0, 0}, Ease::InQuad},
                         {t, {-22, 0, 0}, Ease::OutQuad},
                         {end, r.right}});
      // The spear's pitch offsets the arm's to keep the point level: 12 and -14 at the draw, then
      // -22 and 20 at the hit, both make -2, almost straight ahead. Arm and spear keys must
      // therefore be changed as a pair. The idle has no spear track, so this clip itself must
      // bring the spear back upright.
      c.turn(SPEAR, {{0, pitch(kUprightInHand), Ease::OutQuad},
                     {draw, pitch(-14), Ease::InQuad},
                     {t, pitch(20), Ease::OutQuad},
                     {t + 0.12f, pitch(18), Ease::InOutSine},
                     {end, pitch(kUprightInHand)}});
      c.turn(BODY, {{0, lean},
                    {draw, lean + Vec3{-6, -12, 0}, Ease::InQuad},
                    {t, lean + Vec3{12, 8, 0}, Ease::OutQuad},
                    {end, lean}});
      // Draws back 0.45 and then drives 1.3 ahead, the longest step of the swings.
      c.move(BODY, {{0, {0, 0, 0}},
                    {draw, {0, 0, -0.45f}, Ease::InQuad},
                    {t, {0, -0.15f, 1.3f}, Ease::OutQuad},
                    {t + 0.12f, {0, -0.12f, 1.2f}, Ease::InOutSine},
                    {end, {0, 0, 0}}});
      c.turn(LEFT_ARM, {{0, r.left}, {t, {35, 0, 0}, Ease::InOutSine}, {end, r.left}});
      return c;
    }
    case SwingStyle::Lunge: {
      const float end = t + 0.45f;
      const float guard = t * 0.5f;
      ClipMaker c("AttackSword", end, false);
      // The hand waits across the chest in guard, then straightens to -93, about level ahead,
      // while the body's step adds the reach.
      c.turn(RIGHT_ARM, {{0, r.right, Ease::OutQuad},
                         {guard, {-62, 22, 0}, Ease::InQuad},
                         {t, {-93, 0, 0}, Ease::OutQuad},
                         {t + 0.12f, {-90, 0, 0}, Ease::InOutSine},
                         {end, r.right}});
      // The free arm is thrown back and outward as the weapon arm goes ahead.
      c.turn(LEFT_ARM, {{0, r.left, Ease::OutQuad},
                        {guard, {-20, 0, -30}},
                        {t, {40, 0, -40}, Ease::OutQuad},
                        {end, r.left}});
      c.turn(BODY, {{0, lean},
                    {guard, lean + Vec3{-4, -20, 0}, Ease::InQuad},
                    {t, lean + Vec3{10, -8, 0}, Ease::OutQuad},
                    {end, lean}});
      c.move(BODY, {{0, {0, 0, 0}},
                    {guard, {0, -0.1f, -0.25f}, Ease::InQuad},
                    {t, {0, -0.25f, 1.25f}, Ease::OutQuad},
                    {t + 0.12f, {0, -0.25f, 1.2f}, Ease::InOutSine},
                    {end, {0, 0, 0}}});
      return c;
    }
  }
  // Reached only by a swing value that matches no case: a clip with a length but no tracks, so the
  // state still ends and hands over to the idle.
  return ClipMaker("AttackSword", t + 0.4f, false);
}

// As with the sword, the wind-up scales with the release time while the recovery is a fixed 0.45 s
// after it.
ClipMaker bowClip(const HeroMotion& m) {
  const float t = m.bowRelease;
  const RestPose r = bowRest(m);
  const Vec3 lean{m.stoop, 0, 0};
  const float end = t + 0.45f;
  ClipMaker c("AttackBow", end, false);
  switch (m.shot) {
    case ShotStyle::Bow: {
      const float raise = t * 0.35f;
      // The bow arm is up at 0.35 of the release time and hardly moves until 0.15 s after it, so
      // the aim holds while the string is drawn and let go.
      c.turn(LEFT_ARM, {{0, r.left, Ease::OutQuad},
                        {raise, {-89, 0, 0}},
                        {t + 0.15f, {-87, 0, 0}, Ease::InOutSine},
                        {end, r.left}});
      c.turn(RIGHT_ARM, {{0, r.right, Ease::OutQuad},
                         {raise, {-92, -34, 0}, Ease::InOutSine},
                         {t - 0.02f, {-78, -12, 0}},
                         {t + 0.08f, {-70, 28, 0}, Ease::OutQuad},
                         {end, r.right}});
      // The string is pulled from 0.33 to 1.0 and let go 0.02 s before `t`, so it is already
      // springing back at the release. That key follows `raise` only if bowRelease is more than
      // about 0.031 s. The idles do not key the string, so the clip returns it to its first place.
      c.move(HeroAnimations::BOW_STRING_PATH, {{0, {0, 0.33f, 0}},
                                               {raise, {0, 0.33f, 0}, Ease::InOutSine},
                                               {t - 0.02f, {0, 1.0f, 0}},
                                               {t + 0.1f, {0, 0.33f, 0}}});
      c.turn(BODY, {{0, lean, Ease::OutQuad},
                    {raise, lean + Vec3{0, -14, 0}},
                    {t, lean + Vec3{-3, -16, 0}},
                    {t + 0.1f, lean + Vec3{-6, -10, 0}, Ease::InOutSine},
                    {end, lean}});
      return c;
    }
    case ShotStyle::Crossbow: {
      // The pose reached here is keyed again at `t`, so the weapon holds still on the target until
      // the shot; both arms then kick up within 0.07 s.
      const float aim = t * 0.45f;
      c.turn(RIGHT_ARM, {{0, r.right, Ease::OutQuad},
                         {aim, {-88, -4, 0}},
                         {t, {-88, -4, 0}, Ease::OutQuad},
                         {t + 0.07f, {-108, -4, 0}, Ease::InOutSine},
                         {end, r.right}});
      c.turn(LEFT_ARM, {{0, r.left, Ease::OutQuad},
                        {aim, {-84, 30, 0}},
                        {t, {-84, 30, 0}, Ease::OutQuad},
                        {t + 0.07f, {-102, 30, 0}, Ease::InOutSine},
                        {end, r.left}});
      // The string stays cocked at -0.75 until the shot, snaps to -1.22 within 0.04 s and remains
      // there for most of the recovery. It is cocked again in the last 0.05 s, since no idle clip
      // would do it.
      c.move(HeroAnimations::CROSSBOW_STRING_PATH, {{0, {0, -0.75f, 0.24f}},
                                                    {t, {0, -0.75f, 0.24f}},
                                                    {t + 0.04f, {0, -1.22f, 0.24f}},
                                                    {end - 0.05f, {0, -1.22f, 0.24f}},
                                                    {end, {0, -0.75f, 0.24f}}});
      c.turn(BODY, {{0, lean, Ease::OutQuad},
                    {aim, lean + Vec3{4, 0, 0}},
                    {t, lean + Vec3{4, 0, 0}, Ease::OutQuad},
                    {t + 0.08f, lean + Vec3{-8, 0, 0}, Ease::InOutSine},
                    {end, lean}});
      // The recoil pushes the body 0.35 back just after the shot; before that it stands still.
      c.move(BODY, {{0, {0, 0, 0}},
                    {t, {0, 0, 0}, Ease::OutQuad},
                    {t + 0.08f, {0, 0, -0.35f}, Ease::InOutSine},
                    {end, {0, 0, 0}}});
      return c;
    }
    case ShotStyle::Cast: {
      const float raise = t * 0.6f;
      // The staff stays upright while it is raised, then points at the foe as it comes down.
      c.turn(LEFT_ARM, {{0, r.left, Ease::OutQuad},
                        {raise, {-160, 0, 0}, Ease::InQuad},
                        {t, {-88, 0, 0}, Ease::OutBack},
                        {t + 0.15f, {-86, 0, 0}, Ease::InOutSine},
                        {end, r.left}});
      // Arm and staff pitches add up: -12 and -78 at rest and -160 and 70 when raised both make
      // -90, upright, while -88 and 80 at the release make -8, almost straight ahead. Changing an
      // arm key means changing the staff key of the same time.
      c.turn(STAFF, {{0, pitch(kUprightInHand), Ease::OutQuad},
                     {raise, pitch(70), Ease::InQuad},
                     {t, pitch(80), Ease::OutBack},
                     {t + 0.15f, pitch(78), Ease::InOutSine},
                     {end, pitch(kUprightInHand)}});
      c.turn(RIGHT_ARM,
             {{0, r.right}, {raise, {-100, 0, 30}, Ease::InQuad}, {t, {-40, 0, 10}}, {end, r.right}});
      c.turn(BODY, {{0, lean, Ease::OutQuad},
                    {raise, lean + Vec3{-10, 0, 0}, Ease::InQuad},
                    {t, lean + Vec3{12, 0, 0}, Ease::OutBack},
                    {end, lean}});
      // Rises 0.3 with the staff and comes down 0.3 ahead as the spell is released.
      c.move(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                    {raise, {0, 0.3f, 0}, Ease::InQuad},
                    {t, {0, -0.05f, 0.3f}},
                    {end, {0, 0, 0}}});
      return c;
    }
  }
  // A shot value that matches no case gets the bare clip, which still has its length.
  return c;
}

ClipMaker dieClip(const HeroMotion& m) {
  const float d = m.dieDuration;
  // The body hits the ground at 0.7 of the clip. In each fall it then bounces up a few degrees by
  // 0.82 and settles back at the end: with a duration of 1 s, it lands at 0.7, bounces at 0.82 and
  // lies still at 1.
  const float down = d * 0.7f;
  ClipMaker c("Die", d, false);
  switch (m.fall) {
    case FallStyle::Back:
      // Tips 12 degrees forward first, so the fall to -88 behind reads as a recoil.
      c.turn(BODY, {{0, {m.stoop, 0, 0}, Ease::OutQuad},
                    {d * 0.15f, {12, 0, 0}, Ease::InQuad},
                    {down, {-88, 0, 0}, Ease::OutQuad},
                    {d * 0.82f, {-80, 0, 0}, Ease::InQuad},
                    {d, {-88, 0, 0}}});
      c.move(BODY, {{0, {0, 0, 0}}, {down, {0, 0.5f, -0.4f}}, {d, {0, 0.5f, -0.4f}}});
      c.turn(RIGHT_ARM, {{0, kSwordReady}, {down, {-150, 0, 20}, Ease::OutBack}, {d, {-150, 0, 20}}});
      c.turn(LEFT_ARM, {{0, kOffHandRest}, {down, {-150, 0, -20}, Ease::OutBack}, {d, {-150, 0, -20}}});
      break;
    case FallStyle::Forward:
      // The mirror of the backward fall: a short sway back to -14, then down onto the front.
      c.turn(BODY, {{0, {m.stoop, 0, 0}, Ease::OutQuad},
                    {d * 0.15f, {-14, 0, 0}, Ease::InQuad},
                    {down, {86, 0, 0}, Ease::OutQuad},
                    {d * 0.82f, {78, 0, 0}, Ease::InQuad},
                    {d, {86, 0, 0}}});
      c.move(BODY, {{0, {0, 0, 0}}, {down, {0, 0.5f, 0.4f}}, {d, {0, 0.5f, 0.4f}}});
      c.turn(RIGHT_ARM, {{0, kSwordReady}, {down, {-165, 0, 15}, Ease::OutBack}, {d, {-165, 0, 15}}});
      c.turn(LEFT_ARM, {{0, kOffHandRest}, {down, {-165, 0, -15}, Ease::OutBack}, {d, {-165, 0, -15}}});
      break;
    case FallStyle::Kneel:
      // Sinks to the knees by 0.35 of the clip, then rolls over sideways about z; the pitch stays
      // near 20 throughout the roll.
      c.turn(BODY, {{0, {m.stoop, 0, 0}, Ease::OutQuad},
                    {d * 0.35f, {18, 0, 0}, Ease::InQuad},
                    {down, {20, 0, 84}, Ease::OutQuad},
                    {d * 0.82f, {20, 0, 78}, Ease::InQuad},
                    {d, {20, 0, 84}}});
      c.move(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                    {d * 0.35f, {0, -0.7f, 0}, Ease::InQuad},
                    {down, {-0.6f, 0.4f, 0}},
                    {d, {-0.6f, 0.4f, 0}}});
      // Lying on its side, arms held out ahead along the ground, so the weapon lies flat too.
      c.turn(RIGHT_ARM, {{0, kSwordReady}, {d * 0.35f, {-20, 0, 0}}, {down, {-82, 0, 0}}, {d, {-82, 0, 0}}});
      c.turn(LEFT_ARM, {{0, kOffHandRest}, {d * 0.35f, {-30, 0, 0}}, {down, {-70, 0, 0}}, {d, {-70, 0, 0}}});
      break;
  }
  // Stands after the switch because every fall shares it: the head drops back to -20 by the
  // landing and stays there.
  c.turn(HEAD, {{0, {0, 0, 0}}, {down, {-20, 0, 0}, Ease::OutQuad}, {d, {-20, 0, 0}}});
  return c;
}

}  // namespace

// Makes a new controller on each call, so a caller that wants to share one must keep it.
std::shared_ptr<const engine::AnimatorController> HeroAnimations::build(const HeroMotion& motion) {
  auto controller = std::make_shared<engine::AnimatorController>();
  const RestPose sword = swordRest(motion);
  const RestPose bow = bowRest(motion);
  // The idles name no next state and simply loop.
  controller->addState(ClipMaker::state(IDLE, idleClip(IDLE, motion, sword)));
  controller->addState(ClipMaker::state(IDLE_BOW, idleClip(IDLE_BOW, motion, bow)));
  controller->addState(ClipMaker::state(ATTACK_SWORD, swordClip(motion).clip(), IDLE));
  // A caster has one idle for both weapons, so its shot returns to it.
  const bool castIdle = motion.shot == ShotStyle::Cast;
  // IDLE_BOW is added for a caster too, though its shot does not lead there.
  controller->addState(ClipMaker::state(ATTACK_BOW, bowClip(motion).clip(), castIdle ? IDLE : IDLE_BOW));
  // No next state, so death does not lead back to an idle.
  controller->addState(ClipMaker::state(DIE, dieClip(motion).clip()));
  controller->setDefaultState(IDLE);
  return controller;
}
