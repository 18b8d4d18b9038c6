#pragma once
// The game's two music loops, written out as songs.

#include "engine/audio/synth/Song.h"

namespace sounds {

/// The home screens' theme: a warm, unhurried loop in F major at 100 beats per minute, 16 bars.
engine::Song homeThemeSong();
/// The stage theme: a driving adventure loop in A minor at 120 beats per minute, 16 bars.
engine::Song stageThemeSong();
/// Mixing settings of the home theme.
engine::SongMix homeThemeMix();
/// Mixing settings of the stage theme.
engine::SongMix stageThemeMix();

}  // namespace sounds
