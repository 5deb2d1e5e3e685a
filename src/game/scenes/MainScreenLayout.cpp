/*
 * Builds the main screen under one canvas and stores the parts that change during play in the
 * fields of UIManager. Each part has its own builder, and BuildMainScreen runs them in drawing
 * order, because later children cover earlier ones. Buttons look up their manager at the press and
 * do not hold it. Object names matter beyond this code: other scene builders find lists, notes and
 * buttons by them. Sizes and positions are canvas units and depend on each other, so a changed
 * height usually moves its neighbours.
 */
#include "game/scenes/MainScreenLayout.h"

#include <array>
#include <string>

#include "engine/Template.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/scenes/DurumSatiriYeri.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/OfflinePanel.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Canvas.h"
#include "ui/Find.h"
#include "ui/RectMask.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/VerticalLayoutGroup.h"

namespace game {

using screen::kButtonBorder;
using screen::kPanelBorder;
using screen::kRowBorder;
using screen::MakeButton;
using screen::MakeImage;
using screen::MakeLabel;
using screen::MakeRect;
using screen::Place;
using screen::TextStyle;
namespace colors = screen::colors;
using ui::HAlign;
using ui::VAlign;

namespace {

// Canvas layout, in units from the top of the 1080 x 1920 reference.
constexpr float kTopBarHeight = 330;
// Also the height at which the open sliding panel rests and the base for the tap-upgrade and
// public-offering rows.
constexpr float kNavBarHeight = 200;
// Open, the panel reaches from 200 to 1345 above the bottom, so its top is 575 below the top of
// the screen. The cash figure ends at 518 and stays in view, while the status line's own place at
// 686 is covered.
constexpr float kPanelHeight = 1145;
// The desk zone between the status line and the public-offering row, from the bottom.
constexpr float kDeskBottom = 550;
// The desk spans 550 to 1164 from the bottom. That leaves 16 units above the public-offering row,
// which ends at 534, and 10 below the status line, which ends at 746 from the top.
constexpr float kDeskHeight = 614;
// Top of the status line's own place, under the income lines.
constexpr float kStatusTop = kTopBarHeight + 12 + 344;

// A navy card with rounded corners, for small buttons and boxes.
void CardLook(ui::Image& img, engine::Color fallback) {
  // The look is set in two steps: picture first, then the border that keeps the corners round when
  // the box is stretched.
  screen::SetPicture(img, "row_bg", fallback);
  screen::SetSliced(img, kRowBorder);
}

// A green button picture that turns grey while the button cannot be used.
void GreenButtonLook(ui::Button& button) {
  if (auto* img = button.gameObject().GetComponent<ui::Image>()) {
    screen::SetSliced(*img, kButtonBorder);
    // Only a button that shows a picture itself gets the grey one; a button drawn in plain colour
    // keeps its own look.
    if (!img->sprite.empty() && screen::PictureExists("button_disabled")) {
      button.disabledSprite = "button_disabled";
      button.RefreshTint();
    }
  }
}

// Declared ahead because the tap-upgrade row in BuildTapArea uses it before its definition.
engine::GameObject& MakeRowAt(engine::GameObject& parent, std::string name, const Place& place);

// Calls into the economy go through its instance, so a control never holds a manager.
template <class F>
void OnMoney(ui::Button& button, F f) {
  // The instance is fetched at each press, so the button follows a replaced manager, and a press
  // without one does nothing.
  button.onClick.AddPersistentListener([f] {
    if (MoneyManager* mm = MoneyManager::instance.get()) f(*mm);
  });
}

// The counterpart of OnMoney for actions of the screen itself.
template <class F>
void OnScreen(ui::Button& button, F f) {
  button.onClick.AddPersistentListener([f] {
    if (UIManager* ui = UIManager::instance.get()) f(*ui);
  });
}

// A vertical list that scrolls when its rows do not fit: returns the object the rows go under.
engine::GameObject& MakeScrollList(engine::GameObject& parent, const std::string& name,
                                   const Place& place, float spacing = 16) {
  // The viewport clips and catches drags, while the rows live in a child that moves inside it.
  ui::RectTransform& viewport = MakeRect(parent, name, place);
  engine::GameObject& vp = viewport.gameObject();
  vp.AddComponent<ui::RectMask>();
  // A nearly invisible backdrop so that drags between rows still reach the scroll list.
  auto& catcher = vp.AddComponent<ui::Image>();
  catcher.SetColor({0, 0, 0, 0.01f});
  // Scene builders find this object by the list's name plus "Icerik", as with
  // "BasarimListesiIcerik". It starts with height 0 because it has no rows yet.
  ui::RectTransform& content = MakeRect(vp, name + "Icerik", Place::Top(0, 0));
  auto& layout = content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.paddingTop = 8;
  layout.paddingBottom = 24;
  auto& scroll = vp.AddComponent<ui::ScrollRect>();
  // The scroll component sits on the viewport, so it needs to be told which child moves and which
  // rectangle limits it.
  scroll.content = content.ref<ui::RectTransform>();
  scroll.viewport = viewport.ref<ui::RectTransform>();
  // The content and not the viewport: rows put under the viewport would neither be laid out nor
  // scroll.
  return content.gameObject();
}

// Shown behind a content whose rows have not come yet; drawn first, so rows cover it.
void MakeSoonNote(engine::GameObject& content, engine::Color color) {
  // BuildAchievementPanel removes the note by this name once the list gets its rows.
  MakeLabel(content, "Yakinda", Place::At(0.5f, 0.5f, 0, 0, 900, 80), "Yakında!",
            {.size = 44, .color = color, .bold = true});
  // The lookup finds the label made just above, so its result is used without a test.
  content.Find("Yakinda")->SetAsFirstSibling();
}

engine::GameObject& MakePanelContent(engine::GameObject& parent, const std::string& name) {
  // The 130 units at the top clear the panel's title, which ends at 114. All contents take this
  // same rectangle.
  ui::RectTransform& rt = MakeRect(parent, name, Place::Fill(24, 24, 24, 130));
  return rt.gameObject();
}

// Fills the strip in three bands: level and prestige balance, the XP bar, then four boxes. The
// boxes end at 312, inside the strip's 330.
void BuildTopBar(engine::GameObject& canvas, UIManager& ui) {
  ui::Image& bar =
      MakeImage(canvas, "UstPanel", Place::Top(0, kTopBarHeight), "top_bar", colors::kNavyPanel);
  engine::GameObject& top = bar.gameObject();

  // The strip's figures grow without bound: each label shrinks its text to fit its box.
  TextStyle level{.size = 44, .color = colors::kGold, .bold = true, .h = HAlign::Left};
  // Ends at x 416, just before the prestige balance that starts at 430.
  ui.sirketSeviyeYazisi =
      MakeLabel(top, "SirketSeviye", Place::At(0, 1, 36, -24, 380, 80), "Sirket Lvl: 1", level)
          .ref<ui::Label>();
  TextStyle yp{.size = 40, .color = colors::kEmerald, .bold = true, .h = HAlign::Left};
  // Ends short of the Gold Coin balance that the store places to its right.
  ui.pParaYazisi = MakeLabel(top, "PrestijParasi", Place::At(0, 1, 430, -24, 280, 80), "YP: 0", yp)
                       .ref<ui::Label>();
  ui.sirketSeviyeYazisi->SetShrinkToFit(true);
  ui.pParaYazisi->SetShrinkToFit(true);

  // XP bar with its text on top.
  ui::Image& xpBack =
      MakeImage(top, "XPBar", Place::At(0, 1, 36, -116, 820, 52), "xp_bar_bg", colors::kNavyDark);
  screen::SetSliced(xpBack, {20, 0, 20, 0});
  auto& slider = xpBack.gameObject().AddComponent<ui::Slider>();
  // The inset of 4 leaves the bar's back visible around the fill.
  ui::RectTransform& fillArea = MakeRect(xpBack.gameObject(), "FillArea", Place::Fill(4, 4, 4, 4));
  ui::Image& fill =
      MakeImage(fillArea.gameObject(), "Fill", Place::Fill(), "xp_bar_fill", colors::kEmerald,
                {0.85f, 0.62f, 0.22f, 1});  // a deeper gold, so the white XP text reads on it
  // The fill grows from a sliver: its rounded ends keep their shape.
  screen::SetSliced(fill, {20, 0, 20, 0});
  fill.raycastTarget = false;
  slider.fillRect = fill.gameObject().GetRef<ui::RectTransform>();
  // Agrees with the starting text "0.0 / 1000.0 XP" below; change the two together.
  slider.SetMaxValue(1000);
  ui.xpBar = slider.ref<ui::Slider>();
  ui.xpYazisi = MakeLabel(xpBack.gameObject(), "XPYazisi", Place::Fill(), "0.0 / 1000.0 XP",
                          {.size = 32, .color = colors::kText, .bold = true})
                    .ref<ui::Label>();
  ui.xpYazisi->SetShrinkToFit(true);

  // Four figures across the strip.
  const std::array<const char*, 4> names{"NetServet", "SaniyelikGelir", "TiklamaGucu",
                                         "SirketYasi"};
  const std::array<const char*, 4> texts{"Net Servet\n0.0 $", "Toplam Gelir\n0.0 $/s",
                                         "Tiklama Gucu\n10.0 $", "Sirket Yasi\n0g 00s 00d"};
  // Pointers to the fields let one loop create and assign all four labels. The names, the texts
  // and these fields share an index, so the three lists must keep the same order.
  std::array<engine::Ref<ui::Label>*, 4> fields{
      &ui.ustPanelNetServetYazisi, &ui.ustPanelSaniyelikGelirYazisi, &ui.ustPanelTiklamaGucuYazisi,
      &ui.ustPanelSirketYasiYazisi};
  // (1080 - 48) / 4 is 258. Each box takes 246 of it, so they start at 30, 288, 546 and 804 and
  // the last ends at 1050, with 30 left at both edges.
  const float colWidth = (1080 - 48) / 4.0f;
  for (int i = 0; i < 4; ++i) {
    ui::Image& cell = MakeImage(top, std::string(names[i]) + "Kutu",
                                Place::At(0, 1, 24 + colWidth * i + 6, -184, colWidth - 12, 128),
                                "", colors::kNavyDark);
    CardLook(cell, colors::kNavyDark);
    // A box is decoration and takes no taps.
    cell.raycastTarget = false;
    *fields[i] =
        MakeLabel(cell.gameObject(), std::string(names[i]) + "Yazisi", Place::Fill(6, 6, 6, 6),
                  texts[i], {.size = 32, .color = colors::kText, .bold = false})
            .ref<ui::Label>();
    (*fields[i])->SetShrinkToFit(true);
  }
}

void BuildCashArea(engine::GameObject& canvas, UIManager& ui) {
  // The strip's lower edge plus 12, so -342. The lines hang from it at fixed steps, and the last
  // one ends 340 below it; kStatusTop allows 344, so a line added here needs a larger value there.
  float y = -kTopBarHeight - 12;
  ui.seviyeYazisi = MakeLabel(canvas, "Hedef", Place::At(0.5f, 1, 0, y, 1000, 56),
                              "Hedef: Ogrenci Kredisi", {.size = 38, .color = colors::kMuted})
                        .ref<ui::Label>();
  ui.nakitYazisi = MakeLabel(canvas, "Nakit", Place::At(0.5f, 1, 0, y - 56, 1040, 120), "0.0 $",
                             {.size = 96, .color = colors::kGold, .bold = true})
                       .ref<ui::Label>();
  ui.toplamGelirYazisi =
      MakeLabel(canvas, "ToplamGelir", Place::At(0.5f, 1, 0, y - 178, 1040, 60),
                "Toplam Kazanç: <color=#00FF00>0.0 $/s</color>", {.size = 44, .bold = true})
          .ref<ui::Label>();
  ui.isletmeGeliriYazisi =
      MakeLabel(canvas, "IsletmeGeliri", Place::At(0.5f, 1, 0, y - 240, 1040, 50),
                "İşletme Geliri: 0.0 $/s", {.size = 36, .color = colors::kMuted})
          .ref<ui::Label>();
  ui.tiklamaGeliriYazisi =
      MakeLabel(canvas, "TiklamaGeliri", Place::At(0.5f, 1, 0, y - 290, 1040, 50),
                "Tıklama Geliri: 0.0 $/s", {.size = 36, .color = colors::kMuted})
          .ref<ui::Label>();
}

// The status line sits under the income lines; while a panel or window covers that place it
// moves down between the windows and the navigation bar. It is drawn over everything, with a
// dark rim, so it reads on any background.
void BuildStatusLine(engine::GameObject& canvas, UIManager& ui) {
  // Used for the box and again for the lowered position, so a taller line still keeps clear of the
  // navigation bar.
  constexpr float kHeight = 60;
  ui::Label& line = MakeLabel(canvas, "Durum", Place::At(0.5f, 1, 0, -kStatusTop, 1040, kHeight),
                              "", {.size = 40, .color = colors::kGold, .bold = true});
  line.SetOutline(colors::kNavyDark, 3);
  line.SetShrinkToFit(true);
  // The component picks one of the two heights while the game runs; the label starts at the free
  // one.
  auto& place = line.gameObject().AddComponent<DurumSatiriYeri>();
  place.serbestY = -kStatusTop;
  // Gives -1640 on the 1920 reference: the line ends at 1700, 20 above the navigation bar. The
  // window card ends at 1620, so the line fits between the two.
  place.ortuluY = -(1920 - kNavBarHeight - 20 - kHeight);
  ui.durumYazisi = line.ref<ui::Label>();
}

// The office desk around the main button: four desk objects on each side, hidden until their
// investment is owned.
std::vector<engine::Ref<engine::GameObject>> BuildDesk(engine::GameObject& canvas) {
  ui::Image& desk = MakeImage(canvas, "Masa", Place::At(0, 0, 0, kDeskBottom, 1080, kDeskHeight),
                              "office_desk", colors::kNavyPanel, {1, 1, 1, 0.95f});
  desk.raycastTarget = false;
  std::vector<engine::Ref<engine::GameObject>> objects;
  // Centres of the four columns. The main button covers x 350 to 730; with half a width of 75, the
  // inner columns end at 340 and begin at 740, which leaves 10 units on each side.
  const std::array<float, 4> xs{105, 265, 815, 975};
  // The two rows lie 85 above and below this middle, so objects 150 high have 20 units between
  // them.
  const float mid = kDeskHeight / 2;
  for (int i = 0; i < 8; ++i) {
    // i / 4 picks the side and i % 2 the column on that side, while i % 4 picks the row. For i = 6
    // this gives xs[2], so 815, in the lower row at 307 - 85 = 222.
    float x = xs[(i / 4) * 2 + i % 2];
    float y = (i % 4) < 2 ? mid + 85 : mid - 85;
    ui::Image& obj = MakeImage(desk.gameObject(), "Masa" + std::to_string(i),
                               Place::At(0, 0, x - 75, y - 75, 150, 150),
                               "desk_" + std::to_string(i), colors::kGold);
    obj.raycastTarget = false;
    obj.gameObject().SetActive(false);
    // Kept in index order, so entry i is the object with picture "desk_i"; the list is later
    // handed to the investment manager.
    objects.push_back(obj.gameObject().ref());
  }
  // Returned as references and not stored on the screen's manager, because it is the
  // YatirimManager that receives them.
  return objects;
}

// The buy-quantity switch; its caption joins the ones the screen keeps showing the mode.
void BuildModeButton(engine::GameObject& parent, const Place& place, float textSize,
                     UIManager& ui) {
  // Built twice, on the main screen and in the sliding panel's title row, with different places
  // and text sizes.
  ui::Button& mode = MakeButton(parent, "AlimModu", place, "button_bg", colors::kGoldDeep);
  GreenButtonLook(mode);
  ui::Label& modeText = MakeLabel(mode.gameObject(), "Text", Place::Fill(), "x1",
                                  {.size = textSize, .color = colors::kText, .bold = true});
  OnMoney(mode, [](MoneyManager& m) { m.CokluAlimModunuCevir(); });
  // Appended, so that both captions end up in the list and a switch at one button can show on the
  // other.
  ui.cokluAlimModuYazilari.push_back(modeText.ref<ui::Label>());
}

// Everything here is placed from the bottom edge: the upgrade row at 212 to 412, the offering and
// the quantity switch at 430 to 534, and the main button in the desk, at 667 to 1047. The button's
// middle, 857, is also the middle of the desk.
void BuildTapArea(engine::GameObject& canvas, UIManager& ui) {
  // The main button sits between the desk and the rows below.
  ui::Button& tap = MakeButton(canvas, "AnaButon",
                               Place::At(0.5f, 0, 0, kDeskBottom + kDeskHeight / 2 - 190, 380, 380),
                               "tap_button", colors::kGold);
  OnMoney(tap, [](MoneyManager& m) { m.ElleParaKazan(); });
  // Without its picture the button is a plain coloured box, so a caption says what it is for.
  if (!screen::PictureExists("tap_button"))
    MakeLabel(tap.gameObject(), "Text", Place::Fill(), "TIKLA!",
              {.size = 56, .color = colors::kNavyDark, .bold = true});

  // Public offering with its progress fill, and the buy-quantity switch.
  ui::Image& arz = MakeImage(canvas, "HalkaArz", Place::At(0, 0, 40, kNavBarHeight + 230, 700, 104),
                             "button_bg", colors::kNavyRow);
  // A strip 10 high near the button's lower edge; the caption below leaves the bottom 18 units
  // free for it.
  ui::Image& arzFill =
      MakeImage(arz.gameObject(), "Dolum", Place::Bottom(18, 10, 44), "", colors::kGold);
  arzFill.fillMethod = ui::FillMethod::Horizontal;
  arzFill.SetFillAmount(0);
  arzFill.raycastTarget = false;
  // Added to the image made above, since GreenButtonLook looks for the image on the button's own
  // object.
  auto& arzButton = arz.gameObject().AddComponent<ui::Button>();
  GreenButtonLook(arzButton);
  MakeLabel(arz.gameObject(), "Text", Place::Fill(0, 18, 0, 0), "HALKA ARZ",
            {.size = 44, .color = colors::kText, .bold = true});
  OnMoney(arzButton, [](MoneyManager& m) { m.PrestijYap(); });
  ui.halkaArzButonu = arzButton.ref<ui::Button>();
  // The fill starts empty, and through this reference the screen's manager can show the progress.
  ui.halkaArzDolumImaj = arzFill.ref<ui::Image>();

  // On the offering's height: the offering ends at x 740 and the switch begins at 780.
  BuildModeButton(canvas, Place::At(1, 0, -40, kNavBarHeight + 230, 260, 104), 48, ui);

  // The tap-power upgrade uses the same row as the investments.
  engine::GameObject& row =
      MakeRowAt(canvas, "TiklamaSatiri", Place::Bottom(kNavBarHeight + 12, 200, 28));
  // A row is created with an investment picture; the tap upgrade shows a coin instead.
  if (ui::Image* icon = ui::FindImageNamed(row, "Image"))
    screen::SetPicture(*icon, "coin", colors::kGold);
  // The whole row is handed over, not only its button.
  ui.tiklamaUstButonObjesi = row.ref();
  if (auto* view = row.GetComponent<YatirimItemUI>())
    if (ui::Button* b = view->satinAlButonu.get())
      OnMoney(*b, [](MoneyManager& m) { m.TiklamaSeviyesiniYukselt(); });
}

// One panel serves four contents, and they share its title, its quantity switch and its close
// button.
void BuildSlidingPanel(engine::GameObject& canvas, UIManager& ui) {
  ui::Image& panel =
      MakeImage(canvas, "AltPanel", Place::Bottom(0, kPanelHeight), "panel_bg", colors::kNavyPanel);
  screen::SetSliced(panel, kPanelBorder);
  engine::GameObject& p = panel.gameObject();
  ui.slidingPanel = p.GetRef<ui::RectTransform>();
  // Anchored y of the open panel: its lower edge then rests on the top of the navigation bar.
  ui.panelAcikY = kNavBarHeight;
  // Far enough down to hide the panel whole: its top is then at -2500 + 1145 = -1355, well below
  // the screen.
  ui.panelKapaliY = -2500;

  ui.panelBaslikYazisi =
      MakeLabel(p, "Baslik", Place::At(0, 1, 40, -24, 560, 90), "YATIRIMLAR",
                {.size = 50, .color = colors::kGold, .bold = true, .h = HAlign::Left})
          .ref<ui::Label>();
  // Stands left of the close button: that one takes 36 to 132 from the right edge, this one 150 to
  // 350.
  BuildModeButton(p, Place::At(1, 1, -150, -28, 200, 84), 42, ui);
  ui::Button& close =
      MakeButton(p, "Kapat", Place::At(1, 1, -36, -28, 96, 84), "", colors::kNavyRow, "X",
                 {.size = 44, .color = colors::kText, .bold = true});
  // MakeButton puts an image on the button's object, so the pointer is used without a test.
  CardLook(*close.gameObject().GetComponent<ui::Image>(), colors::kNavyRow);
  OnScreen(close, [](UIManager& u) { u.ClosePanel(); });

  // Contents by panel index: investments, skills, market, store.
  engine::GameObject& investments = MakePanelContent(p, "YatirimIcerik");
  // The manager gets the inner content, so the rows it adds there are laid out and scroll.
  ui.yatirimListesiParent = MakeScrollList(investments, "YatirimListesi", Place::Fill()).ref();

  engine::GameObject& skills = MakePanelContent(p, "YetenekIcerik");
  ui.yetenekPaneliYpYazisi =
      MakeLabel(skills, "MevcutYP", Place::Top(0, 64, 16), "Mevcut YP: 0",
                {.size = 42, .color = colors::kEmerald, .bold = true, .h = HAlign::Left})
          .ref<ui::Label>();
  MakeSoonNote(skills, colors::kMuted);
  // The 80 units at the top hold the balance line above, which is 64 high.
  MakeScrollList(skills, "YetenekListesi", Place::Fill(0, 0, 0, 80));

  engine::GameObject& market = MakePanelContent(p, "BorsaIcerik");
  MakeSoonNote(market, colors::kMuted);
  MakeScrollList(market, "BorsaListesi", Place::Fill());

  engine::GameObject& store = MakePanelContent(p, "MagazaIcerik");
  MakeSoonNote(store, colors::kMuted);
  MakeScrollList(store, "MagazaListesi", Place::Fill());

  // The four lie on the same rectangle, so two shown together would overlap. The index is their
  // only identity, which makes this order part of the contract with the manager.
  ui.panelIcerikleri = {investments.ref(), skills.ref(), market.ref(), store.ref()};
}

void BuildNavBar(engine::GameObject& canvas, UIManager& ui) {
  ui::Image& bar =
      MakeImage(canvas, "NavBar", Place::Bottom(0, kNavBarHeight), "", colors::kNavyDark);
  // Icons, captions and actions are read with one index, so a button is changed in all three
  // lists.
  const std::array<const char*, 4> icons{"nav_investments", "nav_skills", "nav_market",
                                         "nav_store"};
  const std::array<const char*, 4> captions{"Yatırım", "Yetenek", "Borsa", "Mağaza"};
  const std::array<void (UIManager::*)(), 4> actions{&UIManager::OpenInvestments,
                                                     &UIManager::OpenSkills, &UIManager::OpenMarket,
                                                     &UIManager::OpenStore};
  // A quarter of the width is 270. Each button takes 254 of it, starting at 8, 278, 548 and 818,
  // with 16 units between neighbours.
  const float w = 1080 / 4.0f;
  for (int i = 0; i < 4; ++i) {
    ui::Button& b = MakeButton(bar.gameObject(), std::string("NavButon") + std::to_string(i),
                               Place::At(0, 0, w * i + 8, 10, w - 16, kNavBarHeight - 20), "",
                               colors::kNavyPanel);
    CardLook(*b.gameObject().GetComponent<ui::Image>(), colors::kNavyPanel);
    ui::Image& icon = MakeImage(b.gameObject(), "Ikon", Place::At(0.5f, 1, 0, -12, 110, 110),
                                icons[i], colors::kGold);
    icon.raycastTarget = false;
    MakeLabel(b.gameObject(), "Text", Place::Bottom(6, 48), captions[i],
              {.size = 36, .color = colors::kText, .bold = true});
    // Added in button order, so index i in the list is the icon of button i.
    ui.navbarIkonlari.push_back(icon.gameObject().GetRef<ui::RectTransform>());
    // The member pointer is copied into the handler, because the array it comes from ends with
    // this function.
    OnScreen(b, [action = actions[i]](UIManager& u) { (u.*action)(); });
  }
}

// The top-right button with its capsule menu, over the window host so that a window can be
// switched or closed from the menu too.
void BuildCapsule(engine::GameObject& canvas, UIManager& ui) {
  // Made before the button and the menu, so it darkens the screen but neither of them.
  ui::Image& shade = MakeImage(canvas, "KapsulGolge", Place::Fill(), "", colors::kShade);
  ui.ayarlarPopUpGolgeliArkaplan = shade.gameObject().ref();

  // Where the top strip's right end is; its icon turns while the menu opens.
  ui::Button& menu = MakeButton(canvas, "SagUstAnaButon", Place::At(1, 1, -28, -20, 120, 120),
                                "button_gold", colors::kGoldDeep);
  if (auto* img = menu.gameObject().GetComponent<ui::Image>())
    screen::SetSliced(*img, kButtonBorder);
  // A child of its own, so that the icon can turn while the button's gold frame stands still.
  ui::Image& menuIcon = MakeImage(menu.gameObject(), "Ikon", Place::Fill(14, 14, 14, 14),
                                  "menu_button", colors::kNavyDark);
  menuIcon.raycastTarget = false;
  ui.sagUstAnaButonIkonu = menuIcon.gameObject().GetRef<ui::RectTransform>();
  OnScreen(menu, [](UIManager& u) { u.OpenCapsuleMenu(); });

  // Hangs under the top-right button and grows downward.
  ui::Image& window = MakeImage(canvas, "KapsulMenu", Place::At(1, 1, -20, -150, 380, 372),
                                "panel_bg", colors::kNavyPanel);
  screen::SetSliced(window, kPanelBorder);
  // Cuts the entries at the window's edge, so a window that is only partly open shows nothing
  // outside its frame.
  window.gameObject().AddComponent<ui::RectMask>();
  ui.ayarlarPopUpPencere = window.gameObject().GetRef<ui::RectTransform>();
  // Holds all that differs between the entries, so adding one is a single line in the list plus
  // room in the window.
  struct Entry {
    const char* name;
    const char* icon;
    const char* caption;
    void (UIManager::*action)();
  };
  const std::array<Entry, 3> entries{
      Entry{"Istatistik", "menu_stats", "İstatistik", &UIManager::IstatistikPaneliniAcKapat},
      Entry{"Basarimlar", "menu_achievements", "Başarımlar", &UIManager::BasarimlarPaneliniAcKapat},
      Entry{"Ayarlar", "menu_settings", "Ayarlar", &UIManager::OpenSettings}};
  // Entries are 104 high with a step of 116, so they start 16, 132 and 248 below the window's top.
  // The last ends at 352 of 372; a fourth needs a window 116 taller.
  for (int i = 0; i < 3; ++i) {
    ui::Button& b =
        MakeButton(window.gameObject(), entries[i].name,
                   Place::At(0.5f, 1, 0, -16 - i * 116, 348, 104), "", colors::kNavyRow);
    CardLook(*b.gameObject().GetComponent<ui::Image>(), colors::kNavyRow);
    ui::Image& icon = MakeImage(b.gameObject(), "Ikon", Place::At(0, 0.5f, 12, 0, 80, 80),
                                entries[i].icon, colors::kGold);
    icon.raycastTarget = false;
    MakeLabel(b.gameObject(), "Text", Place::Fill(104, 0, 8, 0), entries[i].caption,
              {.size = 38, .color = colors::kText, .bold = true, .h = HAlign::Left});
    OnScreen(b, [action = entries[i].action](UIManager& u) { (u.*action)(); });
  }
}

engine::GameObject& MakeWindowContent(engine::GameObject& host, const std::string& name,
                                      const char* title) {
  // All window contents fill the same rectangle of the card, so only one can be shown at a time
  // without overlap.
  ui::RectTransform& rt = MakeRect(host, name, Place::Fill(36, 36, 36, 36));
  // Between the card's close button and the capsule menu, which may hang over the card's right.
  MakeLabel(rt.gameObject(), "Baslik", Place::At(0, 1, 100, 0, 480, 80), title,
            {.size = 50, .color = colors::kNavy, .bold = true, .h = HAlign::Left})
      .SetShrinkToFit(true);
  // The inner object is returned, so hiding it hides the title together with the rest.
  return rt.gameObject();
}

void BuildWindowHost(engine::GameObject& canvas, UIManager& ui) {
  // The host comes to the front of its own layer when shown, never above the capsule menu.
  ui::RectTransform& layer = MakeRect(canvas, "PencereKatmani", Place::Fill());
  // Fills the screen with a shade and carries the card, so showing or hiding this one object shows
  // or hides the whole window.
  ui::Image& host =
      MakeImage(layer.gameObject(), "PencereAlani", Place::Fill(), "", colors::kShade);
  engine::GameObject& h = host.gameObject();
  // This field holds the host of all three windows, not of the achievements alone. DurumSatiriYeri
  // reads it to learn whether a window covers the status line.
  ui.basarimlarAnaPaneli = h.ref();
  // A light card, so the statistics' black texts read well.
  ui::Image& card =
      MakeImage(h, "Kart", Place::At(0.5f, 0.5f, 0, 40, 980, 1400), "card_bg", colors::kCream);
  screen::SetSliced(card, kPanelBorder);
  engine::GameObject& c = card.gameObject();

  engine::GameObject& stats = MakeWindowContent(c, "IstatistikIcerik", "İSTATİSTİKLER");
  ui.istatistikPanelObjesi = stats.ref();
  // The order decides which figure stands on which line, from top to bottom.
  std::array<engine::Ref<ui::Label>*, 6> statFields{&ui.statNetServet,     &ui.statToplamKazanc,
                                                    &ui.statToplamTiklama, &ui.statSirketYasi,
                                                    &ui.statPasifGelir,    &ui.statEnYuksekNakit};
  // Lines are 66 apart starting at 100, so the sixth begins at 430 and ends at 492. The scroll
  // list below starts at 520; a seventh line would need that list moved down.
  for (int i = 0; i < 6; ++i)
    *statFields[i] =
        MakeLabel(stats, "Stat" + std::to_string(i), Place::Top(100 + i * 66.0f, 62, 12), "",
                  {.size = 38, .color = colors::kNavyDark, .h = HAlign::Left})
            .ref<ui::Label>();
  MakeScrollList(stats, "IstatistikListesi", Place::Fill(0, 0, 0, 520), 8);

  engine::GameObject& achievements = MakeWindowContent(c, "BasarimIcerik", "BAŞARIMLAR");
  ui.basarimlarIcerikPaneli = achievements.ref();
  MakeSoonNote(achievements, colors::kNavyRow);
  // The 100 units at the top clear the title, which is 80 high.
  MakeScrollList(achievements, "BasarimListesi", Place::Fill(0, 0, 0, 100));

  engine::GameObject& settings = MakeWindowContent(c, "AyarlarIcerik", "AYARLAR");
  ui.yeniAyarlarAnaPaneli = settings.ref();
  // Settings get the note alone and no scroll list here, unlike the other two contents.
  MakeSoonNote(settings, colors::kNavyRow);

  // Closing the card hides the host; the contents keep their own state. It sits at the left, so
  // the capsule menu hanging over the card's right side never hides it.
  ui::Button& close = MakeButton(c, "Kapat", Place::At(0, 1, 20, -20, 96, 96), "", colors::kNavyRow,
                                 "X", {.size = 48, .color = colors::kText, .bold = true});
  CardLook(*close.gameObject().GetComponent<ui::Image>(), colors::kNavyRow);
  // The handler keeps a Ref, so a press after the host is gone finds nothing and does no harm.
  engine::Ref<engine::GameObject> hostRef = h.ref();
  close.onClick.AddPersistentListener([hostRef] {
    if (engine::GameObject* o = hostRef.get()) o->SetActive(false);
  });
}

// Builds the one row look shared by the investment list and the tap upgrade and fills a
// YatirimItemUI with references to its parts. Texts and price come later through that view, and so
// does the action of the buy button. The place is a parameter because list rows and the single row
// sit differently.
engine::GameObject& MakeRowAt(engine::GameObject& parent, std::string name, const Place& place) {
  ui::Image& bg = MakeImage(parent, std::move(name), place, "row_bg", colors::kNavyRow);
  screen::SetSliced(bg, kRowBorder);
  engine::GameObject& row = bg.gameObject();
  auto& view = row.AddComponent<YatirimItemUI>();

  // Only a starting picture; BuildTapArea, for example, replaces it.
  ui::Image& icon =
      MakeImage(row, "Image", Place::At(0, 0.5f, 20, 0, 140, 140), "inv_0", colors::kGold);
  icon.raycastTarget = false;
  view.ikonImage = icon.ref<ui::Image>();
  // Runs from x 180 to 720. The buy button begins 298 from the right edge, which is x 726 in the
  // tap-upgrade row, 1024 wide, so the two have 6 units between them. A wider text box would slide
  // under the button.
  view.isimVeSeviyeYazisi =
      MakeLabel(row, "IsimVeSeviye", Place::At(0, 1, 180, -14, 540, 96), "",
                {.size = 34, .color = colors::kText, .h = HAlign::Left, .wrap = true})
          .ref<ui::Label>();
  view.getiriYazisi = MakeLabel(row, "Getiri", Place::At(0, 0, 180, 14, 540, 80), "",
                                {.size = 28, .color = colors::kMuted, .h = HAlign::Left})
                          .ref<ui::Label>();

  ui::Image& buyBg = MakeImage(row, "SatinAl", Place::At(1, 0.5f, -18, 0, 280, 160), "button_bg",
                               colors::kEmerald);
  auto& buy = buyBg.gameObject().AddComponent<ui::Button>();
  // Needs the image made above on the same object, and sets the grey picture for a purchase that
  // cannot be made.
  GreenButtonLook(buy);
  view.satinAlButonu = buy.ref<ui::Button>();
  // Quantity and price share the button's 160 units: 14 + 64 from each edge leaves 4 between them.
  view.miktarYazisi = MakeLabel(buyBg.gameObject(), "Miktar", Place::Top(14, 64, 8), "+1 Al",
                                {.size = 40, .color = colors::kText, .bold = true})
                          .ref<ui::Label>();
  view.fiyatYazisi = MakeLabel(buyBg.gameObject(), "Fiyat", Place::Bottom(14, 64, 8), "",
                               {.size = 34, .color = colors::kText})
                         .ref<ui::Label>();
  return row;
}

}  // namespace

// The row for scroll lists, 200 high; the top offset of 0 is only a start, since the list's layout
// group places its rows.
engine::GameObject& MakeListRow(engine::GameObject& parent) {
  return MakeRowAt(parent, "Satir", Place::Top(0, 200));
}

// Needs the investment manager in the scene beforehand. The UIManager is created first, because
// the part builders write their references into it.
UIManager& BuildMainScreen(engine::Scene& scene) {
  engine::GameObject& managerObj = scene.CreateObject("UIManager");
  UIManager& ui = managerObj.AddComponent<UIManager>();

  engine::GameObject& canvasObj = scene.CreateObject("Canvas");
  canvasObj.AddComponent<ui::RectTransform>();
  canvasObj.AddComponent<ui::Canvas>();

  // The backdrop is the first child, so the rest of the screen draws over it, and it takes no
  // taps.
  MakeImage(canvasObj, "Arkaplan", Place::Fill(), "background", colors::kNavy).raycastTarget =
      false;
  BuildTopBar(canvasObj, ui);
  BuildCashArea(canvasObj, ui);
  // Kept until the end, where the list goes to the investment manager. The desk comes before the
  // tap area, so the main button lies on top of it.
  std::vector<engine::Ref<engine::GameObject>> desks = BuildDesk(canvasObj);
  BuildTapArea(canvasObj, ui);
  // Before the navigation bar, so the panel slides up from behind the bar.
  BuildSlidingPanel(canvasObj, ui);
  BuildNavBar(canvasObj, ui);
  // Effects over the screen, under the windows and the modal panel.
  BuildEffectTemplates(canvasObj, ui);
  BuildWindowHost(canvasObj, ui);
  BuildCapsule(canvasObj, ui);
  // After the windows and the capsule menu, so the offline panel covers both.
  BuildOfflinePanel(canvasObj, ui);
  BuildStatusLine(canvasObj, ui);

  // Captures nothing, so it can make rows long after this function has returned.
  ui.yatirimItemPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
    return MakeListRow(parent);
  };
  // Both fields share one template; a change of the row shows wherever either is used.
  ui.butonPrefab = ui.yatirimItemPrefab;
  for (int i = 0; i < 8; ++i) {
    std::string name = "inv_" + std::to_string(i);
    // A missing picture leaves an empty name and is not skipped, so the index still matches the
    // investment. If "inv_3" is absent, entry 3 is empty and entry 4 is still "inv_4".
    ui.yatirimIkonListesi.push_back(screen::PictureExists(name) ? name : std::string());
  }

  // The search includes the whole scene from its root; a manager created after this call would not
  // get the desk objects.
  if (auto* ym = scene.root().GetComponentInChildren<YatirimManager>(true))
    ym->yatirimObjeleri = desks;
  return ui;
}

}  // namespace game
