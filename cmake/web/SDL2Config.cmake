# SDL2 for the browser build: the static library that scripts/web.sh compiles from Debian's source
# package into the web prefix.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES
    IMPORTED_LOCATION "${SLIDEBOUND_WEB_PREFIX}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${SLIDEBOUND_WEB_PREFIX}/include")
endif()
set(SDL2_FOUND TRUE)
