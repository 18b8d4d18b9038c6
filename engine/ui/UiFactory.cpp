/*
 * Builds interface objects that carry a RectTransform and sit on the UI layer. A canvas is set up
 * in a detached tree that the world then adopts, while other objects are added under a parent,
 * laid out, and then placed or stretched if asked.
 */
#include "engine/ui/UiFactory.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& UiFactory::createCanvas(World& world, std::string name, int sortingOrder, CanvasMode mode,
                                bool keepAcrossScenes) {
  auto tree = GameObject::createDetachedWith<RectTransform>(std::move(name));
  tree->setLayer(Layer::UI);
  Canvas& canvas = tree->addComponent<Canvas>();
  // Set while the tree is still detached, so the canvas enters the world already configured.
  canvas.mode = mode;
  canvas.sortingOrder = sortingOrder;
  GameObject& go = world.adopt(std::move(tree));
  if (keepAcrossScenes) world.keepAcrossScenes(go);
  return canvas;
}

GameObject& UiFactory::createObject(Transform& parent, std::string name) {
  auto tree = GameObject::createDetachedWith<RectTransform>(std::move(name));
  tree->setLayer(Layer::UI);
  GameObject& go = parent.gameObject().addChild(std::move(tree));
  // Comes after addChild(), because the layout depends on the parent.
  rectOf(go).applyLayout();
  return go;
}

GameObject& UiFactory::createObject(Transform& parent, std::string name, Vec2 anchor, Vec2 position,
                                    Vec2 size) {
  GameObject& go = createObject(parent, std::move(name));
  rectOf(go).place(anchor, position, size);
  return go;
}

GameObject& UiFactory::createStretched(Transform& parent, std::string name) {
  GameObject& go = createObject(parent, std::move(name));
  rectOf(go).stretchToParent();
  return go;
}

RectTransform& UiFactory::rectOf(GameObject& object) {
  auto* rt = dynamic_cast<RectTransform*>(&object.transform());
  // The assert vanishes in builds with NDEBUG, so callers must pass an object that has a
  // RectTransform.
  assert(rt && "not an interface object");
  return *rt;
}

}  // namespace engine
