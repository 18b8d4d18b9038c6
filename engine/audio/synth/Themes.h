#pragma once
// The game's two music loops, written out as songs.

#include "engine/audio/synth/Song.h"

namespace engine {

/// The home screens' theme: a warm, unhurried loop in F major at 100 beats per minute, 16 bars.
Song homeThemeSong();
/// The stage theme: a driving adventure loop in A minor at 120 beats per minute, 16 bars.
Song stageThemeSong();
/// Mixing settings of the home theme.
SongMix homeThemeMix();
/// Mixing settings of the stage theme.
SongMix stageThemeMix();

}  // namespace engine
