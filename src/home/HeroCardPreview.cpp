/*
 * Turns a hero id into a detached card object holding one interface image that stretches to its
 * parent. buildTemplate() resolves the picture's name through the running world's resources, and
 * build() reads that file or falls back to a flat colour. An unresolved name is passed on as an
 * empty string, so a missing and an unreadable picture end in the same fallback.
 */
#include "home/HeroCardPreview.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

constexpr engine::Color kMissingCard{0.16f, 0.17f, 0.22f, 1};

}  // namespace

std::string HeroCardPreview::pictureFile(std::string_view heroId) {
  return "Heroes/Cards/" + std::string(heroId) + ".png";
}

std::unique_ptr<engine::GameObject> HeroCardPreview::build(std::string_view heroId, const std::string& file) {
  auto root =
      engine::GameObject::createDetachedWith<engine::RectTransform>("HeroCard_" + std::string(heroId));
  root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*root).stretchToParent();
  auto& image = root->addComponent<engine::UiImage>();
  image.raycastTarget = false;
  image.preserveAspect = true;
  std::string error;
  // An empty name skips the read and leaves error empty, which the log line below words as "no
  // picture file".
  std::optional<engine::Image> picture = file.empty() ? std::nullopt : engine::readImage(file, error);
  if (picture) {
    // The size has to be read before the picture is moved into the texture registry on the next
    // line.
    const engine::Vec2 size{static_cast<float>(picture->width), static_cast<float>(picture->height)};
    image.setSprite(engine::SpriteRef{engine::TextureRegistry::create(std::move(*picture))}, size);
  } else {
    engine::logLine("hero card " + std::string(heroId) + ": " +
                    (error.empty() ? std::string("no picture file") : error) + "; drawn as a plain card");
    image.color = kMissingCard;
    // With no picture to measure, the design size stands in, so the plain card has the usual 225
    // by 400 shape.
    image.nativeSize = CARD_SIZE;
  }
  root->addComponent<HeroCardPreview>().imagePreview.reset(&image);
  return root;
}

std::unique_ptr<engine::GameObject> HeroCardPreview::buildTemplate(std::string_view heroId) {
  const std::optional<std::string> file = engine::World::current().resources().resolve(pictureFile(heroId));
  return build(heroId, file.value_or(std::string()));
}
