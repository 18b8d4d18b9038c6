/*
 * Builds the table that ties each sound name to the code that renders it, without rendering
 * anything itself. An effect row holds a plain function that makes the whole clip in one call,
 * while a music row holds a staged recipe that hands back a ClipMaker. The sample rate arrives
 * only when a row's function is called, so the table does not depend on it.
 */
#include "shell/sound/SoundCatalogue.h"

#include <string>

#include "engine/audio/synth/SoundBuffer.h"
#include "shell/sound/SoundNames.h"
#include "shell/sound/SoundRecipes.h"
#include "shell/sound/Themes.h"

namespace {

using engine::ClipRef;
using engine::SoundBuffer;
using Entry = engine::SoundLibrary::Entry;

// Make is a template argument, so each recipe gets its own plain function that needs no captured
// state and fits the entry's render slot.
template <SoundBuffer (*Make)(int)>
ClipRef renderEffect(int sampleRate, const std::string& name) {
  SoundBuffer sound = Make(sampleRate);
  // Recipes leave room for their tails; what is left below -80 dB is only memory.
  sound.trimSilence(1e-4f, 0.005);
  // Comes after the trim so that the fade lies on the end that is kept; in the other order the
  // trim could cut into the fade.
  sound.fadeOut(0.005);
  return sound.toClip(name);
}

template <SoundBuffer (*Make)(int)>
Entry effect(std::string_view name) {
  // The entry owns its copy of the name. Effects leave the staged slot null and music() leaves the
  // one-call slot null, so a row carries one recipe and its flag tells which.
  return {std::string(name), false, renderEffect<Make>, nullptr};
}

// The loops take long to render, so they are made in slices.
Entry music(std::string_view name, engine::SoundLibrary::StagedRecipe recipe) {
  return {std::string(name), true, nullptr, std::move(recipe)};
}

std::unique_ptr<engine::ClipMaker> homeTheme(int sampleRate, const std::string& name) {
  return engine::makeSongRender(sounds::homeThemeSong(), name, sampleRate, sounds::homeThemeMix());
}

std::unique_ptr<engine::ClipMaker> stageTheme(int sampleRate, const std::string& name) {
  return engine::makeSongRender(sounds::stageThemeSong(), name, sampleRate, sounds::stageThemeMix());
}

}  // namespace

// The recipes share one signature and the names one type, so the compiler accepts a wrong pairing:
// check that both halves of a row match. A new sound needs a name, a recipe and a row here.
std::vector<Entry> SoundCatalogue::entries() {
  using namespace sounds;
  return {
      effect<makeButtonClick>(kButtonClick),
      effect<makeUiOpen>(kUiOpen),
      effect<makeUiClose>(kUiClose),
      effect<makeLevelWin>(kLevelWin),
      effect<makeLevelLose>(kLevelLose),
      effect<makeCoinFlight>(kCoinFlight),
      effect<makeChestOpen>(kChestOpen),
      effect<makeStarChime>(kStarChime),
      effect<makeHeroSlide>(kHeroSlide),
      effect<makeWaterSplash>(kWaterSplash),
      effect<makeLeverSwitch>(kLeverSwitch),
      effect<makeWeaponPickup>(kWeaponPickup),
      effect<makeSwordSwing>(kSwordSwing),
      effect<makeSwordHit>(kSwordHit),
      effect<makeBowShot>(kBowShot),
      effect<makeArrowHit>(kArrowHit),
      effect<makeMagicShot>(kMagicShot),
      effect<makeHeroDeath>(kHeroDeath),
      effect<makeGhostAttack>(kGhostAttack),
      effect<makeGhostPanic>(kGhostPanic),
      effect<makeGhostDeath>(kGhostDeath),
      effect<makeMummyAttack>(kMummyAttack),
      effect<makeMummyPanic>(kMummyPanic),
      effect<makeMummyDeath>(kMummyDeath),
      effect<makeOrcAttack>(kOrcAttack),
      effect<makeOrcPanic>(kOrcPanic),
      effect<makeOrcDeath>(kOrcDeath),
      effect<makeSkeletonAttack>(kSkeletonAttack),
      effect<makeSkeletonAttack2>(kSkeletonAttack2),
      effect<makeSkeletonPanic>(kSkeletonPanic),
      effect<makeSkeletonDeath>(kSkeletonDeath),
      effect<makeSkeletonCollapse>(kSkeletonCollapse),
      effect<makeWerewolfAttack>(kWerewolfAttack),
      effect<makeWerewolfPanic>(kWerewolfPanic),
      effect<makeWerewolfDeath>(kWerewolfDeath),
      effect<makeWerewolfHowl>(kWerewolfHowl),
      effect<makeMonsterAttack>(kMonsterAttack),
      effect<makeMonsterPanic>(kMonsterPanic),
      effect<makeMonsterDeath>(kMonsterDeath),
      music(kMusicHome, homeTheme),
      music(kMusicStage, stageTheme),
  };
}
