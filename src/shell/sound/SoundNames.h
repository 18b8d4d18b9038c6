/*
 * Holds the string keys that SoundCatalogue registers its entries under, so that callers and the
 * catalogue share one spelling. Being inline constexpr, the constants can be included from many
 * source files without clashing. Each is a view of a string literal, which lives as long as the
 * program, so keeping a view is fine. A key must be unique, since it is what tells one sound from
 * another.
 */
#pragma once
// The names of every sound the synthesiser makes, as the game asks the sound library for them.

#include <string_view>

namespace sounds {

// Interface and rewards.
inline constexpr std::string_view kButtonClick = "button_click";
inline constexpr std::string_view kUiOpen = "ui_open";
// Its recipe is described as the mirror of the opening sound, so a change to one usually calls for
// a change to the other.
inline constexpr std::string_view kUiClose = "ui_close";
inline constexpr std::string_view kLevelWin = "level_win";
inline constexpr std::string_view kLevelLose = "level_lose";
inline constexpr std::string_view kCoinFlight = "coin_flight";
inline constexpr std::string_view kChestOpen = "chest_open";
inline constexpr std::string_view kStarChime = "star_chime";

// The board.
inline constexpr std::string_view kHeroSlide = "hero_slide";
inline constexpr std::string_view kWaterSplash = "water_splash";
inline constexpr std::string_view kLeverSwitch = "lever_switch";
inline constexpr std::string_view kWeaponPickup = "weapon_pickup";

// The hero's fights.
inline constexpr std::string_view kSwordSwing = "sword_swing";
// Swing and blow are separate clips, so a swing can sound without a hit; the bow shot and the
// arrow's impact are split in the same way.
inline constexpr std::string_view kSwordHit = "sword_hit";
inline constexpr std::string_view kBowShot = "bow_shot";
inline constexpr std::string_view kArrowHit = "arrow_hit";
inline constexpr std::string_view kMagicShot = "magic_shot";
inline constexpr std::string_view kHeroDeath = "hero_death";

// Monster cries: five kinds, and a plain voice for other monsters.
inline constexpr std::string_view kGhostAttack = "ghost_attack";
// Each kind has at least an attack, a panic and a death cry; the skeleton and the werewolf have
// extra ones.
inline constexpr std::string_view kGhostPanic = "ghost_panic";
inline constexpr std::string_view kGhostDeath = "ghost_death";
inline constexpr std::string_view kMummyAttack = "mummy_attack";
inline constexpr std::string_view kMummyPanic = "mummy_panic";
inline constexpr std::string_view kMummyDeath = "mummy_death";
inline constexpr std::string_view kOrcAttack = "orc_attack";
inline constexpr std::string_view kOrcPanic = "orc_panic";
inline constexpr std::string_view kOrcDeath = "orc_death";
inline constexpr std::string_view kSkeletonAttack = "skeleton_attack";
inline constexpr std::string_view kSkeletonAttack2 = "skeleton_attack2";
inline constexpr std::string_view kSkeletonPanic = "skeleton_panic";
inline constexpr std::string_view kSkeletonDeath = "skeleton_death";
// Separate from the death sound: that one is the crack of breaking apart, this one the bones
// settling on the floor.
inline constexpr std::string_view kSkeletonCollapse = "skeleton_collapse";
inline constexpr std::string_view kWerewolfAttack = "werewolf_attack";
inline constexpr std::string_view kWerewolfPanic = "werewolf_panic";
inline constexpr std::string_view kWerewolfDeath = "werewolf_death";
inline constexpr std::string_view kWerewolfHowl = "werewolf_howl";
inline constexpr std::string_view kMonsterAttack = "monster_attack";
inline constexpr std::string_view kMonsterPanic = "monster_panic";
inline constexpr std::string_view kMonsterDeath = "monster_death";

// Music loops.
inline constexpr std::string_view kMusicHome = "music_home";
// Both music names belong to staged entries in the catalogue, unlike the effects above.
inline constexpr std::string_view kMusicStage = "music_stage";

}  // namespace sounds
