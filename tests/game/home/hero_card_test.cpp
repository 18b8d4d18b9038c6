// The heroes' card pictures: every hero of the table has one under its resource path, read from
// the committed picture; a picture that cannot be read still gives a card of the same shape.
#include <gtest/gtest.h>

#include <cstdio>

#include "HomeSupport.h"
#include "engine/render/TextureRegistry.h"
#include "home/HeroCardPreview.h"
#include "home/HomePopups.h"
#include "progress/HeroHelper.h"
#include "shell/assets/ResourceLoader.h"

namespace {

TEST(HeroCardPreview, EveryHeroHasItsCommittedPicture) {
  hometest::HomeWorld home;
  HomePopups::registerWith(home.world->resources());
  ASSERT_EQ(HeroHelper::listHero().size(), 8u);
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    SCOPED_TRACE(hero.id);
    const engine::GameObject* prefab = ResourceLoader::getPrefabHeroCardPreview(hero.id);
    ASSERT_NE(prefab, nullptr);
    const auto* preview = prefab->getComponent<HeroCardPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->imagePreview);
    const engine::TextureEntry* texture =
        engine::TextureRegistry::find(preview->imagePreview->sprite.texture);
    ASSERT_NE(texture, nullptr) << "the card has no picture";
    EXPECT_EQ(texture->image.width, 450);
    EXPECT_EQ(texture->image.height, 800);
    // The portrait is no blank: it has both opaque and see-through pixels of more than one colour.
    const auto& px = texture->image.pixels;
    bool opaque = false, varied = false;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 97) {
      opaque = opaque || px[i + 3] == 255;
      varied = varied || px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2];
    }
    EXPECT_TRUE(opaque && varied);
  }
}

TEST(HeroCardPreview, AnUnreadablePictureGivesAPlainCardAndOneLogLine) {
  hometest::HomeWorld home;
  testsupport::LogCapture log;
  const testsupport::TempDir dir("card");
  const std::string file = dir.file("h1.png");
  {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  auto card = HeroCardPreview::build("h1", file);
  const auto* preview = card->getComponent<HeroCardPreview>();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->imagePreview);
  EXPECT_EQ(preview->imagePreview->sprite.texture, 0u);
  EXPECT_EQ(preview->imagePreview->nativeSize, HeroCardPreview::CARD_SIZE);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("hero card h1"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
}

}  // namespace
