#pragma once
// Finds font files on the system through fontconfig.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FontWeight { Regular, Bold };

class FontLocator {
 public:
  /// The file of the installed font that fontconfig matches to `family` and `weight`, or none when no
  /// installed font has that family name (fontconfig's substitutes for other families are refused).
  static std::optional<std::string> find(std::string_view family, FontWeight weight);
  /// The default interface font: DejaVu Sans (fonts-dejavu-core) through fontconfig, then its usual
  /// Debian path; none when neither exists.
  static std::optional<std::string> defaultFont(FontWeight weight);
};

}  // namespace engine
