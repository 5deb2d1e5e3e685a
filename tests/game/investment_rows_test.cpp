/*
 * Checks the investment list from the outside: a test prepares the scene and loads it, opens the
 * panel, then reads the rows' texts, pictures and buttons or clicks them. Child i of the list
 * belongs to investment i, and the tests lean on that order throughout. Some write cash, level or
 * mode straight into the managers and then call ButonlariGuncelle to bring the rows up to date.
 * Scene changes such as templates, pictures or ready-made rows are set before Load.
 */
#include <string>

#include "engine/Template.h"
#include "game/interface/YatirimItemUI.h"
#include "plain_button_row.h"
#include "screen_fixture.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"

using game::MoneyManager;

namespace {

using RowsTest = ScreenFixture;

// Needs a row built from a template with a YatirimItemUI; the result is dereferenced unchecked, so
// the plain button rows can't go through here.
game::YatirimItemUI& Row(game::UIManager& ui, size_t i) {
  return *ui.yatirimListesiParent->child(i)->GetComponent<game::YatirimItemUI>();
}

TEST_F(RowsTest, OneRowPerInvestmentEachBuyingItsOwn) {
  Load();
  // Enough cash that no click in this test is refused for its price.
  mm().nakit = 1e9;
  ui().OpenInvestments();
  engine::GameObject& list = *ui().yatirimListesiParent;
  ASSERT_EQ(list.childCount(), ym().yatirimlar.size());
  ASSERT_EQ(list.childCount(), 8u);

  for (size_t i = 0; i < 8; ++i) {
    // Each click is checked against all eight levels: after row 2, investments 0 to 2 stand at 1
    // and the rest at 0. A button bound to the wrong index would show up at once.
    Row(ui(), i).satinAlButonu->Click();
    for (size_t j = 0; j < 8; ++j)
      EXPECT_EQ(ym().yatirimlar[j].seviye, j <= i ? 1 : 0) << "after clicking row " << i;
  }

  // Opening again reuses the rows and binds each button once.
  ui().OpenInvestments();
  ui().OpenInvestments();
  ASSERT_EQ(list.childCount(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Row(ui(), i).satinAlButonu->onClick.listenerCount(), 1u);
  Row(ui(), 3).satinAlButonu->Click();
  // The panel has been opened three times by now. Had each opening added a listener, this single
  // click would have bought three and left level 4 instead of 2.
  EXPECT_EQ(ym().yatirimlar[3].seviye, 2);
}

TEST_F(RowsTest, SurplusRowsAreRemovedAtTheEndOfTheFrame) {
  sceneData = [](game::UIManager& ui) {
    // Ten rows stand ready for eight investments, so two are surplus.
    for (int i = 0; i < 10; ++i) game::MakeListRow(*ui.yatirimListesiParent);
  };
  Load();
  engine::GameObject& list = *ui().yatirimListesiParent;
  engine::GameObject* first = list.child(0);
  ASSERT_EQ(list.childCount(), 10u);
  ui().OpenInvestments();
  // Removal takes effect when the frame ends, so the count is only read after one has run.
  Frames(1);
  EXPECT_EQ(list.childCount(), 8u);
  EXPECT_EQ(list.child(0), first);  // kept, not rebuilt
}

TEST_F(RowsTest, RowTextsForTheBuyMode) {
  Load();
  ui().OpenInvestments();
  // A reference into the live list, so the expected values below follow the price that each case
  // resets.
  const game::YatirimTanimi& lemonade = ym().yatirimlar[0];
  game::YatirimItemUI& row = Row(ui(), 0);

  struct Case {
    const char* mode;
    double cash;
    int level;
    std::string quantity;
    int units;  // the units priced and previewed
    bool enabled;
  };
  const Case cases[] = {
      // "MAX" with less than the unit price: one unit, the unit price, off.
      {"MAX", 5, 0, "+1 Al", 1, false},
      {"MAX", 1000, 0, "+19 Al", 19, true},
      // "100" prices a hundred whatever the cash.
      {"100", 500, 0, "+100 Al", 100, false},
      {"1", 15, 0, "+1 Al", 1, true},
      {"10", 1e9, 3, "+10 Al", 10, true},
  };
  // The fourth case has exactly the price, 15 for 15, and the button must be on: the affordability
  // test includes equality.
  for (const Case& c : cases) {
    mm().mevcutMod = c.mode;
    mm().nakit = c.cash;
    ym().yatirimlar[0].seviye = c.level;
    // The price goes back to its starting value even for the level 3 case, so no case depends on
    // the one before it.
    ym().yatirimlar[0].maliyet = lemonade.baslangicMaliyeti;
    ui().ButonlariGuncelle();
    SCOPED_TRACE(c.mode);
    double m = mm().ToplamNetCarpan();
    // Several units cost the sum of a rising price, while one unit costs just the current price.
    double price =
        c.units > 1 ? mm().ToplamMaliyetHesapla(lemonade.maliyet, lemonade.fiyatArtisOrani, c.units)
                    : lemonade.maliyet;
    EXPECT_EQ(Text(row.miktarYazisi), c.quantity);
    EXPECT_EQ(Text(row.fiyatYazisi), MoneyManager::ParaFormatla(price));
    EXPECT_EQ(row.satinAlButonu->interactable(), c.enabled);
    EXPECT_EQ(Text(row.isimVeSeviyeYazisi),
              "<b>Limonata Standı</b> Lvl " + std::to_string(c.level));
    // Income after the purchase counts owned and new units together: level 3 with 10 more gives 13
    // times the unit income, against 3 times before it.
    std::string after =
        MoneyManager::ParaFormatla(m * lemonade.saniyelikGetiri * (c.units + c.level));
    // With nothing owned there is no present income to compare, so the row shows only the green
    // figure and no arrow.
    if (c.level == 0)
      EXPECT_EQ(Text(row.getiriYazisi), "Getiri: <color=#00FF00>" + after + "/s</color>");
    else
      EXPECT_EQ(Text(row.getiriYazisi),
                "Getiri: " + MoneyManager::ParaFormatla(m * lemonade.saniyelikGetiri * c.level) +
                    "/s -> <color=#00FF00>" + after + "/s</color>");
  }
}

TEST_F(RowsTest, ModeSwitchWithThePanelOpenRefreshesTheRowsAtOnce) {
  Load();
  ui().OpenInvestments();
  EXPECT_EQ(Text(Row(ui(), 5).miktarYazisi), "+1 Al");
  // No frame and no ButonlariGuncelle follows, so the mode switch itself has to refresh the rows.
  mm().CokluAlimModunuCevir();
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Text(Row(ui(), i).miktarYazisi), "+10 Al");
}

TEST_F(RowsTest, IconsComeFromThePictureList) {
  // Three entries serve eight investments: the second is blank and rows 3 to 7 have none.
  sceneData = [](game::UIManager& ui) { ui.yatirimIkonListesi = {"pic0", "", "pic2"}; };
  Load();
  ui().OpenInvestments();
  auto icon = [&](size_t i) {
    return ui::FindImageNamed(*ui().yatirimListesiParent->child(i), "Image")->sprite;
  };
  std::string templatePicture = icon(1);
  EXPECT_EQ(icon(0), "pic0");
  EXPECT_EQ(icon(2), "pic2");
  // An empty entry or none at all leaves the template's picture.
  EXPECT_EQ(icon(1), templatePicture);
  // Row 7 lies past the end of the list and must look like row 1, whose entry is blank.
  EXPECT_EQ(icon(7), templatePicture);
}

// A plain button row: no view, so only its icon and its click are set.
TEST_F(RowsTest, FallbackTemplateWithoutARowView) {
  // With no investment template the list falls back to the general button template.
  sceneData = [](game::UIManager& ui) {
    ui.yatirimItemPrefab = nullptr;
    ui.butonPrefab = PlainButtonRow;
    ui.yatirimIkonListesi = {"pic0"};
  };
  Load();
  mm().nakit = 1000;
  ui().OpenInvestments();
  engine::GameObject& list = *ui().yatirimListesiParent;
  ASSERT_EQ(list.childCount(), 8u);
  EXPECT_EQ(list.child(0)->Find("Image")->GetComponent<ui::Image>()->sprite, "pic0");
  // Here the button sits on the row object itself, and row 1 must still buy investment 1.
  list.child(1)->GetComponent<ui::Button>()->Click();
  EXPECT_EQ(ym().yatirimlar[1].seviye, 1);
}

TEST_F(RowsTest, WithoutInvestmentsNothingIsBuilt) {
  withInvestments = false;
  Load();
  ui().OpenInvestments();
  EXPECT_EQ(ui().yatirimListesiParent->childCount(), 0u);
  EXPECT_EQ(ui().mevcutPanelIndex, 0);
}

TEST_F(RowsTest, TheListScrollsWhenItsRowsDoNotFit) {
  Load();
  ui().OpenInvestments();
  Frames(2);
  auto* scroll = ui().yatirimListesiParent->parent()->GetComponent<ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Far more than the list's length, so the position must stop at 0, the bottom, rather than run
  // past it.
  scroll->ScrollBy(100000);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// The look of a row: a huge income stays on one line, the card keeps its rounded corners, and
// a buy button that cannot be used shows the grey picture rather than a tint.
TEST_F(RowsTest, RowLookWithHugeIncomesAndDisabledButtons) {
  Load();
  ui().OpenInvestments();
  // One owned unit makes the row print both incomes with the arrow, its longest form.
  ym().yatirimlar[7].seviye = 1;
  ym().yatirimlar[7].saniyelikGetiri = 4.5e20;  // hundreds of "ab" now and after
  mm().nakit = 20;
  ui().ButonlariGuncelle();

  game::YatirimItemUI& row = Row(ui(), 7);
  ASSERT_NE(Text(row.getiriYazisi).find(" ab $/s -> "), std::string::npos)
      << Text(row.getiriYazisi);
  // No frame has run since the text changed, so the layout is forced before its lines are counted.
  row.getiriYazisi->ForceLayout();
  EXPECT_EQ(row.getiriYazisi->lineCount(), 1) << Text(row.getiriYazisi);

  auto* card = ui().yatirimListesiParent->child(7)->GetComponent<ui::Image>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->type, ui::ImageType::Sliced);
  EXPECT_GT(card->spritePixelSize.x, 0);

  // 20 $ buys the lemonade stand (15 $) but not the coffee shop (100 $).
  ui::Image* affordable = Row(ui(), 0).satinAlButonu->gameObject().GetComponent<ui::Image>();
  ui::Image* tooDear = Row(ui(), 1).satinAlButonu->gameObject().GetComponent<ui::Image>();
  EXPECT_EQ(affordable->activeSprite(), "button_bg");
  EXPECT_EQ(tooDear->activeSprite(), "button_disabled");
  // White leaves a picture's colours as they are, so the grey comes from the swapped sprite alone.
  EXPECT_EQ(tooDear->tint(), (engine::Color{1, 1, 1, 1}));
  mm().nakit = 1000;
  ui().ButonlariGuncelle();
  // The same image object is read again: a refresh alone must bring the normal picture back once
  // the cash suffices.
  EXPECT_EQ(tooDear->activeSprite(), "button_bg");
}

}  // namespace
