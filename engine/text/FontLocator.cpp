#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <filesystem>
#include <memory>

namespace engine {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

// Our own configuration rather than fontconfig's global one (FcInit), so that everything it holds is
// released at exit and leak checkers stay quiet. Loaded once: reading the font cache costs milliseconds.
FcConfig* config() {
  static const std::unique_ptr<FcConfig, ConfigDeleter> loaded(FcInitLoadConfigAndFonts());
  return loaded.get();
}

}  // namespace

std::optional<std::string> FontLocator::find(std::string_view family, FontWeight weight) {
  FcConfig* fc = config();
  if (fc == nullptr) return std::nullopt;
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  const std::string familyName(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                      weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(fc, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(fc, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;

  // fontconfig always answers with its best substitute; only a font of the asked family will do, since
  // the layout's metrics and look are chosen for it.
  FcChar8* matchedFamily = nullptr;
  bool sameFamily = false;
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(matchedFamily), familyName.c_str()) == 0) {
      sameFamily = true;
      break;
    }
  }
  if (!sameFamily) return std::nullopt;
  if (weight == FontWeight::Bold) {
    int matchedWeight = 0;
    if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight) != FcResultMatch ||
        matchedWeight < FC_WEIGHT_DEMIBOLD)
      return std::nullopt;
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return std::nullopt;
  std::string path(reinterpret_cast<const char*>(file));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

std::optional<std::string> FontLocator::defaultFont(FontWeight weight) {
  if (auto path = find("DejaVu Sans", weight)) return path;
  const char* fallback = weight == FontWeight::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::error_code ec;
  if (std::filesystem::is_regular_file(fallback, ec)) return std::string(fallback);
  return std::nullopt;
}

}  // namespace engine
