/*
 * Turns a stored argument into text appended to the caller's string. Numbers with a format go to
 * the NumberFormat function for their stored type, and everything else takes the default text.
 */
#include "shell/util/FormatArg.h"

#include "shell/util/NumberFormat.h"

namespace Corvel {

bool FormatArg::isNumber() const {
  return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_) ||
         std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_);
}

bool FormatArg::isInteger() const {
  return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_);
}

void FormatArg::appendDefault(std::string& out) const {
  std::visit(
      [&out](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // The branches must be chosen at compile time, since the final append would not compile
        // for a number.
        if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
          out += std::to_string(v);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
          out += NumberFormat::shortest(v);
        } else if constexpr (std::is_same_v<V, bool>) {
          out += v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, char>) {
          out += v;
        } else {
          out.append(v);
        }
      },
      value_);
}

bool FormatArg::appendFormatted(std::string& out, std::string_view format, std::string& why) const {
  if (format.empty() || !isNumber()) {
    // Texts, flags and characters ignore a format, as numbers without one do.
    appendDefault(out);
    return true;
  }
  std::optional<std::string> text;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) {
    text = NumberFormat::formatInteger(*i, format, why);
  } else if (const auto* u = std::get_if<std::uint64_t>(&value_)) {
    text = NumberFormat::formatUnsigned(*u, format, why);
  } else if (const auto* f = std::get_if<float>(&value_)) {
    // Taking the shortest text from the float itself avoids digits that widening would expose:
    // 0.1f as a double reads 0.10000000149011612.
    text = (format == "G" || format == "g")
               ? NumberFormat::shortest(*f)
               : NumberFormat::formatFloating(static_cast<double>(*f), format, why);
  } else if (const auto* d = std::get_if<double>(&value_)) {
    text = NumberFormat::formatFloating(*d, format, why);
  }
  // Nothing has been appended yet, so a failed format leaves the output as it was.
  if (!text) return false;
  out += *text;
  return true;
}

}  // namespace Corvel
