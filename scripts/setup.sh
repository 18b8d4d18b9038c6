#!/usr/bin/env bash
# Installs the Debian 12 packages that Slidebound needs to build, test and run.
# Only Debian's own archive is used; nothing else is fetched.
set -euo pipefail

# Each group names what needs it; nothing is installed that no build step or test uses.
packages=(
  # the compiler and the build (CMakeLists.txt, CMakePresets.json)
  build-essential cmake ninja-build pkg-config
  # the window, GL and sound back end (find_package SDL2, pkg-config glesv2) and software GL
  libsdl2-dev libgles-dev libgl1-mesa-dri
  # the engine and the game (SQLite3, nlohmann_json, stb headers, pkg-config fontconfig, the font)
  libsqlite3-dev nlohmann-json3-dev libstb-dev libfontconfig-dev fonts-dejavu-core
  # the command line, tests and benchmarks (CLI11, GTest, benchmark)
  libcli11-dev libgtest-dev libbenchmark-dev
  # the window tests under a virtual display (scripts/test.sh)
  xvfb xauth
  # the format check (scripts/format.sh)
  clang-format-14
  clang-14 libclang-rt-14-dev  # the fuzz preset: clang 14 with libFuzzer and the sanitizer runtimes
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another package-manager run (an unattended upgrade, a second shell) may hold the lock for a while.
lock_wait=600
apt_options=(-o "DPkg::Lock::Timeout=${lock_wait}")
echo "setup: waiting up to ${lock_wait}s for the package manager's lock if another run holds it"
"${as_root[@]}" apt-get "${apt_options[@]}" update -qq
"${as_root[@]}" apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "${missing[@]}"
