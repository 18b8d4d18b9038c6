# SDL2 for the browser build: the static library that scripts/web.sh compiles from Debian's source
# package into the web prefix.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES
    IMPORTED_LOCATION "${SLIDEBOUND_WEB_PREFIX}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${SLIDEBOUND_WEB_PREFIX}/include"
    # SDL's Web Audio code calls helpers of emscripten's JavaScript library (sdl_helpers.js).
    INTERFACE_LINK_OPTIONS "--js-library=${CMAKE_CURRENT_LIST_DIR}/sdl_helpers.js;-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=slidebound_sdl_helpers")
endif()
set(SDL2_FOUND TRUE)
