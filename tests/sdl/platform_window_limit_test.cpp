// A window asked larger than the display is opened at the largest size of its shape that the
// display's usable area holds, with one line saying so; one that fits opens as asked. It needs a
// real display (Xvfb): the offscreen driver has only a nominal screen size.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/SdlPlatform.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(SdlWindowLimit, AWindowLargerThanTheDisplayIsFittedAndSaysSo) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) == "offscreen" ||
      (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")))
    GTEST_SKIP() << "needs a real display: scripts/test.sh runs it under Xvfb with SDL_VIDEODRIVER=x11";

  struct Row {
    int w, h;
    bool fitted;
  };
  for (const Row& row : {Row{16384, 16384, true}, Row{1500, 4000, true}, Row{540, 960, false}}) {
    SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
    testsupport::LogCapture log;
    WindowState opened;
    SDL_Rect usable{0, 0, 0, 0};
    {
      SdlPlatform platform;
      WindowSettings settings;
      settings.width = row.w;
      settings.height = row.h;
      settings.vsync = false;
      ASSERT_TRUE(platform.open(settings)) << platform.error();
      SDL_GetDisplayUsableBounds(0, &usable);
      opened = platform.windowState();
    }
    int sizeLines = 0;
    for (const std::string& line : log.lines()) sizeLines += line.rfind("window: ", 0) == 0 ? 1 : 0;
    if (!row.fitted) {
      EXPECT_EQ(opened.width, row.w);
      EXPECT_EQ(opened.height, row.h);
      EXPECT_EQ(sizeLines, 0);
      continue;
    }
    EXPECT_LE(opened.width, usable.w);
    EXPECT_LE(opened.height, usable.h);
    // The same shape, to the pixel the rounding allows.
    EXPECT_NEAR(static_cast<double>(opened.width) / opened.height, static_cast<double>(row.w) / row.h, 0.01);
    EXPECT_TRUE(opened.width == usable.w || opened.height == usable.h) << "as large as the display allows";
    ASSERT_EQ(sizeLines, 1);
    EXPECT_NE(log.lines()[0].find(std::to_string(row.w) + "x" + std::to_string(row.h) +
                                  " is larger than the display"),
              std::string::npos)
        << log.lines()[0];
  }
}

}  // namespace
}  // namespace engine
