#!/usr/bin/env bash
# Writes a picture of every campaign board, as a player first meets it in a chapter run, into a
# folder for a person to look through: build/board-review/ unless a folder is named.
#   scripts/board-review.sh [FOLDER] [--full] [--chapter N]
# The pictures are 540 x 960 (the small phone) unless --full asks for the 1080 x 1920 design size.
# Each is named by its stage index (101.png is stage 1-1). Needs the dev build (cmake --preset dev
# && cmake --build --preset dev); runs under Xvfb when xvfb-run is there, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/board-review
full=0
chapters=(1 2 3 4 5 6)
while [ $# -gt 0 ]; do
  case "$1" in
    --full) full=1 ;;
    --chapter) shift; chapters=("${1:?--chapter takes a chapter number}") ;;
    -h|--help) sed -n 2,7p "$0"; exit 0 ;;
    *) out="$1" ;;
  esac
  shift
done
tests=build/dev/tests/sdl_tests
[ -x "$tests" ] || { echo "no $tests: build the dev preset first" >&2; exit 1; }
mkdir -p "$out"
export BOARD_REVIEW_SHOTS
BOARD_REVIEW_SHOTS=$(realpath "$out")
export SDL_AUDIODRIVER=dummy
if [ "$full" = 0 ]; then export SHOTS_AT_HALF_SIZE=1; fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# One process per chapter, side by side: each chapter is one run from its first stage.
pids=()
for chapter in "${chapters[@]}"; do
  run=("$tests" --gtest_also_run_disabled_tests "--gtest_filter=Campaign/BoardReview.*/Chapter$chapter"
       --gtest_brief=1)
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1080x1920x24" env SDL_VIDEODRIVER=x11 "${run[@]}" >"$logs/$chapter" 2>&1 &
  else
    SDL_VIDEODRIVER=offscreen "${run[@]}" >"$logs/$chapter" 2>&1 &
  fi
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "chapter ${chapters[$i]} did not play through:" >&2
    grep -v '^Running main' "$logs/${chapters[$i]}" >&2 || true
    failed=1
  fi
done
echo "pictures in $out: $(find "$out" -maxdepth 1 -name '*.png' | wc -l) boards"
exit $failed
