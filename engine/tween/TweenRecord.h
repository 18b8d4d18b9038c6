#pragma once
// The state of one tween or tween sequence as the manager keeps it. Records live in pools owned by
// the manager and are reused; handles find them by address and generation. Only the tween code
// includes this header.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class TweenManager;
struct TweenRecord;

/// What a record animates.
enum class TweenKind : std::uint8_t {
  Call,           // nothing: a timer whose callbacks do the work (delayed calls)
  Float,          // a float through a getter and a setter
  Vec2,           // a Vec2 through a getter and a setter
  Vec3,           // a Vec3 through a getter and a setter
  Color,          // a Color through a getter and a setter
  Position,       // a transform's world position (or one axis of it)
  LocalPosition,  // a transform's local position (or one axis of it)
  Scale,          // a transform's local scale (or one axis of it)
  Rotation,       // a transform's world rotation
  LocalRotation,  // a transform's local rotation
  LookAt,         // a transform's world rotation, turning to face a point
  Sequence,       // a timeline of other records and callbacks
};

/// Getter and setter of a float value.
struct FloatAccess {
  std::function<float()> get;
  std::function<void(float)> set;
};
/// Getter and setter of a Vec2 value.
struct Vec2Access {
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
};
/// Getter and setter of a Vec3 value.
struct Vec3Access {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
};
/// Getter and setter of a Color value.
struct ColorAccess {
  std::function<Color()> get;
  std::function<void(Color)> set;
};

/// One entry on a sequence's timeline: a nested record or a callback.
struct SequenceItem {
  double at = 0;                 // start on the sequence's timeline, in seconds
  TweenRecord* child = nullptr;  // the nested tween or sequence; nullptr for a callback
  std::function<void()> callback;
};

/// Everything about one tween or sequence.
struct TweenRecord {
  /// True for records that hold a timeline.
  bool isSequence() const { return kind == TweenKind::Sequence; }
  /// True for records that write to a transform.
  bool targetsTransform() const { return kind >= TweenKind::Position && kind <= TweenKind::LookAt; }
  /// Length of all loops together (infinite loops: infinity).
  double fullDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
  }

  // Read every frame: kept together at the front so that one update touches few cache lines.
  TweenManager* owner = nullptr;
  TweenRecord* parent = nullptr;  // the sequence that drives this record, if any
  std::uint32_t generation = 1;   // bumped when the record dies, which invalidates its handles
  std::uint32_t version = 0;      // bumped by every move of the playhead, to notice re-entrant jumps
  TweenKind kind = TweenKind::Call;
  bool alive = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool rendered = false;  // a sequence has drawn its timeline at least once since its (re)start
  bool realTime = false;
  bool autoKill = true;
  bool hasLink = false;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;        // -1: infinite
  int loop = 0;         // the loop the playhead is in
  int axis = -1;        // one axis of a position or scale, or -1 for all
  double duration = 0;  // one loop, in seconds (speed-based: known once started)
  double local = 0;     // the playhead's time inside its loop
  double delay = 0;
  double delayElapsed = 0;
  Handle<Transform> transform;
  std::array<float, 4> start{};  // start value, captured when the tween starts
  std::array<float, 4> end{};    // end value, worked out when the tween starts
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;

  // Read when the tween starts, ends or is looked up.
  bool relative = false;
  bool speedBased = false;
  bool fromSet = false;
  RotateMode rotateMode = RotateMode::Fast;
  AxisConstraint constraint = AxisConstraint::None;
  LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
  double speed = 0;  // units per second for speed-based tweens
  const void* target = nullptr;
  Handle<GameObject> link;
  Vec3 up = Vec3::up();
  std::array<float, 4> to{};    // the value as given to the builder
  std::array<float, 4> from{};  // the start value of a from() tween
  Quat startRot{};
  Quat endRot{};
  std::variant<std::monostate, FloatAccess, Vec2Access, Vec3Access, ColorAccess> access;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  std::vector<SequenceItem> items;  // sequences only, sorted by time once the sequence starts
  double lastInsert = 0;            // where join() places the next item
};

}  // namespace engine
