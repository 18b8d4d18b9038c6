#!/usr/bin/env bash
# The game in a browser. Installs what is missing (emscripten, Node's acorn, Chromium, and the
# sources of SDL2 and SQLite from Debian's archive), builds the two libraries once per machine into a
# cache folder outside the clone, builds the `web` preset and serves the page.
#
#   scripts/web.sh            build, then serve on http://localhost:8080/ until Ctrl+C
#   scripts/web.sh --build    build only
#   scripts/web.sh --test     build, then play the page in headless Chromium (tests/web/browser_test.py)
#   scripts/web.sh --port N   serve on port N
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=serve
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build) mode=build ;;
    --test) mode=test ;;
    --port) port="$2"; shift ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
apt_options=(-o "DPkg::Lock::Timeout=600")

# The browser build's own packages (the desktop ones come from scripts/setup.sh).
packages=(
  emscripten node-acorn         # the compiler; its optimiser needs acorn
  chromium                      # the browser test
  fonts-dejavu-core             # the font baked into the page
  dpkg-dev                      # apt-get source unpacks with dpkg-source
  tcl8.6                        # SQLite's source tree makes its one-file amalgamation with tclsh
  ccache                        # the game's objects, kept between builds (and CI runs) of a machine
  python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt-get source needs deb-src lines for the archive the binaries come from.
src_list=/etc/apt/sources.list.d/slidebound-web-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "web: adding deb-src entries for Debian's archive ($src_list)"
  "${as_root[@]}" tee "$src_list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  "${as_root[@]}" apt-get "${apt_options[@]}" update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  "${as_root[@]}" apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emscripten keeps its cache under /usr/share/emscripten (frozen); our own outputs go elsewhere.
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${SLIDEBOUND_WEB_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/slidebound-web}
mkdir -p "$cache"
jobs=$(nproc 2>/dev/null || echo 2)

# The source package's version names the cache folder, so a new Debian version builds anew.
source_version() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | head -1; }

fetch_source() { # package -> prints the unpacked folder
  local pkg=$1 version dir
  version=$(source_version "$pkg")
  [ -n "$version" ] || { echo "web: no source package $pkg (is deb-src set up?)" >&2; exit 1; }
  dir="$cache/$pkg-$version"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$cache/src-$pkg"
    mkdir -p "$cache/src-$pkg"
    (cd "$cache/src-$pkg" && apt-get source -qq "$pkg=$version" >/dev/null)
    local unpacked
    unpacked=$(find "$cache/src-$pkg" -mindepth 1 -maxdepth 1 -type d | head -1)
    mv "$unpacked" "$dir"
    rm -rf "$cache/src-$pkg"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# SDL2 as a static library with its emscripten back end (the canvas, Web Audio, touch and keys),
# compiled straight from its sources with the configuration SDL ships for emscripten (SDL's own
# CMake configure runs hundreds of checks through emcc and takes half an hour on two cores).
sdl_folders=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
  filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten libm loadso/dlopen locale
  locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2
  render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
  video/emscripten video/yuv2rgb)
build_sdl() { # source folder -> lib/libSDL2.a and include/SDL2 under <source>/prefix
  local src=$1 obj="$1/build-web"
  rm -rf "$obj" "$src/prefix"
  mkdir -p "$obj" "$src/prefix/lib" "$src/prefix/include/SDL2"
  local files=()
  for f in "${sdl_folders[@]}"; do files+=("$src/src/$f"/*.c); done
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
    'o="$1/$(echo "$2" | sed "s#.*/src/##; s#^\./##; s#/#_#g").o"; emcc -O2 -DNDEBUG -DSDL_STATIC_LIB \
       -fno-strict-aliasing -fvisibility=hidden -Wno-everything -I"$3/include" -idirafter "$3/src/video/khronos" \
       -c "$2" -o "$o"' _ "$obj" {} "$src"
  emar rcs "$src/prefix/lib/libSDL2.a" "$obj"/*.o
  cp "$src"/include/*.h "$src/prefix/include/SDL2/"
}
sdl_src=$(fetch_source libsdl2)
if [ ! -f "$sdl_src/prefix/lib/libSDL2.a" ]; then
  echo "web: building SDL2 for the browser in $sdl_src"
  build_sdl "$sdl_src"
fi

# SQLite as one C file (its amalgamation, which the source tree makes with tclsh), built without
# threads. The store keeps a write-ahead log; the exclusive locking mode keeps its index in memory,
# since a page's file system has no shared memory (one tab owns the store).
sqlite_src=$(fetch_source sqlite3)
if [ ! -f "$sqlite_src/prefix/lib/libsqlite3.a" ]; then
  echo "web: building SQLite for the browser in $sqlite_src"
  if [ ! -f "$sqlite_src/bld/sqlite3.c" ]; then
    rm -rf "$sqlite_src/bld"
    mkdir -p "$sqlite_src/bld"
    (cd "$sqlite_src/bld" && ../configure --disable-tcl >configure.log 2>&1 && make -s sqlite3.c >make.log 2>&1)
  fi
  mkdir -p "$sqlite_src/prefix/lib" "$sqlite_src/prefix/include"
  emcc -O2 -DNDEBUG -c "$sqlite_src/bld/sqlite3.c" -o "$sqlite_src/bld/sqlite3-web.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DEFAULT_LOCKING_MODE=1
  emar rcs "$sqlite_src/prefix/lib/libsqlite3.a" "$sqlite_src/bld/sqlite3-web.o"
  cp "$sqlite_src/bld/sqlite3.h" "$sqlite_src/prefix/include/"
fi

# One prefix for the build: both libraries, and copies of the header-only libraries (CLI11,
# nlohmann-json, stb), so that no other host header reaches the browser build.
prefix="$cache/prefix-$(basename "$sdl_src")-$(basename "$sqlite_src")"
if [ ! -f "$prefix/.complete" ]; then
  rm -rf "$prefix"
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$sdl_src/prefix/lib/libSDL2.a" "$sqlite_src/prefix/lib/libsqlite3.a" "$prefix/lib/"
  cp -r "$sdl_src/prefix/include/SDL2" "$prefix/include/"
  cp "$sqlite_src/prefix/include/sqlite3.h" "$prefix/include/"
  cp -r /usr/include/CLI /usr/include/nlohmann /usr/include/stb "$prefix/include/"
  touch "$prefix/.complete"
fi
export SLIDEBOUND_WEB_PREFIX="$prefix"

echo "web: building the page (build/web)"
# Compiling the game for the browser takes most of the time; the objects are kept beside the
# libraries, with paths relative to the clone so that another clone of the same code hits them.
export CCACHE_DIR="$cache/ccache" CCACHE_BASEDIR="$root" CCACHE_MAXSIZE=2G
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
out="$root/build/web/src"

case "$mode" in
  build) echo "web: the page is in $out" ;;
  serve)
    echo "web: serving $out on http://localhost:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
    ;;
  test) exec python3 "$root/tests/web/browser_test.py" --page "$out" ;;
esac
