// The hero's model comes from the selected hero's id, which the preference store gives: an id
// that is not in the hero table loads the first hero's model and never reaches an asset path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cast/heroes/HeroModel2IdleStyle.h"
#include "engine/prefs/Prefs.h"
#include "progress/HeroHelper.h"
#include "support/LogCapture.h"
#include "support/StageRig.h"

namespace {

const char* const kBoard =
    "[board]\nduration = 60\nbackgroundColor = #314D79\n\n[grid]\n+ + + +\n H . .\n+ + + +\n\n"
    "[hero H]\nfacing = right\n\n[step 1]\nbefore = move right 2\nmarkers = 2,1 3,1\n";

TEST(HeroModelSelection, AnIdOutsideTheHeroTableLoadsTheFirstHerosModel) {
  const std::vector<std::string> stored = {"h1", "h9", "../../../etc/passwd", "Projectiles/h1", "", "H1"};
  for (const std::string& id : stored) {
    testsupport::LogCapture quiet;
    stagetest::StageRig rig;
    engine::Prefs::SetString("hero_id", id);
    HeroHelper::init();
    rig.addBoard(101, kBoard);
    rig.play(101);

    const HeroModel* model = rig.hero().heroModel.get();
    ASSERT_NE(model, nullptr) << "stored id '" << id << "'";
    EXPECT_NE(dynamic_cast<const HeroModel2IdleStyle*>(model), nullptr) << "stored id '" << id << "'";
    EXPECT_TRUE(model->transform().isChildOf(rig.hero().transform()));
    EXPECT_EQ(model->transform().localPosition(), engine::Vec3(0, 0, 0));
    // The stored text was never joined into a path that was asked for.
    if (id != "h1") {
      EXPECT_EQ(rig.world.resources().lastError("Heroes/" + id), "") << "stored id '" << id << "'";
      for (const std::string& line : testsupport::LogCapture::activeLines())
        EXPECT_EQ(line.find("Heroes/" + id), std::string::npos) << line;
    }
  }
}

TEST(HeroModelSelection, TheModelShowsTheHerosWeaponFromTheStart) {
  testsupport::LogCapture quiet;
  stagetest::StageRig rig;
  HeroHelper::init();
  rig.addBoard(101, kBoard);
  rig.play(101, 0, {WeaponType::Bow});
  const HeroModel* model = rig.hero().heroModel.get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->shownWeapon(), WeaponType::Bow);
  ASSERT_FALSE(model->weaponBow.empty());
  EXPECT_TRUE(model->weaponBow[0]->activeSelf());
  EXPECT_FALSE(model->weaponSword[0]->activeSelf());
  EXPECT_EQ(model->playingState(), "IdleBow");
}

}  // namespace
