#pragma once
// Animator controllers as model files write them:
//
//   { "defaultState": "Idle",
//     "clips": { "idle": { "length": 1.2, "loop": true,
//                          "tracks": [ { "path": "Body", "property": "position",
//                                        "keys": [ { "time": 0, "value": [0, 1, 0], "ease": "InOutSine" },
//                                                  { "time": 0.6, "value": [0, 1.05, 0] } ] } ],
//                          "events": [ { "time": 0.5, "name": "step" } ] } },
//     "states": [ { "name": "Idle", "clip": "idle", "speed": 1 },
//                 { "name": "Attack", "clip": "attack", "next": "Idle", "blend": 0.1 } ] }
//
// Properties are "position", "rotation" (Euler degrees, short way), "euler" (each angle on its own),
// "scale" and "active" (value true/false). A clip's length defaults to its last key's time.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimationJson {
 public:
  /// Reads a controller; on a problem returns nullptr and sets `error` to what and where.
  static std::shared_ptr<AnimatorController> readController(const nlohmann::json& value,
                                                            const std::string& where, std::string& error);
  /// Writes a controller in the form readController reads.
  static nlohmann::json writeController(const AnimatorController& controller);
  /// Writes one clip in the form of the controller's "clips" entries.
  static nlohmann::json writeClip(const AnimationClip& clip);
  /// The file name of a property ("position", ...).
  static const char* propertyName(AnimProperty property);
};

}  // namespace engine
