/*
 * Builds the whole home screen in code when the scene is loaded: sky, a fitted frame, a pager with
 * four pages, the counters and the page bar. MainUIPanel ties them together, holding the pager,
 * the page views and the tabs, with one index meaning the same page in each list. The canvas root
 * stays inactive and the panel disabled while handles are being filled; then the root is activated
 * and the panel enabled, in that order. Clicks on the counters go back to the panel through a
 * handle.
 */
#include "home/HomeScene.h"

#include <array>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/HeroPageBuilder.h"
#include "home/HomeLook.h"
#include "home/HomePageFrame.h"
#include "home/HomePopups.h"
#include "home/InitScript.h"
#include "home/MainUIPanel.h"
#include "home/PageViewHero.h"
#include "home/PageViewSetting.h"
#include "home/PageViewWorld.h"
#include "home/ShopLayout.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/sound/ButtonSoundAgent.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundNames.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"
#include "stage_ui/UIHintDirector.h"

namespace {

using engine::ButtonColor;
using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

// The agent is added whether or not the scene is built with sound.
engine::Button& soundButton(engine::Button& button) {
  button.gameObject().addComponent<ButtonSoundAgent>();
  return button;
}

// A counter's pill becomes a button that takes the player to the shop.
template <class Director>
engine::Button& tappable(Director& director) {
  // Relies on the director sitting on a direct child of the pill. The pill is what becomes the
  // button, so a tap anywhere on the counter counts and not just one on the number.
  engine::GameObject& pill = director.gameObject().transform().parent()->gameObject();
  auto* panel = pill.getComponent<engine::Panel>();
  if (panel) panel->raycastTarget = true;
  engine::WidgetKit::icon(pill.transform(), "plus", iconSprite(Icon::Plus), {{1, 0.5f}, {-6, 0}, {60, 60}});
  // The amount moves left of the plus and shrinks rather than run under it ("1,800", "12,500").
  if (auto* amount = director.gameObject().template getComponent<engine::Label>()) {
    constexpr float kPlusRoom = 64;
    const Vec2 size = amount->rectTransform().sizeDelta();
    const Vec2 at = amount->rectTransform().anchoredPosition();
    // Takes the room from the right and leaves the left edge where it was. A label 200 wide at x =
    // 30 becomes 136 wide at x = -2: its left edge stays at -70 and its right edge moves from 130
    // to 66. This holds for a label that was already anchored in the middle.
    amount->rectTransform().place(kMiddle, {at.x - kPlusRoom * 0.5f, at.y}, {size.x - kPlusRoom, size.y});
    amount->style.shrinkToFit = true;
    amount->style.minSize = 30;
  }
  auto& button = pill.addComponent<engine::Button>();
  if (panel) button.targetGraphic.reset(panel);
  return soundButton(button);
}

// Makes one setting's row around height y of the card: icon, caption and percentage at y + 60, the
// slider at y - 40. For y = 290 that is 350 and 250. The label is returned and the slider goes out
// through the handle, so one call fills two fields of the settings page.
engine::Label& sliderRow(engine::Transform& card, const char* name, const char* caption, Icon icon, float y,
                         engine::Handle<engine::Slider>& slider) {
  engine::WidgetKit::icon(card, std::string(name) + "Icon", iconSprite(icon),
                          {kMiddle, {-330, y + 60}, {84, 84}});
  engine::TextStyle title = engine::UiSkin::body(50);
  title.bold = true;
  title.hAlign = engine::HAlign::Left;
  engine::WidgetKit::label(card, std::string(name) + "Caption", caption, title,
                           {kMiddle, {30, y + 60}, {560, 80}});
  engine::TextStyle value = engine::UiSkin::body(46);
  value.bold = true;
  engine::Label& percent = engine::WidgetKit::label(card, std::string(name) + "Value", "100%", value,
                                                    {kMiddle, {330, y + 60}, {150, 80}});
  slider.reset(&engine::WidgetKit::slider(card, name, {kMiddle, {0, y - 40}, {740, 100}}));
  return percent;
}

}  // namespace

// The popup templates are registered at once, while the scene is only built when it is loaded. The
// config is captured by copy because the caller's object may be gone by then.
void HomeScene::install(engine::World& world, Config config) {
  HomePopups::registerWith(world.resources());
  world.scenes().registerScene(std::string(NAME), [config](engine::World& w) { build(w, config); });
}

void HomeScene::install(engine::World& world) { install(world, Config{}); }

void HomeScene::build(engine::World& world, const Config& config) {
  // A start straight into Home (a test, or --scene) still reads the stored state first.
  InitScript::initialiseGame();
  if (config.withSound) GameSounds::createService(world);
  // HomePopups returns nullptr without this canvas, so it is made before any page can ask for a
  // popup.
  CanvasGlobal::create(world);

  engine::Canvas& canvas =
      engine::UiFactory::createCanvas(world, "HomeCanvas", SORTING_ORDER, engine::CanvasMode::Screen);
  engine::GameObject& root = canvas.gameObject();
  // Keeps everything below from being enabled while the tree is half built. The page builders
  // switch their own page off and on again, but under an inactive root that does not enable it
  // yet.
  root.setActive(false);
  engine::Transform& r = root.transform();
  HomeLook::backdrop(r, HomeLook::PAGE_SKY_TOP, HomeLook::PAGE_SKY_BOTTOM);
  // Everything but the sky sits in a design-size frame that fits inside any screen.
  engine::GameObject& frameObject =
      engine::UiFactory::createObject(r, "pageFrame", kMiddle, {0, 0}, HomePageFrame::SIZE);
  frameObject.addComponent<HomePageFrame>();
  engine::Transform& frame = frameObject.transform();

  // The pager: four pages side by side, one frame wide each.
  engine::GameObject& pagerObject = engine::UiFactory::createStretched(frame, "pager");
  // Invisible, but it gives the pager a surface of its own, so a drag can also start where a page
  // has no widget.
  pagerObject.addComponent<engine::UiImage>().color = engine::Color::clear();
  // The pages lie side by side, so on a canvas wider than the frame the neighbours would show left
  // and right of the current page without the mask.
  pagerObject.addComponent<engine::ClipMask>();
  engine::GameObject& content = engine::UiFactory::createStretched(pagerObject.transform(), "content");
  engine::RectTransform& contentRect = engine::UiFactory::rectOf(content);
  // With the pivot on the left edge, x = 0 shows page 0 and x = -DESIGN_WIDTH shows page 1.
  contentRect.setPivot({0, 0.5f});
  contentRect.setAnchoredPosition({0, 0});
  auto& pager = pagerObject.addComponent<ScrollRectBase>();
  pager.horizontal = true;
  pager.vertical = false;
  pager.inertia = false;
  pager.movementType = engine::ScrollMovement::Elastic;
  pager.content.reset(&contentRect);

  auto& panel = root.addComponent<MainUIPanel>();
  // Held back until its views, counters and tabs are all set.
  panel.setEnabled(false);
  panel.scrollView.reset(&pager);
  if (config.withSound) panel.bgMusicClip = GameSounds::clip(sounds::kMusicHome);
  // Listed in the order of the page indexes, as are the icons and captions in buildPageBar. The
  // switch below goes by the constants instead, so renumbering the pages means reordering these
  // three arrays.
  const std::array<const char*, MainUIPanel::NUM_PAGE> names = {"pageHeroes", "pageWorld", "pageShop",
                                                                "pageSettings"};
  for (int i = 0; i < MainUIPanel::NUM_PAGE; ++i) {
    engine::GameObject& page =
        engine::UiFactory::createObject(content.transform(), names[static_cast<std::size_t>(i)], {0, 0.5f},
                                        {MainUIPanel::DESIGN_WIDTH * static_cast<float>(i), 0},
                                        {MainUIPanel::DESIGN_WIDTH, MainUIPanel::DESIGN_HEIGHT});
    // Anchored along the whole left edge of the content with a height delta of 0, the page becomes
    // as tall as the content, whatever height it was created with. Both anchors have x = 0, so the
    // other delta remains a plain width.
    engine::UiFactory::rectOf(page).setAnchors({0, 0}, {0, 1});
    engine::UiFactory::rectOf(page).setSizeDelta({MainUIPanel::DESIGN_WIDTH, 0});
    MenuPageView* view = nullptr;
    switch (i) {
      case MainUIPanel::PAGE_HERO_INDEX:
        view = &HeroPageBuilder::build(world, page.transform());
        break;
      case MainUIPanel::PAGE_WORLD_INDEX:
        view = &buildWorldPage(page.transform());
        break;
      case MainUIPanel::PAGE_SHOP_INDEX:
        view = &ShopLayout::build(page.transform());
        break;
      default:
        view = &buildSettingsPage(page.transform());
        break;
    }
    panel.pageViews[static_cast<std::size_t>(i)].reset(view);
  }
  // Made after the pager, so the counters and the bar are drawn over the pages and stay put while
  // those scroll.
  buildCounters(frame, panel);
  buildPageBar(frame, panel);
  // The pages are enabled first and the panel after them, so the panel starts with its pages
  // already live.
  root.setActive(true);
  panel.setEnabled(true);
}

MenuPageView& HomeScene::buildPlainPage(engine::Transform& page, const char* heading, const char* note) {
  HomeLook::pageHeading(page, heading);
  engine::Panel& card =
      engine::WidgetKit::panel(page, "card", engine::UiSkin::window(), {kMiddle, {0, 80}, {860, 420}});
  card.raycastTarget = false;
  engine::TextStyle style = engine::UiSkin::body(54);
  style.wrap = true;
  engine::WidgetKit::label(card.transform(), "textNote", note, style, {kMiddle, {0, 0}, {720, 300}});
  return page.gameObject().addComponent<MenuPageView>();
}

MenuPageView& HomeScene::buildWorldPage(engine::Transform& page) {
  // Made first, so the ribbon, plates and buttons that follow are drawn over the preview placed in
  // it.
  engine::GameObject& holder = engine::UiFactory::createStretched(page, "chapterPreviewHolder");
  // Set up while inactive: the page fills its texts when it is enabled, with every part in place.
  page.gameObject().setActive(false);
  auto& world = page.gameObject().addComponent<PageViewWorld>();
  world.chapterPreviewHolder.reset(&holder.transform());

  engine::Panel& ribbon = engine::WidgetKit::panel(page, "chapterRibbon", engine::UiSkin::ribbon(),
                                                   {kTop, {0, -HomeLook::TOP_STRIP - 30}, {700, 150}});
  ribbon.raycastTarget = false;
  world.textChapter.reset(&engine::WidgetKit::label(ribbon.transform(), "textChapter", "Chapter 1",
                                                    engine::UiSkin::caption(84),
                                                    {kMiddle, {0, 6}, {680, 130}}));
  // Hangs 350 below the top, 20 under the ribbon that spans 180 to 330, and holds two lines placed
  // 32 above and below its middle.
  engine::Panel& info = engine::WidgetKit::panel(page, "chapterInfo", engine::UiSkin::pill(),
                                                 {kTop, {0, -HomeLook::TOP_STRIP - 200}, {620, 150}});
  info.raycastTarget = false;
  engine::TextStyle line = engine::UiSkin::caption(34);
  line.color = engine::Color::hex(0xffe28a);
  world.textTotalStages.reset(&engine::WidgetKit::label(info.transform(), "textTotalStages", "", line,
                                                        {kMiddle, {0, 32}, {580, 60}}));
  world.textReachChapterIndex.reset(&engine::WidgetKit::label(info.transform(), "textReachChapterIndex", "",
                                                              line, {kMiddle, {0, -32}, {580, 60}}));

  // Anchored to the right corner as the chapter list button is to the left one, both 40 in from
  // the side and 480 down. They flank the info pill without touching it: 170 + 40 = 210 units are
  // used on a side where the pill leaves 230 free on a 1080 wide page.
  engine::Button& chest = soundButton(engine::WidgetKit::button(
      page, "buttonProgressChest", ButtonColor::Orange, "",
      {{1, 1}, {-40, -HomeLook::TOP_STRIP - 330}, {170, 170}}, iconSprite(Icon::ChestGolden), true));
  world.buttonProgressChest.reset(&chest);
  engine::Label& badge = engine::WidgetKit::badge(chest.transform(), "!", 70);
  // badge() returns the label, but its parent is stored, so that hiding the badge takes its plate
  // away along with the sign.
  world.iconNotiProgressionChest.reset(&badge.transform().parent()->gameObject());
  engine::Button& chapters = soundButton(engine::WidgetKit::button(
      page, "buttonChapterList", ButtonColor::Blue, "",
      {{0, 1}, {40, -HomeLook::TOP_STRIP - 330}, {170, 170}}, iconSprite(Icon::MapPin), true));
  world.buttonChapterList.reset(&chapters);

  // Starts 500 above the bottom, leaving 30 units over the play button, which spans 280 to 470.
  engine::Panel& hintPlate = engine::WidgetKit::panel(page, "chooseChapter", engine::UiSkin::pill(),
                                                      {kBottom, {0, HomeLook::BAR_HEIGHT + 290}, {700, 70}});
  hintPlate.raycastTarget = false;
  engine::WidgetKit::label(hintPlate.transform(), "textChooseChapter", "Tap the board to choose a chapter",
                           engine::UiSkin::caption(34), {kMiddle, {0, 2}, {680, 60}});
  engine::Button& play = soundButton(engine::WidgetKit::button(
      page, "buttonPlay", ButtonColor::Green, "PLAY", {kBottom, {0, HomeLook::BAR_HEIGHT + 70}, {600, 190}},
      iconSprite(Icon::Play)));
  world.buttonPlay.reset(&play);
  page.gameObject().setActive(true);
  return world;
}

MenuPageView& HomeScene::buildSettingsPage(engine::Transform& page) {
  HomeLook::pageHeading(page, "SETTINGS");
  // Off until the sliders, labels and button are bound, so PageViewSetting is not enabled with
  // empty handles.
  page.gameObject().setActive(false);
  auto& settings = page.gameObject().addComponent<PageViewSetting>();
  engine::Panel& card =
      engine::WidgetKit::panel(page, "card", engine::UiSkin::window(), {kMiddle, {0, 60}, {900, 980}});
  card.raycastTarget = false;
  engine::Transform& c = card.transform();
  engine::PanelStyle markStyle;
  markStyle.border = engine::Color::hex(0xffc93c);
  markStyle.borderWidth = 8;
  markStyle.radius = 30;
  // Made before the rows, so it lies behind the sliders and the button.
  engine::Panel& mark = engine::WidgetKit::panel(c, "focusMark", markStyle, {kMiddle, {0, 0}, {100, 100}});
  mark.raycastTarget = false;
  settings.focusMark.reset(&mark.rectTransform());
  settings.textSound.reset(
      &sliderRow(c, "sliderSound", "Sound effects", Icon::Speaker, 290, settings.sliderSound));
  settings.textMusic.reset(&sliderRow(c, "sliderMusic", "Music", Icon::MusicNote, 20, settings.sliderMusic));
  settings.buttonPrivacy.reset(
      &soundButton(engine::WidgetKit::button(c, "buttonPrivacy", ButtonColor::Blue, "PRIVACY POLICY",
                                             {kMiddle, {0, -300}, {640, 150}}, iconSprite(Icon::Shield))));
  page.gameObject().setActive(true);
  return settings;
}

void HomeScene::buildCounters(engine::Transform& root, MainUIPanel& panel) {
  // The listeners keep a handle and not the reference, and look it up at each click. If the panel
  // is gone by then, the click does nothing.
  engine::Handle<MainUIPanel> self(&panel);
  tappable(StageUiKit::goldCounter(root, kTop, {-350, -30})).onClick.addListener([self] {
    if (MainUIPanel* p = self.get()) p->onClickUIGoldDirector();
  });
  tappable(StageUiKit::diamondCounter(root, kTop, {0, -30})).onClick.addListener([self] {
    if (MainUIPanel* p = self.get()) p->onClickUIDiamondDirector();
  });
  tappable(StageUiKit::hintCounter(root, kTop, {350, -30})).onClick.addListener([self] {
    if (MainUIPanel* p = self.get()) p->onClickUIHintDirector();
  });
}

void HomeScene::buildPageBar(engine::Transform& root, MainUIPanel& panel) {
  engine::Panel& bar =
      engine::WidgetKit::panel(root, "pageBar", engine::UiSkin::tabBar(),
                               {kBottom, {0, 0}, {MainUIPanel::DESIGN_WIDTH, HomeLook::BAR_HEIGHT}});
  engine::PanelStyle glow = engine::UiSkin::button(ButtonColor::Yellow);
  glow.radius = 36;
  // Made before the tabs, so the highlight lies behind their icons and captions. It starts in the
  // middle of the bar, and the panel gets its rectangle to move it.
  engine::Panel& handle = engine::WidgetKit::panel(
      bar.transform(), "scrollBarHandle", glow,
      {kMiddle, {0, 0}, {PageScrollbarItem::FOCUSED_WIDTH, HomeLook::BAR_HEIGHT - 24}});
  handle.raycastTarget = false;
  panel.scrollBarHandle.reset(&handle.rectTransform());
  const std::array<Icon, MainUIPanel::NUM_PAGE> icons = {Icon::Shield, Icon::MapPin, Icon::ShopBag,
                                                         Icon::Gear};
  const std::array<const char*, MainUIPanel::NUM_PAGE> captions = {"HEROES", "WORLD", "SHOP", "SETTINGS"};
  for (int i = 0; i < MainUIPanel::NUM_PAGE; ++i) {
    // The bar starts laid out for the world page: its tab at the focused place, the other three at
    // their side places around it.
    const float x = i == MainUIPanel::PAGE_WORLD_INDEX
                        ? PageScrollbarItem::focusedX(i)
                        : PageScrollbarItem::sideX(i, MainUIPanel::PAGE_WORLD_INDEX);
    engine::GameObject& tab =
        engine::UiFactory::createObject(bar.transform(), "tab" + std::to_string(i), kMiddle, {x, 0},
                                        {PageScrollbarItem::WIDTH, HomeLook::BAR_HEIGHT});
    // The clear image makes the tab's full rectangle respond to taps, not just the 110 unit icon.
    auto& hit = tab.addComponent<engine::UiImage>();
    hit.color = engine::Color::clear();
    auto& button = tab.addComponent<engine::Button>();
    button.targetGraphic.reset(&hit);
    soundButton(button);
    engine::UiImage& icon =
        engine::WidgetKit::icon(tab.transform(), "icon", iconSprite(icons[static_cast<std::size_t>(i)]),
                                {kMiddle, {0, 0}, {110, 110}});
    engine::Label& caption =
        engine::WidgetKit::label(tab.transform(), "textLabel", captions[static_cast<std::size_t>(i)],
                                 engine::UiSkin::caption(40), {kMiddle, {0, -68}, {420, 56}});
    // Attached to the icon and not to the tab, so the badge goes along when the icon is moved or
    // scaled.
    engine::Label& badge = engine::WidgetKit::badge(icon.transform(), "!", 56);
    engine::GameObject& badgeObject = badge.transform().parent()->gameObject();
    badgeObject.setActive(false);
    auto& item = tab.addComponent<PageScrollbarItem>();
    item.textLabel.reset(&caption.gameObject());
    item.icon.reset(&icon.transform());
    item.buttonClick.reset(&button);
    item.iconNotification.reset(&badgeObject);
    // Stored under the same index as the page's view, which is how a tab and its page belong
    // together.
    panel.scrollBarItems[static_cast<std::size_t>(i)].reset(&item);
  }
}
