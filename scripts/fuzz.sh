#!/usr/bin/env bash
# Builds the fuzz preset and runs the fuzz targets of the file readers from their corpora.
#   scripts/fuzz.sh [target|all] [seconds]     (default: all, 60 s each)
# Targets: board model input_script window_json rich_text date_time prefs image sprite_atlas. Each runs on a copy of
# tests/fuzz/corpus/<target> in a temporary folder, so the tree is never written. An input that
# breaks a reader is kept in build/fuzz/findings/<target>/ and the script fails; once the reader is
# fixed, the input goes into the corpus and its case into a unit test.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(board model input_script window_json rich_text date_time prefs image sprite_atlas)
which=${1:-all}
seconds=${2:-60}
if [ "$which" = all ]; then
  targets=("${all[@]}")
elif [[ " ${all[*]} " == *" $which "* ]]; then
  targets=("$which")
else
  echo "fuzz: unknown target '$which'; one of: all ${all[*]}" >&2
  exit 2
fi
case $seconds in '' | *[!0-9]*) echo "fuzz: seconds must be a whole number, not '$seconds'" >&2; exit 2 ;; esac

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$PWD/build/fuzz/findings

# Runs one target; its output goes to $work/<target>.log.
run() {
  local t=$1 dir=$work/$1
  mkdir -p "$dir/corpus" "$findings/$t"
  cp tests/fuzz/corpus/"$t"/* "$dir/corpus/"
  local dict=()
  [ -f tests/fuzz/dict/"$t".dict ] && dict=(-dict="$PWD/tests/fuzz/dict/$t.dict")
  # -timeout: one input taking this long is a hang; the corpus runs first, so a known fault shows at once.
  (cd "$dir" && TMPDIR=$dir "$OLDPWD/build/fuzz/tests/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" \
    -timeout=25 -print_final_stats=1 -artifact_prefix="$findings/$t/" corpus) >"$work/$t.log" 2>&1
}

# As many side by side as there are cores.
jobs=$(nproc 2>/dev/null || echo 2)
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=("$!:$t")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
failed=()
for entry in "${pids[@]}"; do
  pid=${entry%%:*} t=${entry#*:}
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
    echo "fuzz: $t ok (${runs:-?} inputs in ${seconds} s)"
  else
    failed+=("$t")
    echo "fuzz: $t FAILED"
    grep -E 'ERROR|runtime error|fuzz check failed|SUMMARY|#[0-9]+ 0x|Test unit written' "$work/$t.log" | head -30 || true
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failing targets: ${failed[*]}" >&2; exit 1; }
