# nlohmann-json for the browser build: the host's headers, copied by scripts/web.sh into the web
# prefix so that the rest of the host's /usr/include stays out of the build.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SLIDEBOUND_WEB_PREFIX}/include")
endif()
set(nlohmann_json_FOUND TRUE)
