#pragma once
// What the program plugs into the application: its name and version, the default scene, the
// keyboard's swipe, and the one-time set-up that registers the scenes and reads the stored state.
// The program adds its windowed back end and its installed asset folder; tests start the same
// application headless.

#include <string>

#include "engine/platform/Application.h"

/// The application as the program runs it, without a windowed back end; `version` is shown by
/// --version.
engine::AppConfig slideboundAppConfig(const std::string& version);
