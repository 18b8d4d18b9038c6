#include "stage_ui/IngameUI.h"

#include <string>
#include <utility>

#include "engine/core/SequenceScheduler.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "progress/GameProgress.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/events/EventRegister.h"
#include "shell/events/GameEvent.h"
#include "shell/popups/CanvasGlobal.h"
#include "stage/GameManager.h"
#include "stage_ui/UIGoldDirector.h"

namespace {

engine::Label& label(engine::Transform& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                     engine::Vec2 size, float fontSize) {
  engine::GameObject& go = engine::UiFactory::createObject(parent, std::move(name), anchor, position, size);
  auto& text = go.addComponent<engine::Label>();
  text.style.size = fontSize;
  text.style.bold = true;
  text.style.outlineColor = engine::Color(0, 0, 0, 0.6f);
  text.style.outlineWidth = 2;
  return text;
}

}  // namespace

IngameUI::IngameUI(const IngameUI& other)
    : engine::Component(other),
      EventListener<std::int32_t>(),
      cameraUI(other.cameraUI),
      textChapter(other.textChapter),
      textTimeLeft(other.textTimeLeft),
      textMessage(other.textMessage),
      textNotiWeapon(other.textNotiWeapon),
      iconWeaponBow(other.iconWeaponBow),
      iconWeaponSword(other.iconWeaponSword) {}

void IngameUI::awake() { instance = this; }

void IngameUI::start() { updateWeaponIcon(); }

void IngameUI::onEnable() { EventRegister::StartEventListener<std::int32_t>(*this); }

void IngameUI::onDisable() { EventRegister::StopEventListener<std::int32_t>(*this); }

void IngameUI::onDestroy() {
  if (instance == this) instance = nullptr;
}

void IngameUI::remapReferences(const engine::ReferenceMap& map) {
  map.remap(cameraUI);
  map.remap(textChapter);
  map.remap(textTimeLeft);
  map.remap(textMessage);
  map.remap(textNotiWeapon);
  map.remap(iconWeaponBow);
  map.remap(iconWeaponSword);
}

void IngameUI::init(std::int32_t chapterStageIndex) {
  (void)chapterStageIndex;  // the banner's chapter text and the progress bar belong to the interface work
  const engine::GameObject* banner = ResourceLoader::getPrefabChapterIntro();
  CanvasGlobal* canvas = CanvasGlobal::instance;
  if (banner && canvas && canvas->globalCanvas) world()->instantiate(*banner, canvas->globalCanvas.get());
}

void IngameUI::setTextChapterStageIndex(std::int32_t chapterStageIndex) {
  if (textChapter)
    textChapter->setText("Chapter " + GameProgress::stringifyChapterStageIndex(chapterStageIndex));
}

void IngameUI::setTimeLeft(std::int32_t seconds) {
  if (textTimeLeft) textTimeLeft->setText(std::to_string(seconds));
}

void IngameUI::setMessage(const std::string& msg) {
  if (textMessage) textMessage->setText(msg);
}

void IngameUI::updateWeaponIcon() {
  const GameManager* manager = GameManager::instance;
  if (!manager) return;
  const WeaponType weapon = manager->currentWeapon();
  if (iconWeaponBow) iconWeaponBow->setActive(weapon == WeaponType::Bow);
  if (iconWeaponSword) iconWeaponSword->setActive(weapon == WeaponType::Sword);
  if (textNotiWeapon) textNotiWeapon->setText(std::to_string(manager->listWeapons().size()));
}

void IngameUI::fillProgressBar(std::int32_t chapterStageIndex, std::function<void()> onComplete) {
  (void)chapterStageIndex;  // the bar itself belongs to the interface work
  if (onComplete) engine::invokeAfter(PROGRESS_FILL_DELAY, std::move(onComplete), this);
}

void IngameUI::OnEvent(std::int32_t event) {
  if (event == GameEvent::LEVEL_START || event == GameEvent::WEAPON_SWITCHED) updateWeaponIcon();
}

IngameUI& IngameUI::create(engine::World& world) {
  engine::Canvas& canvas = engine::UiFactory::createCanvas(world, "IngameUI", 10);
  engine::Transform& root = canvas.transform();
  auto& ui = canvas.gameObject().addComponent<IngameUI>();
  ui.textChapter.reset(&label(root, "textChapter", {0.5f, 1}, {0, -90}, {700, 80}, 56));
  ui.textTimeLeft.reset(&label(root, "textTimeLeft", {0.5f, 1}, {0, -170}, {300, 70}, 48));
  engine::Label& message = label(root, "textMessage", {0.5f, 0}, {0, 300}, {960, 160}, 40);
  message.style.wrap = true;
  ui.textMessage.reset(&message);
  engine::Label& sword = label(root, "iconWeaponSword", {0, 0}, {150, 120}, {220, 80}, 44);
  sword.setText("Sword");
  ui.iconWeaponSword.reset(&sword.gameObject());
  engine::Label& bow = label(root, "iconWeaponBow", {0, 0}, {150, 120}, {220, 80}, 44);
  bow.setText("Bow");
  ui.iconWeaponBow.reset(&bow.gameObject());
  ui.textNotiWeapon.reset(&label(root, "textNotiWeapon", {0, 0}, {290, 160}, {60, 60}, 36));
  engine::Label& gold = label(root, "textGold", {1, 1}, {-140, -90}, {240, 70}, 44);
  gold.style.hAlign = engine::HAlign::Right;
  gold.gameObject().addComponent<UIGoldDirector>().textValue.reset(&gold);
  return ui;
}
