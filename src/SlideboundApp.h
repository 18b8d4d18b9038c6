#pragma once
// What the program plugs into the application: its name and version, the default scene, the
// keyboard's swipe, and the one-time set-up that registers the game's scenes and file readers and
// reads the stored state. The program adds its windowed back end, its installed asset folder and
// the example scenes; tests start the same game headless.

#include <string>

#include "engine/platform/Application.h"

/// The application as the program runs it, without a windowed back end; `version` is shown by
/// --version.
engine::AppConfig slideboundAppConfig(const std::string& version);
