#pragma once
// Tells the sound players that the stored music and effect volumes have changed.

/// Carries no data: its arrival alone means "re-read the stored volumes".
struct UpdateAudioVolumeEvent {};
