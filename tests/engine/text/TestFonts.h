#pragma once
// The system fonts the text tests run on (DejaVu Sans from fonts-dejavu-core).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"
#include "engine/text/TextLayout.h"

namespace engine::testing {

/// The regular DejaVu Sans font, loaded once; null (with a test failure) when it is not installed.
inline const Font* regularTestFont() {
  static std::unique_ptr<Font> font = [] {
    std::string error;
    auto path = FontLocator::defaultFont(FontWeight::Regular);
    return path ? Font::load(*path, error) : nullptr;
  }();
  EXPECT_NE(font, nullptr) << "DejaVu Sans is not installed (fonts-dejavu-core)";
  return font.get();
}

/// A fresh layout over DejaVu Sans and DejaVu Sans Bold, so tests do not share atlases or caches.
inline std::unique_ptr<TextLayout> makeTestLayout() {
  auto regular = FontLocator::defaultFont(FontWeight::Regular);
  auto bold = FontLocator::defaultFont(FontWeight::Bold);
  EXPECT_TRUE(regular && bold) << "DejaVu Sans is not installed (fonts-dejavu-core)";
  auto layout = TextLayout::fromFiles(regular.value_or(""), bold.value_or(""));
  EXPECT_TRUE(layout->hasFont());
  return layout;
}

}  // namespace engine::testing
