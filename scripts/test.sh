#!/usr/bin/env bash
# Installs what is missing, builds the dev preset and runs every test, then renders the demo
# scenes in a real X server (Xvfb) and checks that the screenshots are written.
# The C++ files must match .clang-format (scripts/format.sh --check).
# With --asan it also builds and runs the tests under AddressSanitizer and UBSan, then builds the
# fuzz targets of the file readers and runs each for 20 s from its corpus, and builds the game for the
# browser and plays it in headless Chromium (scripts/web.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# Formatting first: it takes a second and needs no build.
if git rev-parse --git-dir >/dev/null 2>&1; then ./scripts/format.sh --check; fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

if [ -x build/dev/tests/sdl_tests ] && command -v xvfb-run >/dev/null; then
  echo "== the SDL back end under Xvfb"
  shots=$(mktemp -d)
  trap 'rm -rf "$shots"' EXIT
  export SDL_AUDIODRIVER=dummy
  # The back end's own tests on a real X server; the game's screens ran offscreen in ctest above.
  xvfb-run -a -s "-screen 0 1080x1920x24" env SDL_VIDEODRIVER=x11 build/dev/tests/sdl_tests --gtest_brief=1 \
    --gtest_filter='SdlRender.*:SdlWindowLimit.*:CameraImageRender.*'
  for scene in demo ui-demo Loader Home Game; do
    xvfb-run -a -s "-screen 0 1080x1920x24" build/dev/src/slidebound --scene "$scene" --window 540x960 \
      --frames 30 --screenshot "$shots/$scene.png" --data-dir "$shots/data"
    test -s "$shots/$scene.png" || { echo "no screenshot of $scene"; exit 1; }
  done
fi

if [ "${1:-}" = "--asan" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
  echo "== the file readers under libFuzzer"
  ./scripts/fuzz.sh all 20
fi

# The game in a browser: in CI (--asan) always, elsewhere when scripts/web.sh has installed its
# toolchain. The web libraries are built once per machine, outside the clone.
if [ "${1:-}" = "--asan" ] || command -v emcc >/dev/null; then
  echo "== the game in headless Chromium"
  ./scripts/web.sh --test
fi
