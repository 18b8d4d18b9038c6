#include "cast/enemies/EnemyModelReaders.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cast/ModelFields.h"
#include "cast/enemies/EnemyModel.h"
#include "cast/enemies/GhostModel.h"
#include "cast/enemies/MummyModel.h"
#include "cast/enemies/OrcModel.h"
#include "cast/enemies/SkeletonModel.h"
#include "cast/enemies/WerewolfModel.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"
#include "shell/sound/SoundVolumeDispatcher.h"

namespace {

using engine::JsonFields;
using Voice = engine::Handle<engine::AudioSource>;

/// The audio source fields of one model class, by name.
template <class T>
using Voices = std::vector<std::pair<const char*, Voice T::*>>;

constexpr std::array<std::string_view, 10> kBaseKeys = {
    "animator",   "animIdle",   "animDie",      "animHitBack", "animPanic",
    "animAttack", "panicSound", "hitBackSound", "attackSound", "deadSound"};

template <class T>
bool readEnemy(engine::GameObject& object, const nlohmann::json& settings, engine::ModelReadContext& context,
               std::string& error, const Voices<T>& voices) {
  JsonFields f(settings, "");
  for (const auto& item : settings.items()) {
    bool allowed = std::find(kBaseKeys.begin(), kBaseKeys.end(), item.key()) != kBaseKeys.end();
    for (const auto& [name, field] : voices) allowed = allowed || item.key() == name;
    if (!allowed) f.fail("unknown setting '" + item.key() + "'");
  }
  const std::optional<std::string> animator = ModelFields::path(f, "animator");
  const AnimationInfo idle = ModelFields::animation(f, "animIdle");
  const AnimationInfo die = ModelFields::animation(f, "animDie");
  const AnimationInfo hitBack = ModelFields::animation(f, "animHitBack");
  const AnimationInfo panic = ModelFields::animation(f, "animPanic");
  const AnimationInfo attack = ModelFields::animation(f, "animAttack");
  const ActionSound panicSound = ModelFields::sound(f, "panicSound");
  const ActionSound hitBackSound = ModelFields::sound(f, "hitBackSound");
  const ActionSound attackSound = ModelFields::sound(f, "attackSound");
  const ActionSound deadSound = ModelFields::sound(f, "deadSound");
  std::vector<std::optional<std::string>> voicePaths;
  for (const auto& [name, field] : voices) voicePaths.push_back(ModelFields::path(f, name));
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  T& model = object.addComponent<T>();
  model.animIdle = idle;
  model.animDie = die;
  model.animHitBack = hitBack;
  model.animPanic = panic;
  model.animAttack = attack;
  model.panicSound = panicSound;
  model.hitBackSound = hitBackSound;
  model.attackSound = attackSound;
  model.deadSound = deadSound;
  if (animator) ModelFields::refer(context, "animator", *animator, model.animator);
  for (size_t i = 0; i < voices.size(); ++i)
    if (voicePaths[i])
      ModelFields::refer(context, voices[i].first, *voicePaths[i], model.*(voices[i].second));
  ModelFields::checkStates(
      context, model.animator,
      {&model.animIdle, &model.animDie, &model.animHitBack, &model.animPanic, &model.animAttack});
  return true;
}

template <class T>
bool writeEnemy(const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
                std::string& error, const Voices<T>& voices) {
  if (!ModelFields::writePath(context, model.animator, "animator", settings, error)) return false;
  settings["animIdle"] = ModelFields::animationJson(model.animIdle);
  settings["animDie"] = ModelFields::animationJson(model.animDie);
  settings["animHitBack"] = ModelFields::animationJson(model.animHitBack);
  settings["animPanic"] = ModelFields::animationJson(model.animPanic);
  settings["animAttack"] = ModelFields::animationJson(model.animAttack);
  settings["panicSound"] = ModelFields::soundJson(model.panicSound);
  settings["hitBackSound"] = ModelFields::soundJson(model.hitBackSound);
  settings["attackSound"] = ModelFields::soundJson(model.attackSound);
  settings["deadSound"] = ModelFields::soundJson(model.deadSound);
  for (const auto& [name, field] : voices)
    if (!ModelFields::writePath(context, model.*field, name, settings, error)) return false;
  return true;
}

template <class T>
void registerEnemy(const char* type, Voices<T> voices) {
  engine::ModelFile::registerComponent(
      type,
      [voices](engine::GameObject& object, const nlohmann::json& settings, engine::ModelReadContext& context,
               std::string& error) { return readEnemy<T>(object, settings, context, error, voices); });
  engine::ModelFile::registerWriter<T>(
      type, [voices](const T& model, nlohmann::json& settings, engine::ModelWriteContext& context,
                     std::string& error) { return writeEnemy<T>(model, settings, context, error, voices); });
}

bool readDispatcher(engine::GameObject& object, const nlohmann::json& settings,
                    engine::ModelReadContext& context, std::string& error) {
  JsonFields f(settings, "");
  f.allowOnly({"audioSource"});
  const std::optional<std::string> source = ModelFields::path(f, "audioSource");
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  auto& dispatcher = object.addComponent<SoundVolumeDispatcher>();
  if (source) ModelFields::refer(context, "audioSource", *source, dispatcher.audioSource);
  return true;
}

}  // namespace

void EnemyModelReaders::registerAll() {
  registerEnemy<EnemyModel>("EnemyModel", {});
  registerEnemy<GhostModel>("GhostModel", {{"attackSoundOvr", &GhostModel::attackSoundOvr}});
  registerEnemy<MummyModel>("MummyModel", {{"attackSoundOvr", &MummyModel::attackSoundOvr}});
  registerEnemy<OrcModel>("OrcModel", {{"attackSoundOvr", &OrcModel::attackSoundOvr}});
  registerEnemy<SkeletonModel>("SkeletonModel", {{"attack1SoundOvr", &SkeletonModel::attack1SoundOvr},
                                                 {"attack2SoundOvr", &SkeletonModel::attack2SoundOvr},
                                                 {"deadSoundExt", &SkeletonModel::deadSoundExt}});
  registerEnemy<WerewolfModel>("WerewolfModel", {{"attackSoundOvr", &WerewolfModel::attackSoundOvr},
                                                 {"deadSoundExt", &WerewolfModel::deadSoundExt}});
  engine::ModelFile::registerComponent("SoundVolumeDispatcher", readDispatcher);
  engine::ModelFile::registerWriter<SoundVolumeDispatcher>(
      "SoundVolumeDispatcher", [](const SoundVolumeDispatcher& dispatcher, nlohmann::json& settings,
                                  engine::ModelWriteContext& context, std::string& error) {
        return ModelFields::writePath(context, dispatcher.audioSource, "audioSource", settings, error);
      });
}
