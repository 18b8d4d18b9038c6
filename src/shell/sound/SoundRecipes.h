#pragma once
// The recipe of every sound effect: each makes its sound from scratch at a sample rate and returns
// it levelled for the game (peaks a little under full scale, loudness matched by kind).

#include "engine/audio/synth/SoundBuffer.h"

namespace sounds {

// Interface and rewards (UiSounds.cpp).
/// A soft, crisp tick for buttons.
engine::SoundBuffer makeButtonClick(int sampleRate);
/// A popup opening: a rising bubble with an airy swish.
engine::SoundBuffer makeUiOpen(int sampleRate);
/// A popup closing: the falling mirror of the opening.
engine::SoundBuffer makeUiClose(int sampleRate);
/// The stage-won jingle: a bright rising arpeggio into a ringing major chord with sparkles.
engine::SoundBuffer makeLevelWin(int sampleRate);
/// The stage-lost jingle: a drooping brass-like phrase that sinks and fades.
engine::SoundBuffer makeLevelLose(int sampleRate);
/// Coins flying to the counter: a quickening, rising run of coin tings over a swish.
engine::SoundBuffer makeCoinFlight(int sampleRate);
/// A chest opening: wooden creak, lid thump and a burst of magic sparkle.
engine::SoundBuffer makeChestOpen(int sampleRate);
/// A short reward chime: three bright bell notes rising.
engine::SoundBuffer makeStarChime(int sampleRate);

// The board (WorldSounds.cpp).
/// The hero sliding: a swelling whoosh that sweeps across the stereo field.
engine::SoundBuffer makeHeroSlide(int sampleRate);
/// Something falling into water: impact, body of spray and bubbling droplets.
engine::SoundBuffer makeWaterSplash(int sampleRate);
/// A lever pulled: ratchet clicks and a heavy mechanical clunk with a metal ring.
engine::SoundBuffer makeLeverSwitch(int sampleRate);
/// A weapon picked up: a metallic "shing" with a rising two-note chime.
engine::SoundBuffer makeWeaponPickup(int sampleRate);

// The hero's fights (CombatSounds.cpp).
/// A sword swing: a fast, sharp whoosh.
engine::SoundBuffer makeSwordSwing(int sampleRate);
/// A sword blow landing: a metallic clank over a thud.
engine::SoundBuffer makeSwordHit(int sampleRate);
/// A bow shot: string twang and a short arrow whoosh.
engine::SoundBuffer makeBowShot(int sampleRate);
/// An arrow striking: a woody thunk with a quivering shaft.
engine::SoundBuffer makeArrowHit(int sampleRate);
/// A magic bolt: a glittering rising zap.
engine::SoundBuffer makeMagicShot(int sampleRate);
/// The hero's defeat: a falling tone, a body fall and a little dust.
engine::SoundBuffer makeHeroDeath(int sampleRate);

// Monster cries (MonsterSounds.cpp).
/// The ghost's attack wail, short enough to burst again every half second.
engine::SoundBuffer makeGhostAttack(int sampleRate);
/// The ghost startled: a quick rising "oo?".
engine::SoundBuffer makeGhostPanic(int sampleRate);
/// The ghost fading away in a long sinking wail.
engine::SoundBuffer makeGhostDeath(int sampleRate);
/// The mummy's raspy attack groan.
engine::SoundBuffer makeMummyAttack(int sampleRate);
/// The mummy startled: a rising dusty moan.
engine::SoundBuffer makeMummyPanic(int sampleRate);
/// The mummy collapsing: a long sinking groan with crumbling dust.
engine::SoundBuffer makeMummyDeath(int sampleRate);
/// The orc's roar.
engine::SoundBuffer makeOrcAttack(int sampleRate);
/// The orc startled: a gruff "huh?!".
engine::SoundBuffer makeOrcPanic(int sampleRate);
/// The orc's dying groan and fall.
engine::SoundBuffer makeOrcDeath(int sampleRate);
/// The skeleton's jaw chatter and hiss.
engine::SoundBuffer makeSkeletonAttack(int sampleRate);
/// The skeleton's swing: hard bone clacks with a whoosh.
engine::SoundBuffer makeSkeletonAttack2(int sampleRate);
/// The skeleton startled: a frantic rattle.
engine::SoundBuffer makeSkeletonPanic(int sampleRate);
/// The skeleton breaking apart: a crack and a rattling hiss.
engine::SoundBuffer makeSkeletonDeath(int sampleRate);
/// Bones clattering to the floor and settling.
engine::SoundBuffer makeSkeletonCollapse(int sampleRate);
/// The werewolf's snarl.
engine::SoundBuffer makeWerewolfAttack(int sampleRate);
/// The werewolf startled: a sharp yelp.
engine::SoundBuffer makeWerewolfPanic(int sampleRate);
/// The werewolf's dying whimper and growl.
engine::SoundBuffer makeWerewolfDeath(int sampleRate);
/// The werewolf's last howl.
engine::SoundBuffer makeWerewolfHowl(int sampleRate);
/// A plain monster's grunt of attack.
engine::SoundBuffer makeMonsterAttack(int sampleRate);
/// A plain monster startled.
engine::SoundBuffer makeMonsterPanic(int sampleRate);
/// A plain monster's defeat.
engine::SoundBuffer makeMonsterDeath(int sampleRate);

}  // namespace sounds
