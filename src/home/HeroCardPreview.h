#pragma once
// A hero's card picture: the portrait drawn from the hero's model, committed as a PNG under
// Heroes/Cards/<id>.png and loaded as an interface picture. The hero page greys it out while the
// hero is locked; the chest popup shows it on each card it gives.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"

/// The root of a card picture.
class HeroCardPreview : public engine::Component {
  ENGINE_COMPONENT(HeroCardPreview)
 public:
  HeroCardPreview() = default;
  /// Copies the reference.
  HeroCardPreview(const HeroCardPreview& other)
      : engine::Component(other), imagePreview(other.imagePreview) {}

  /// Size of a card picture in design units (the pictures are drawn at this shape).
  static constexpr engine::Vec2 CARD_SIZE{225, 400};

  /// The picture.
  engine::Handle<engine::UiImage> imagePreview;

  /// The picture file of hero `heroId` under the asset root.
  static std::string pictureFile(std::string_view heroId);
  /// A new card picture of `heroId` from `file` (a full file name). A picture that cannot be read
  /// is logged once by the caller's message and shown as a plain dark card, so the pages keep their
  /// layout.
  static std::unique_ptr<engine::GameObject> build(std::string_view heroId, const std::string& file);
  /// The same from the running world's asset root.
  static std::unique_ptr<engine::GameObject> buildTemplate(std::string_view heroId);

 protected:
  void remapReferences(const engine::ReferenceMap& map) override { map.remap(imagePreview); }
};
