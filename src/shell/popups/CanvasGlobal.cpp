#include "shell/popups/CanvasGlobal.h"

#include <algorithm>
#include <utility>

#include "engine/core/Persistent.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/util/NumberFormat.h"

namespace {

engine::Handle<CanvasGlobal>& canvasSlot() {
  static engine::Handle<CanvasGlobal> slot;
  return slot;
}

engine::Label& addLabel(engine::GameObject& go, float size) {
  auto& label = go.addComponent<engine::Label>();
  label.style.size = size;
  label.style.bold = true;
  label.style.wrap = true;
  return label;
}

// A toast: a rounded dark plate with a label, faded by its group.
engine::CanvasGroup& makeToast(engine::Transform& parent, std::string name, float y,
                               engine::Handle<engine::Label>& text) {
  engine::GameObject& go =
      engine::UiFactory::createObject(parent, std::move(name), {0.5f, 0.5f}, {0, y}, {760, 130});
  auto& plate = go.addComponent<engine::UiImage>();
  plate.color = engine::Color(0.05f, 0.03f, 0.12f, 0.85f);
  plate.cornerRadius = 30;
  plate.raycastTarget = false;
  engine::GameObject& labelObject = engine::UiFactory::createStretched(go.transform(), "textMessage");
  text.reset(&addLabel(labelObject, 46));
  auto& group = go.addComponent<engine::CanvasGroup>();
  group.blocksPointer = false;
  go.setActive(false);
  return group;
}

}  // namespace

CanvasGlobal::CanvasGlobal(const CanvasGlobal& other)
    : engine::Component(other),
      globalCanvas(other.globalCanvas),
      groupSceneTransition(other.groupSceneTransition),
      toast(other.toast),
      toastText(other.toastText),
      goldToast(other.goldToast),
      goldToastText(other.goldToastText) {}

void CanvasGlobal::awake() {
  if (!engine::keepFirstInstance(*this, canvasSlot())) return;
  instance = this;
  if (!globalCanvas) globalCanvas.reset(&transform());
  if (groupSceneTransition) groupSceneTransition->gameObject().setActive(false);
  if (goldToast) goldToast->gameObject().setActive(false);
}

void CanvasGlobal::onDestroy() {
  if (instance == this) {
    instance = nullptr;
    canvasSlot().reset();
  }
}

void CanvasGlobal::remapReferences(const engine::ReferenceMap& map) {
  map.remap(globalCanvas);
  map.remap(groupSceneTransition);
  map.remap(toast);
  map.remap(toastText);
  map.remap(goldToast);
  map.remap(goldToastText);
}

engine::GameObject& CanvasGlobal::openPopup(std::string_view id, std::string_view title) {
  engine::Transform* parent = globalCanvas ? globalCanvas.get() : &transform();
  engine::GameObject* popup = nullptr;
  if (auto it = GOCache.find(id); it != GOCache.end()) popup = it->second.get();
  if (!popup) {
    if (const engine::GameObject* prefab = engine::loadResource(ResourceLoader::getPathPopup(id))) {
      popup = &world()->instantiate(*prefab, parent);
    } else {
      // No popup template yet: a dimmed full-screen panel with the popup's title.
      popup = &engine::UiFactory::createStretched(*parent, std::string(id));
      auto& dim = popup->addComponent<engine::UiImage>();
      dim.color = engine::Color(0.035f, 0.012f, 0.102f, 0.85f);
      engine::GameObject& titleObject = engine::UiFactory::createObject(popup->transform(), "textTitle",
                                                                        {0.5f, 0.5f}, {0, 200}, {900, 200});
      addLabel(titleObject, 96).setText(std::string(title));
    }
    GOCache.insert_or_assign(std::string(id), engine::Handle<engine::GameObject>(popup));
  }
  popup->transform().setParent(parent, engine::KeepWorld::No);
  // Above every sibling, the toasts included.
  popup->transform().setAsLastSibling();
  popup->setActive(true);
  return *popup;
}

void CanvasGlobal::showPopupVictory() { openPopup("PopupVictory", "Victory!"); }

void CanvasGlobal::showPopupFailure() { openPopup("PopupFailure", "Defeated"); }

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
  showOn(toast, toastText, message, lifeTime, toastRun_);
}

void CanvasGlobal::showGoldToast(std::int32_t gold) {
  std::string why;
  const std::string text = Corvel::NumberFormat::formatInteger(gold, Corvel::NumberFormat::GAIN, why)
                               .value_or(std::to_string(gold));
  showOn(goldToast, goldToastText, text, GOLD_TOAST_LIFETIME, goldToastRun_);
}

void CanvasGlobal::showOn(const engine::Handle<engine::CanvasGroup>& group,
                          const engine::Handle<engine::Label>& text, const std::string& message,
                          float lifeTime, engine::SequenceHandle& running) {
  if (!group) return;
  // A new message replaces the one on show at once, fading in again from nothing.
  stopSequence(running);
  group->gameObject().transform().setAsLastSibling();
  group->alpha = 0;
  if (text) text->setText(message);
  group->gameObject().setActive(true);
  running = startSequence(runToast(group, lifeTime));
}

engine::Sequence CanvasGlobal::runToast(engine::Handle<engine::CanvasGroup> group, float lifeTime) {
  float timer = 0;
  while (timer < TOAST_FADE_IN) {
    co_await engine::nextFrame();
    if (!group) co_return;
    timer += engine::Time::deltaTime();
    group->alpha = std::min(1.0f, timer / TOAST_FADE_IN);
  }
  group->alpha = 1;
  co_await engine::waitSeconds(lifeTime);
  timer = TOAST_FADE_OUT;
  while (timer > 0) {
    co_await engine::nextFrame();
    if (!group) co_return;
    timer -= engine::Time::deltaTime();
    group->alpha = std::max(0.0f, timer / TOAST_FADE_OUT);
  }
  group->alpha = 0;
  group->gameObject().setActive(false);
}

CanvasGlobal& CanvasGlobal::create(engine::World& world) {
  if (instance) return *instance;
  engine::Canvas& canvas =
      engine::UiFactory::createCanvas(world, "CanvasGlobal", 100, engine::CanvasMode::Screen);
  engine::GameObject& root = canvas.gameObject();
  root.setActive(false);
  auto& global = root.addComponent<CanvasGlobal>();
  global.globalCanvas.reset(&root.transform());
  global.toast.reset(&makeToast(root.transform(), "Toast", -300, global.toastText));
  global.goldToast.reset(&makeToast(root.transform(), "GoldToast", 0, global.goldToastText));
  engine::GameObject& cover = engine::UiFactory::createStretched(root.transform(), "SceneTransition");
  cover.addComponent<engine::UiImage>().color = engine::Color::black();
  global.groupSceneTransition.reset(&cover.addComponent<engine::CanvasGroup>());
  root.setActive(true);
  return *instance;
}
