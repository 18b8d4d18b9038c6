/*
 * Builds the global canvas in code and opens popups, dialogs and toasts on it. Opening goes
 * through openPopupInternal, which takes the object from cachedOrNew, reparents and activates it,
 * then calls Open. `instance` and the canvas slot both name the live canvas: awake sets them and
 * onDestroy clears them together. The toasts are built once with the canvas and reused for each
 * message.
 */
#include "shell/popups/CanvasGlobal.h"

#include <utility>

#include "engine/core/Persistent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/Dialog.h"
#include "shell/popups/DialogTemplates.h"
#include "shell/util/NumberFormat.h"

namespace {

// Holds the handle keepFirstInstance checks to tell the first canvas from a later one.
engine::Handle<CanvasGlobal>& canvasSlot() {
  static engine::Handle<CanvasGlobal> slot;
  return slot;
}

constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

// A toast: a rounded dark plate with its label, faded by its group, never taking the pointer.
Toast& makeToast(engine::Transform& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                 float fontSize, engine::Color textColor, bool withCoin) {
  engine::GameObject& go = engine::UiFactory::createObject(parent, std::move(name), kMiddle, position, size);
  engine::PanelStyle plate = engine::UiSkin::pill();
  plate.fill = engine::Color(0.06f, 0.03f, 0.16f, 0.9f);
  plate.border = engine::Color(1, 1, 1, 0.22f);
  plate.shadow = engine::Color(0, 0, 0, 0.3f);
  plate.shadowOffset = {0, -8};
  auto& panel = go.addComponent<engine::Panel>();
  panel.style = plate;
  panel.raycastTarget = false;
  engine::TextStyle style = engine::UiSkin::caption(fontSize);
  style.color = textColor;
  style.wrap = true;
  float textX = 0;
  // Leaves 80 units of the plate's width free of text. The gold toast is 520 by 150, so its coin
  // is 120 wide, the label moves right by 60 and its width is 520 - 80 - 120 = 320.
  float textWidth = size.x - 80;
  if (withCoin) {
    const float coin = size.y * 0.8f;
    engine::WidgetKit::icon(go.transform(), "icon", iconSprite(Icon::Coin),
                            {{0, 0.5f}, {30, 0}, {coin, coin}});
    textX = coin * 0.5f;
    textWidth -= coin;
  }
  engine::Label& label = engine::WidgetKit::label(go.transform(), "textMessage", "", style,
                                                  {kMiddle, {textX, 2}, {textWidth, size.y}});
  label.color = textColor;
  auto& group = go.addComponent<engine::CanvasGroup>();
  group.blocksPointer = false;
  auto& toast = go.addComponent<Toast>();
  toast.textMessage.reset(&label);
  toast.canvasGroup.reset(&group);
  // Starts hidden; awake hides only the gold toast, so the message toast relies on this line.
  go.setActive(false);
  return toast;
}

}  // namespace

// GOCache is left out on purpose: with copied handles, the copy would reopen and reparent the
// popups of the original.
CanvasGlobal::CanvasGlobal(const CanvasGlobal& other)
    : engine::Component(other),
      globalCanvas(other.globalCanvas),
      groupSceneTransition(other.groupSceneTransition),
      raycastBlocker(other.raycastBlocker),
      toast(other.toast),
      goldToast(other.goldToast),
      toastText(other.toastText),
      goldToastText(other.goldToastText) {}

void CanvasGlobal::awake() {
  // A later canvas stops here, before it can overwrite `instance`.
  if (!engine::keepFirstInstance(*this, canvasSlot())) return;
  instance = this;
  if (!globalCanvas) globalCanvas.reset(&transform());
  if (groupSceneTransition) groupSceneTransition->gameObject().setActive(false);
  if (goldToast) goldToast->gameObject().setActive(false);
  // Fills the label handles only when unset, for a canvas that was given toasts but no labels.
  if (toast && !toastText) toastText = toast->textMessage;
  if (goldToast && !goldToastText) goldToastText = goldToast->textMessage;
}

void CanvasGlobal::onDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the live canvas's registration.
  // Resetting the slot lets a new canvas take over later.
  if (instance == this) {
    instance = nullptr;
    canvasSlot().reset();
  }
}

void CanvasGlobal::remapReferences(const engine::ReferenceMap& map) {
  map.remap(globalCanvas);
  map.remap(groupSceneTransition);
  map.remap(raycastBlocker);
  map.remap(toast);
  map.remap(goldToast);
  map.remap(toastText);
  map.remap(goldToastText);
}

// Returns the popup object for `id`, or nullptr when no template is found. A failure is not
// cached, so the next call tries to load again.
engine::GameObject* CanvasGlobal::cachedOrNew(std::string_view id, engine::Transform& parent) {
  if (auto it = GOCache.find(id); it != GOCache.end())
    if (engine::GameObject* cached = it->second.get(); cached && !cached->isDestroyRequested()) return cached;
  const std::string path = ResourceLoader::getPathPopup(id);
  const engine::GameObject* prefab = engine::loadResource(path);
  if (!prefab) {
    engine::logLine("CanvasGlobal: no popup at \"" + path + "\"");
    return nullptr;
  }
  engine::GameObject& go = world()->instantiate(*prefab, &parent);
  // Overwrites the entry, since a dead handle may still sit under this id; a plain insert would
  // keep the dead one.
  GOCache.insert_or_assign(std::string(id), engine::Handle<engine::GameObject>(&go));
  return &go;
}

// The id must be passed here: T is the base class Popup, so an empty id would fall back to Popup's
// own CLASS_NAME.
void CanvasGlobal::showPopupVictory() { openPopupInternal<Popup>(POPUP_VICTORY); }

void CanvasGlobal::showPopupFailure() { openPopupInternal<Popup>(POPUP_FAILURE); }

void CanvasGlobal::showPopupPause() { openPopupInternal<Popup>(POPUP_PAUSE); }

std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title,
                                                                  const std::string& content,
                                                                  const std::string& button) {
  // Made before the dialog opens and returned even if opening fails, so the caller never gets
  // null, but such a listener is attached to no dialog.
  auto listener = std::make_shared<DialogListener>();
  if (Dialog* dialog = openPopupInternal<Dialog>(DialogTemplates::ONE_BUTTON))
    dialog->setText(title, content, button, listener);
  return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title,
                                                                  const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
  auto listener = std::make_shared<DialogListener>();
  if (Dialog* dialog = openPopupInternal<Dialog>(DialogTemplates::TWO_BUTTON))
    dialog->setText(title, content, buttonLeft, buttonRight, listener);
  return listener;
}

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
  if (Toast* t = toast.get()) t->show(message, lifeTime);
}

void CanvasGlobal::showGoldToast(std::int32_t gold) {
  if (Toast* t = goldToast.get())
    t->show(Corvel::NumberFormat::format(gold, Corvel::NumberFormat::GAIN), GOLD_TOAST_LIFETIME);
}

CanvasGlobal& CanvasGlobal::create(engine::World& world) {
  // An existing canvas is returned as it is, and `world` is then ignored.
  if (instance) return *instance;
  engine::Canvas& canvas =
      engine::UiFactory::createCanvas(world, "CanvasGlobal", SORTING_ORDER, engine::CanvasMode::Screen);
  // The dialogs are the shell's own popups; the other rooms register theirs with the world.
  DialogTemplates::registerWith(world.resources());
  engine::GameObject& root = canvas.gameObject();
  // Kept inactive while it is put together, so that awake runs at the final setActive(true) with
  // the references already set. Activating earlier would make awake skip hiding the cover, as its
  // handle would still be empty.
  root.setActive(false);
  auto& global = root.addComponent<CanvasGlobal>();
  root.addComponent<BackPressHandler>();
  global.globalCanvas.reset(&root.transform());

  engine::GameObject& blocker = engine::UiFactory::createStretched(root.transform(), "raycastBlocker");
  blocker.addComponent<engine::UiImage>().color = engine::Color::clear();
  blocker.setActive(false);
  global.raycastBlocker.reset(&blocker);

  global.toast.reset(
      &makeToast(root.transform(), "Toast", {0, -360}, {880, 150}, 50, engine::Color::white(), false));
  global.goldToast.reset(&makeToast(root.transform(), "GoldToast", {0, 340}, {520, 150}, 72,
                                    engine::Color::hex(0xffd84a), true));
  global.toastText = global.toast->textMessage;
  global.goldToastText = global.goldToast->textMessage;

  engine::GameObject& cover = engine::UiFactory::createStretched(root.transform(), "SceneTransition");
  // The cover is opaque black and active at this point; awake hides it when the root is activated.
  cover.addComponent<engine::UiImage>().color = engine::Color::black();
  global.groupSceneTransition.reset(&cover.addComponent<engine::CanvasGroup>());
  root.setActive(true);
  // Relies on awake having set `instance` during the activation above.
  return *instance;
}
