// Dates and times as text: the first byte picks a culture, the rest is read in it. Anything is a
// real moment or refused; a moment that is read writes in that culture (and in ISO 8601) as text
// that reads back as the same moment to the second. A zoned ISO time is read near the wall time
// it was written with.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/services/Culture.h"
#include "engine/services/DateTimeText.h"
#include "engine/services/Iso8601.h"

namespace {

void checkMoment(const engine::DateTime& v, const engine::Culture& culture, std::string_view text) {
  const std::string where = " (" + std::string(text) + " in '" + culture.name + "')";
  fuzz::check(v.year() >= 1 && v.year() <= 9999, "a year outside 1..9999" + where);
  const auto sameParts = engine::DateTime::fromParts(v.year(), v.month(), v.day(), v.hour(), v.minute(),
                                                     v.second(), v.millisecond());
  fuzz::check(sameParts && *sameParts == v, "a moment whose parts name another moment" + where);
  const std::string written = engine::DateTimeText::format(v, culture);
  const auto back = engine::DateTimeText::parse(written, culture);
  fuzz::check(back && *back == v.wholeSeconds(), "'" + written + "' does not read back" + where);
  const std::string iso = engine::Iso8601::format(v);
  const auto isoBack = engine::Iso8601::parse(iso);
  fuzz::check(isoBack && *isoBack == v, "'" + iso + "' does not read back" + where);
}

// A zoned ISO time lies within two days of the wall time it was written with: the zone offset
// written is under a day and the device's own is too.
void checkZoned(std::string_view text, const engine::DateTime& v) {
  std::string_view wall = text;
  if (!wall.empty() && (wall.back() == 'Z' || wall.back() == 'z')) {
    wall.remove_suffix(1);
  } else {
    // The sign of an offset comes after the date ("2024-03-14T" or "20240314T" at least).
    const std::size_t sign = wall.find_last_of("+-");
    if (sign == std::string_view::npos || sign < 10) return;
    wall = wall.substr(0, sign);
  }
  const auto unzoned = engine::Iso8601::parse(wall);
  if (!unzoned) return;
  const double apart = v.secondsSince(*unzoned);
  fuzz::check(apart > -2 * 86400 && apart < 2 * 86400,
              "'" + std::string(text) + "' is read days away from the time it names");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto cultures = engine::Culture::all();
  const engine::Culture& culture = cultures[data[0] % cultures.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (auto v = engine::DateTimeText::parse(text, culture)) checkMoment(*v, culture, text);
  if (auto v = engine::Iso8601::parse(text)) {
    checkMoment(*v, culture, text);
    checkZoned(text, *v);
  }
  return 0;
}
