#pragma once
// The game's interface icons, drawn in code (see IconPainter) and kept in one atlas (IconAtlas).

enum class Icon {
  Star,
  StarEmpty,
  Coin,
  Diamond,
  HintBulb,
  KeyGolden,
  KeyLegendary,
  ChestGolden,
  ChestLegendary,
  Padlock,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Pause,
  Reset,
  Sword,
  Bow,
  Close,
  Play,
  Gear,
  Plus,
  Check,
  Shield,
  MapPin,
  ShopBag,
  Speaker,
  MusicNote,
  Count
};

/// Number of icons.
inline constexpr int kIconCount = static_cast<int>(Icon::Count);

/// The icon's name in lower case with underscores (for logs and art previews).
const char* iconName(Icon icon);
