# The browser build: emscripten's own toolchain, then the libraries that scripts/web.sh builds or
# copies into one prefix outside the clone (SDL2 and SQLite compiled for the browser, and the
# header-only libraries, which must not be taken from the host's /usr/include).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT SLIDEBOUND_WEB_PREFIX AND DEFINED ENV{SLIDEBOUND_WEB_PREFIX})
  set(SLIDEBOUND_WEB_PREFIX "$ENV{SLIDEBOUND_WEB_PREFIX}")
endif()
set(SLIDEBOUND_WEB_PREFIX "${SLIDEBOUND_WEB_PREFIX}" CACHE PATH
  "Folder of the browser build's libraries (scripts/web.sh makes it)")
if(NOT EXISTS "${SLIDEBOUND_WEB_PREFIX}/lib/libSDL2.a" OR NOT EXISTS "${SLIDEBOUND_WEB_PREFIX}/lib/libsqlite3.a")
  message(FATAL_ERROR "The browser build's libraries are missing from '${SLIDEBOUND_WEB_PREFIX}': "
    "run scripts/web.sh --build, which makes them and sets SLIDEBOUND_WEB_PREFIX")
endif()

set(SQLite3_INCLUDE_DIR "${SLIDEBOUND_WEB_PREFIX}/include" CACHE PATH "")
set(SQLite3_LIBRARY "${SLIDEBOUND_WEB_PREFIX}/lib/libsqlite3.a" CACHE FILEPATH "")
set(SDL2_DIR "${CMAKE_CURRENT_LIST_DIR}/web" CACHE PATH "")
set(nlohmann_json_DIR "${CMAKE_CURRENT_LIST_DIR}/web" CACHE PATH "")
set(STB_INCLUDE_DIR "${SLIDEBOUND_WEB_PREFIX}/include/stb" CACHE PATH "")
# emscripten looks for packages only under its own sysroot; our prefix joins it.
list(APPEND CMAKE_FIND_ROOT_PATH "${SLIDEBOUND_WEB_PREFIX}")

# The prefix's headers (CLI11, nlohmann) and our compatibility headers (<coroutine>, fontconfig).
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/compat -isystem ${SLIDEBOUND_WEB_PREFIX}/include")
set(CMAKE_C_FLAGS_INIT "-isystem ${SLIDEBOUND_WEB_PREFIX}/include")
