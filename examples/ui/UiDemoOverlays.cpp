// The demo's global canvas: the toast and the pause window.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WidgetKit.h"
#include "examples/ui/DemoPopup.h"
#include "examples/ui/DemoToast.h"
#include "examples/ui/UiDemoScreens.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

// Builds the toast and the pause window on the global canvas, leaves both inactive and puts their
// handles in the context for the HUD builders. buildUiDemoScene calls this only when that canvas
// does not exist yet; on a reload it looks the two components up instead. The canvas outlives the
// scene, so the listeners here hold handles to the toast and popup alone and nothing from the HUD.
// The toast comes first because the window's buttons copy its handle.
void UiDemoScreens::buildOverlays(DemoContext& ctx) {
  Transform& root = ctx.global->transform();

  // The toast: a dark pill low on the screen, faded by its group.
  Panel& pill = WidgetKit::panel(root, "toast", UiSkin::pill(), {{0.5f, 0}, {0, 560}, {820, 110}});
  pill.style.fill = Color(0.06f, 0.03f, 0.16f, 0.86f);
  pill.raycastTarget = false;
  auto& group = pill.gameObject().addComponent<CanvasGroup>();
  // Together with the panel's raycastTarget above, this lets presses through to whatever lies
  // under the toast.
  group.blocksPointer = false;
  Label& message = WidgetKit::label(pill.transform(), "message", "", UiSkin::caption(44),
                                    {{0.5f, 0.5f}, {0, 2}, {770, 80}});
  auto& toast = pill.gameObject().addComponent<DemoToast>();
  toast.group.reset(&group);
  toast.label.reset(&message);
  pill.gameObject().setActive(false);
  ctx.toast.reset(&toast);

  // The pause window over a full-screen backdrop.
  GameObject& popup = UiFactory::createStretched(root, "pause popup");
  UiImage& backdrop = UiFactory::createStretched(popup.transform(), "backdrop").addComponent<UiImage>();
  backdrop.color = Color(0.04f, 0.02f, 0.12f, 1);
  // The colour itself is opaque; the fade of 0 is what keeps the backdrop unseen at first. The
  // popup gets the image below.
  backdrop.fade = 0;
  // The window is a sibling of the backdrop, not its child, so a press on the window is not a tap
  // on the backdrop.
  auto& tapOut = backdrop.gameObject().addComponent<PointerEvents>();
  Panel& window =
      WidgetKit::panel(popup.transform(), "window", UiSkin::window(), {{0.5f, 0.5f}, {0, 40}, {820, 860}});
  Transform& w = window.transform();
  Panel& ribbon = WidgetKit::panel(w, "ribbon", UiSkin::ribbon(), {{0.5f, 1}, {0, 50}, {520, 112}});
  WidgetKit::label(ribbon.transform(), "title", "Paused", UiSkin::caption(58),
                   {{0.5f, 0.5f}, {0, 5}, {460, 90}});
  TextStyle body = UiSkin::body(40);
  WidgetKit::label(w, "text", "Take a breath. The <color=#e8890c>timer</color> waits for you.", body,
                   {{0.5f, 1}, {0, -100}, {700, 130}});
  GameObject& buttons = UiFactory::createObject(w, "buttons", {0.5f, 0}, {0, 60}, {560, 480});
  auto& column = buttons.addComponent<VerticalLayoutGroup>();
  // Three buttons of 128 and two gaps of 28 take 440 of the column's 480 units; a fourth button
  // would need a taller box.
  column.spacing = 28;
  column.childAlignment = ChildAlignment::LowerCenter;
  Button& resume = WidgetKit::button(buttons.transform(), "resume", ButtonColor::Green, "Resume",
                                     {{0.5f, 0.5f}, {0, 0}, {520, 128}}, ctx.icon("play"));
  Button& restart = WidgetKit::button(buttons.transform(), "restart", ButtonColor::Orange, "Restart",
                                      {{0.5f, 0.5f}, {0, 0}, {520, 128}}, ctx.icon("reset"));
  Button& home = WidgetKit::button(buttons.transform(), "home", ButtonColor::Blue, "Home",
                                   {{0.5f, 0.5f}, {0, 0}, {520, 128}}, ctx.icon("map_pin"));
  Button& close = WidgetKit::button(w, "close", ButtonColor::Red, "", {{1, 1}, {30, 30}, {112, 112}},
                                    ctx.icon("close"), true);

  auto& p = popup.addComponent<DemoPopup>();
  p.backdrop.reset(&backdrop);
  p.window.reset(&w);
  ctx.popup.reset(&p);
  Handle<DemoPopup> pause = ctx.popup;
  Handle<DemoToast> t = ctx.toast;
  // Shared by the five ways out of the window. It closes first, then shows the message; a null
  // message closes without a toast.
  auto closeAnd = [pause, t](const char* said) {
    if (pause) pause->close();
    if (t && said) t->show(said);
  };
  tapOut.onClick = [closeAnd](const PointerEvent&) { closeAnd(nullptr); };
  close.onClick.addListener([closeAnd] { closeAnd(nullptr); });
  resume.onClick.addListener([closeAnd] { closeAnd(nullptr); });
  // Restart and Home close the window and show a message; neither changes the stage or the scene.
  restart.onClick.addListener([closeAnd] { closeAnd("The stage starts over"); });
  home.onClick.addListener([closeAnd] { closeAnd("Home is where the world map lives"); });
  // Hidden last, once the parts and listeners are in place; the pause button opens it through the
  // handle in the context.
  popup.setActive(false);
}

}  // namespace examples
