/*
 * Builds the nested objects of a flying icon and recovers the links between them. buildTemplate
 * leaves both handles unset, so awake finds the layers by child order.
 */
#include "stage_ui/CFxIcon.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WidgetKit.h"
#include "shell/art/IconAtlas.h"

void CFxIcon::awake() {
  if (!jumpLayer && transform().childCount() > 0) jumpLayer.reset(transform().child(0));
  // Comes after the jump layer is settled, because the icon layer is looked up through it; a
  // handle given beforehand is kept.
  if (!iconLayer && jumpLayer && jumpLayer->childCount() > 0) iconLayer.reset(jumpLayer->child(0));
}

void CFxIcon::remapReferences(const engine::ReferenceMap& map) {
  map.remap(jumpLayer);
  map.remap(iconLayer);
}

std::unique_ptr<engine::GameObject> CFxIcon::buildTemplate(std::string name, Icon icon, float side) {
  auto root = engine::GameObject::createDetachedWith<engine::RectTransform>(std::move(name));
  root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*root).setSize({side, side});
  engine::GameObject& jump =
      engine::UiFactory::createObject(root->transform(), "jumpLayer", {0.5f, 0.5f}, {0, 0}, {side, side});
  engine::WidgetKit::icon(jump.transform(), "iconLayer", iconSprite(icon),
                          {{0.5f, 0.5f}, {0, 0}, {side, side}});
  root->addComponent<CFxIcon>();
  return root;
}
