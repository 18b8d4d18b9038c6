#pragma once
// ISO 8601 dates and times: "2024-03-14", "2024-03-14T21:05:07", with an optional fraction of a
// second and an optional zone ("Z", "+01:00", "-0530"). A moment given with a zone is converted to
// the device's local wall time.

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/DateTime.h"

namespace engine {

class Iso8601 {
 public:
  /// "yyyy-MM-ddTHH:mm:ss" of a local wall time (with ".fff" when it has milliseconds).
  static std::string format(const DateTime& value);
  /// Reads an ISO 8601 date or date and time (extended form, or basic form "20240314T210507");
  /// none when it is malformed or names no real moment.
  static std::optional<DateTime> parse(std::string_view text);
};

}  // namespace engine
