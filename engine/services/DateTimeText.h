#pragma once
// Dates and times as text in a culture's own form. The general form is the short date followed by
// the long time ("3/14/2024 9:05:07 PM" in en-US, "14.03.2024 21:05:07" in de-DE); writing a moment
// and reading it back gives the same moment to the second.

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"

namespace engine {

class DateTimeText {
 public:
  /// The general date and long time form in `culture`.
  static std::string format(const DateTime& value, const Culture& culture = Culture::current());
  /// `value` written with a pattern (see Culture for the letters).
  static std::string format(const DateTime& value, std::string_view pattern, const Culture& culture);
  /// Reads text written in `culture`'s general form, also accepting its short date with the short
  /// time or alone, and ISO 8601; none when nothing fits or the moment does not exist.
  static std::optional<DateTime> parse(std::string_view text, const Culture& culture = Culture::current());
  /// Reads text that must follow `pattern` exactly (one-digit fields may have one or two digits,
  /// AM/PM words are matched without regard to case, runs of spaces count as one).
  static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern,
                                            const Culture& culture);
};

}  // namespace engine
