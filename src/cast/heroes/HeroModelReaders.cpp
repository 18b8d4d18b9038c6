#include "cast/heroes/HeroModelReaders.h"

#include <string>

#include "cast/ModelFields.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel.h"
#include "cast/heroes/HeroModel2IdleStyle.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/ModelFile.h"

namespace {

using engine::JsonFields;

bool readHero(engine::GameObject& object, const nlohmann::json& settings, engine::ModelReadContext& context,
              std::string& error, bool twoIdles) {
  JsonFields f(settings, "");
  if (twoIdles)
    f.allowOnly({"animator", "arrowHolderOnBow", "prefabArrow", "weaponSword", "weaponBow", "animIdle",
                 "animIdleWithBow", "animAttackBow", "animAttackSword", "animDie", "attackMeleeSound",
                 "attackRangedSound", "deadSound"});
  else
    f.allowOnly({"animator", "arrowHolderOnBow", "prefabArrow", "weaponSword", "weaponBow", "animIdle",
                 "animAttackBow", "animAttackSword", "animDie", "attackMeleeSound", "attackRangedSound",
                 "deadSound"});
  const std::optional<std::string> animator = ModelFields::path(f, "animator");
  const std::optional<std::string> holder = ModelFields::path(f, "arrowHolderOnBow");
  const std::vector<std::string> swords = ModelFields::paths(f, "weaponSword");
  const std::vector<std::string> bows = ModelFields::paths(f, "weaponBow");
  const AnimationInfo idle = ModelFields::animation(f, "animIdle");
  const AnimationInfo idleBow = twoIdles ? ModelFields::animation(f, "animIdleWithBow") : AnimationInfo{};
  const AnimationInfo attackBow = ModelFields::animation(f, "animAttackBow");
  const AnimationInfo attackSword = ModelFields::animation(f, "animAttackSword");
  const AnimationInfo die = ModelFields::animation(f, "animDie");
  const ActionSound melee = ModelFields::sound(f, "attackMeleeSound");
  const ActionSound ranged = ModelFields::sound(f, "attackRangedSound");
  const ActionSound dead = ModelFields::sound(f, "deadSound");
  const Arrow* arrow = nullptr;
  const std::string arrowPath = f.text("prefabArrow");
  if (f.ok() && !arrowPath.empty()) {
    std::string why;
    if (const engine::GameObject* prefab = context.resource(arrowPath, why)) {
      arrow = prefab->getComponent<Arrow>();
      if (!arrow) f.fail("'prefabArrow': '" + arrowPath + "' has no Arrow on its root");
    } else {
      f.fail("'prefabArrow': " + why);
    }
  }
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  HeroModel& model = twoIdles ? object.addComponent<HeroModel2IdleStyle>() : object.addComponent<HeroModel>();
  model.prefabArrow.reset(arrow);
  model.animIdle = idle;
  model.animAttackBow = attackBow;
  model.animAttackSword = attackSword;
  model.animDie = die;
  model.attackMeleeSound = melee;
  model.attackRangedSound = ranged;
  model.deadSound = dead;
  if (animator) ModelFields::refer(context, "animator", *animator, model.animator);
  if (holder) ModelFields::refer(context, "arrowHolderOnBow", *holder, model.arrowHolderOnBow);
  model.weaponSword.resize(swords.size());
  for (size_t i = 0; i < swords.size(); ++i)
    ModelFields::refer(context, "weaponSword", swords[i], model.weaponSword[i]);
  model.weaponBow.resize(bows.size());
  for (size_t i = 0; i < bows.size(); ++i)
    ModelFields::refer(context, "weaponBow", bows[i], model.weaponBow[i]);
  std::vector<const AnimationInfo*> states{&model.animIdle, &model.animAttackBow, &model.animAttackSword,
                                           &model.animDie};
  if (auto* two = dynamic_cast<HeroModel2IdleStyle*>(&model)) {
    two->animIdleWithBow = idleBow;
    states.push_back(&two->animIdleWithBow);
  }
  ModelFields::checkStates(context, model.animator, std::move(states));
  return true;
}

bool writeHero(const HeroModel& model, nlohmann::json& settings, engine::ModelWriteContext& context,
               std::string& error) {
  if (!ModelFields::writePath(context, model.animator, "animator", settings, error)) return false;
  if (!ModelFields::writePath(context, model.arrowHolderOnBow, "arrowHolderOnBow", settings, error))
    return false;
  if (!ModelFields::writePaths(context, model.weaponSword, "weaponSword", settings, error)) return false;
  if (!ModelFields::writePaths(context, model.weaponBow, "weaponBow", settings, error)) return false;
  if (const Arrow* arrow = model.prefabArrow.get()) {
    const std::optional<std::string> path = context.resourcePathOf(arrow->gameObject());
    if (!path) {
      error = "'prefabArrow' is a template without a resource path";
      return false;
    }
    settings["prefabArrow"] = *path;
  }
  settings["animIdle"] = ModelFields::animationJson(model.animIdle);
  settings["animAttackBow"] = ModelFields::animationJson(model.animAttackBow);
  settings["animAttackSword"] = ModelFields::animationJson(model.animAttackSword);
  settings["animDie"] = ModelFields::animationJson(model.animDie);
  settings["attackMeleeSound"] = ModelFields::soundJson(model.attackMeleeSound);
  settings["attackRangedSound"] = ModelFields::soundJson(model.attackRangedSound);
  settings["deadSound"] = ModelFields::soundJson(model.deadSound);
  return true;
}

}  // namespace

void HeroModelReaders::registerAll() {
  engine::ModelFile::registerComponent(
      "HeroModel",
      [](engine::GameObject& object, const nlohmann::json& settings, engine::ModelReadContext& context,
         std::string& error) { return readHero(object, settings, context, error, false); });
  engine::ModelFile::registerComponent(
      "HeroModel2IdleStyle",
      [](engine::GameObject& object, const nlohmann::json& settings, engine::ModelReadContext& context,
         std::string& error) { return readHero(object, settings, context, error, true); });
  engine::ModelFile::registerWriter<HeroModel>("HeroModel", writeHero);
  engine::ModelFile::registerWriter<HeroModel2IdleStyle>(
      "HeroModel2IdleStyle", [](const HeroModel2IdleStyle& model, nlohmann::json& settings,
                                engine::ModelWriteContext& context, std::string& error) {
        if (!writeHero(model, settings, context, error)) return false;
        settings["animIdleWithBow"] = ModelFields::animationJson(model.animIdleWithBow);
        return true;
      });
}
