#pragma once
// The browser has no font configuration and no installed fonts to match: the page carries its fonts
// at their Debian paths instead. FcInitLoadConfigAndFonts() gives no configuration, so a lookup
// ends before it matches anything and callers take their fallback paths; the other calls keep the
// shape of fontconfig's interface and report "no match".
typedef unsigned char FcChar8;
typedef int FcBool;
typedef struct FcPatternShim FcPattern;
typedef struct FcConfigShim FcConfig;
typedef enum {
  FcResultMatch,
  FcResultNoMatch,
  FcResultTypeMismatch,
  FcResultNoId,
  FcResultOutOfMemory
} FcResult;
typedef enum { FcMatchPattern, FcMatchFont, FcMatchScan } FcMatchKind;

#define FC_FAMILY "family"
#define FC_WEIGHT "weight"
#define FC_SLANT "slant"
#define FC_FILE "file"
#define FC_WEIGHT_REGULAR 80
#define FC_WEIGHT_DEMIBOLD 180
#define FC_WEIGHT_BOLD 200
#define FC_SLANT_ROMAN 0

static inline FcConfig* FcInitLoadConfigAndFonts(void) { return 0; }
static inline void FcConfigDestroy(FcConfig*) {}
static inline FcPattern* FcPatternCreate(void) { return 0; }
static inline void FcPatternDestroy(FcPattern*) {}
static inline FcBool FcPatternAddString(FcPattern*, const char*, const FcChar8*) { return 0; }
static inline FcBool FcPatternAddInteger(FcPattern*, const char*, int) { return 0; }
static inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return 0; }
static inline void FcDefaultSubstitute(FcPattern*) {}
static inline FcPattern* FcFontMatch(FcConfig*, FcPattern*, FcResult* result) {
  *result = FcResultNoMatch;
  return 0;
}
static inline FcResult FcPatternGetString(const FcPattern*, const char*, int, FcChar8**) {
  return FcResultNoMatch;
}
static inline FcResult FcPatternGetInteger(const FcPattern*, const char*, int, int*) {
  return FcResultNoMatch;
}
