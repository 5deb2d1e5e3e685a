/*
 * Tests the market panel in the whole game scene, from its static content to live rows. Opening
 * the market makes the list hold one row per instrument, binds each row's button to a trade and
 * writes its texts from price, holding, cash and mode. Tests then click rows, tick prices or set
 * positions directly and compare the labels. Fields set directly do not show until a refresh runs,
 * so tests call one before reading. The last tests cover the scrolling backdrop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Template.h"
#include "game/interface/YatirimItemUI.h"
#include "game/market/BorsaEkranAnimator.h"
#include "game/market/ButonVerisi.h"
#include "game/scenes/MainScreenLayout.h"
#include "market_fixture.h"
#include "plain_button_row.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/RawImage.h"
#include "ui/RectTransform.h"

namespace {

using game::YatirimItemUI;

// The culture is set before any load, so figures use a decimal point unless a case picks another
// culture.
struct MarketRows : Market {
  MarketRows() { Culture("en-US"); }
  game::UIManager& ui() { return *game::UIManager::instance; }
  engine::GameObject& list() { return *bm().borsaListesiParent; }
  // Neither the child nor its row view is checked here, so the index must be below the row count
  // and the row must come from a template that has the view.
  YatirimItemUI& Row(size_t i) { return *list().child(i)->GetComponent<YatirimItemUI>(); }
  // An unset label yields a marker text, so a comparison fails readably instead of dereferencing
  // null.
  static std::string Text(const engine::Ref<ui::Label>& l) { return l ? l->text() : "<missing>"; }
  // Looked up anew on each call, because a reload replaces the scene and its objects.
  engine::GameObject* Content() {
    return engine.scenes().active()->Find("Canvas/AltPanel/BorsaIcerik");
  }
};

TEST_F(MarketRows, TheMarketContentHoldsBackdropModeControlAndRows) {
  LoadGame();
  engine::GameObject* content = Content();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->Find("Yakinda"), nullptr);

  engine::GameObject* backdrop = content->child(0);  // behind everything else
  ASSERT_NE(backdrop, nullptr);
  auto* raw = backdrop->GetComponent<ui::RawImage>();
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(raw->texture, "borsa_arkaplan");
  EXPECT_NE(backdrop->GetComponent<game::BorsaEkranAnimator>(), nullptr);

  ASSERT_TRUE(bm().alSatModuYazisi);
  EXPECT_EQ(bm().alSatModuYazisi->text(), "MOD: AL");
  engine::GameObject* mode = content->Find("AlSatModu");
  ASSERT_NE(mode, nullptr);
  auto* data = mode->GetComponent<game::ButonVerisi>();
  ASSERT_NE(data, nullptr);
  // Both must point at the same label; otherwise the control and the market manager would write
  // the mode to different texts.
  EXPECT_EQ(data->butonYazisi.get(), bm().alSatModuYazisi.get());
  // Two clicks go from buying to selling and back, which shows that the control toggles and that a
  // loaded game starts in buying mode.
  mode->GetComponent<ui::Button>()->Click();
  EXPECT_FALSE(bm().borsaAlimModu);
  EXPECT_EQ(bm().alSatModuYazisi->text(), "MOD: SAT");
  mode->GetComponent<ui::Button>()->Click();
  EXPECT_TRUE(bm().borsaAlimModu);
  EXPECT_EQ(bm().alSatModuYazisi->text(), "MOD: AL");

  ASSERT_TRUE(bm().borsaListesiParent);
  EXPECT_EQ(list().childCount(), 8u);
  ASSERT_EQ(bm().borsaIkonListesi.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(bm().borsaIkonListesi[i], "mkt_" + std::to_string(i));
}

TEST_F(MarketRows, OpeningTheMarketBindsEachRowToItsInstrument) {
  LoadGame();
  // Enough for every click below, so a missing unit means a wrong binding and not a refusal.
  mm().nakit = 1e9;
  ui().OpenMarket();
  ASSERT_EQ(list().childCount(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    Row(i).satinAlButonu->Click();
    // After clicking row i exactly the instruments 0 to i hold one unit, so a button bound to the
    // wrong instrument, or to several, fails at the click that reveals it.
    for (size_t j = 0; j < 8; ++j)
      EXPECT_EQ(s(j).sahipOlunanMiktar, j <= i ? 1 : 0) << "after clicking row " << i;
    EXPECT_EQ(ui::FindImageNamed(*list().child(i), "Image")->sprite, "mkt_" + std::to_string(i));
  }
  EXPECT_EQ(Status(), "1.0 Adet PepeCoin (Kumar) Alındı!");
  // Building again (switching panels) rebinds: each button still trades once per click.
  ui().OpenInvestments();
  ui().OpenMarket();
  // Rows are reused between builds. A build that added its listener without removing the old one
  // would give two here, and each click would trade twice.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Row(i).satinAlButonu->onClick.listenerCount(), 1u);
  Row(3).satinAlButonu->Click();
  EXPECT_EQ(s(3).sahipOlunanMiktar, 2);
  // A list build with no panel open builds the market rows too.
  ui().ClosePanel();
  ui().ListeyiOlustur();
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Row(i).satinAlButonu->onClick.listenerCount(), 1u);
}

// Surplus rows go at the end of the frame and missing ones come from the row template.
TEST_F(MarketRows, TheBuildKeepsOneRowPerInstrument) {
  // Twelve rows must shrink to eight, five must be topped up, and zero must be built from nothing.
  for (size_t start : {12u, 5u, 0u}) {
    SCOPED_TRACE(start);
    LoadGame();
    engine::GameObject& parent = list();
    // Rows are removed immediately because the loop waits for the count to drop, which a removal
    // at the end of the frame would not do in time.
    while (parent.childCount() > start)
      engine::DestroyImmediate(*parent.child(parent.childCount() - 1));
    while (parent.childCount() < start) game::MakeListRow(parent);
    // Null when starting from zero rows, in which case there is no kept row to compare.
    engine::GameObject* first = parent.child(0);
    mm().nakit = 1e9;
    bm().BorsaListesiniOlustur();
    Frames(1);
    ASSERT_EQ(parent.childCount(), 8u);
    if (first) {
      EXPECT_EQ(parent.child(0), first);  // kept, not rebuilt
    }
    for (size_t i = 0; i < 8; ++i) {
      ASSERT_NE(parent.child(i)->GetComponent<YatirimItemUI>(), nullptr);
      Row(i).satinAlButonu->Click();
      EXPECT_EQ(s(i).sahipOlunanMiktar, 1);
      EXPECT_EQ(Text(Row(i).isimVeSeviyeYazisi), "<b>" + s(i).hisseAdi + "</b>\n(Cüzdan: 1.0)");
    }
    // Trades store their holdings; cleared keys let the next start count again from zero units.
    prefs().DeleteAll();
  }
}

// A template without a row view: the row gets its icon and its click, nothing else.
TEST_F(MarketRows, APlainButtonRowGetsItsIconAndItsTrade) {
  extraSceneData = [](engine::Scene& scene) {
    auto* ui = scene.root().GetComponentInChildren<game::UIManager>(true);
    // With no row template set, the build has to fall back to the plain button template. The rows
    // already in the scene are removed after loading, so all eight come from it.
    ui->yatirimItemPrefab = nullptr;
    ui->butonPrefab = PlainButtonRow;
  };
  LoadGame();
  while (list().childCount() > 0) engine::DestroyImmediate(*list().child(0));
  mm().nakit = 100;
  ui().OpenMarket();
  ASSERT_EQ(list().childCount(), 8u);
  EXPECT_EQ(ui::FindImageNamed(*list().child(6), "Image")->sprite, "mkt_6");
  list().child(6)->GetComponent<ui::Button>()->Click();
  EXPECT_EQ(s(6).sahipOlunanMiktar, 1);
}

// What a row says and whether its button can be used, in both modes.
TEST_F(MarketRows, RowTextsAndButtonStates) {
  struct Case {
    const char* culture;
    bool buy;
    const char* mode;
    // previous decides the arrow and colour, and average is the mean purchase price that gain and
    // loss are measured against.
    double cash, price, previous, owned, average;
    // name is just the second line of the label; the check puts the bold instrument name in front
    // of it.
    std::string name, result, quantity, value;
    bool enabled;
  };
  const std::string none = "<size=80%>Henüz alım yapılmadı.</size>";
  // An unchanged price counts as rising, and an average is ignored while nothing is owned. MAX
  // buys whole units: 100 at 15 gives 6 for 90. Sales are capped by the holding: mode 10 with 4
  // owned sells 4, for 480 at a price of 120. When the quantity is zero the value label shows the
  // price of one unit. Ten units bought at 100 and now at 80 show -20 percent and -200.
  const Case cases[] = {
      {"en-US", true, "1", 10, 15, 15, 0, 0, "(Cüzdan: 0.0)",
       "Fiyat: <color=#00FF00>15.0 $ ▲</color>\n" + none, "<color=#00FF00>+1.0 AL</color>",
       "15.0 $", false},
      {"en-US", true, "MAX", 0, 15, 15, 0, 0, "(Cüzdan: 0.0)",
       "Fiyat: <color=#00FF00>15.0 $ ▲</color>\n" + none, "<color=#00FF00>+0.0 AL</color>",
       "15.0 $", false},
      {"en-US", true, "MAX", 100, 15, 16, 0, 50, "(Cüzdan: 0.0)",
       "Fiyat: <color=#FF0000>15.0 $ ▼</color>\n" + none, "<color=#00FF00>+6.0 AL</color>",
       "90.0 $", true},
      {"en-US", false, "10", 100, 15, 15, 0, 0, "(Cüzdan: 0.0)",
       "Fiyat: <color=#00FF00>15.0 $ ▲</color>\n" + none, "<color=#FF0000>-0.0 SAT</color>",
       "15.0 $", false},
      {"en-US", false, "1", 100, 15, 15, 0, 0, "(Cüzdan: 0.0)",
       "Fiyat: <color=#00FF00>15.0 $ ▲</color>\n" + none, "<color=#FF0000>-1.0 SAT</color>",
       "15.0 $", false},
      {"en-US", false, "10", 0, 120, 100, 4, 100, "(Cüzdan: 4.0)",
       "Fiyat: <color=#00FF00>120.0 $ ▲</color>\n<size=80%>Ortalama: 100.0 $\nDurum: "
       "<color=#00FF00>+%20.0 (+80.0 $)</color></size>",
       "<color=#FF0000>-4.0 SAT</color>", "480.0 $", true},
      {"en-US", true, "10", 5000, 120, 100, 10, 100, "(Cüzdan: 10.0)",
       "Fiyat: <color=#00FF00>120.0 $ ▲</color>\n<size=80%>Ortalama: 100.0 $\nDurum: "
       "<color=#00FF00>+%20.0 (+200.0 $)</color></size>",
       "<color=#00FF00>+10.0 AL</color>", "1.20 K $", true},
      {"en-US", false, "100", 0, 80, 100, 10, 100, "(Cüzdan: 10.0)",
       "Fiyat: <color=#FF0000>80.0 $ ▼</color>\n<size=80%>Ortalama: 100.0 $\nDurum: "
       "<color=#FF0000>%-20.0 (-200.0 $)</color></size>",
       "<color=#FF0000>-10.0 SAT</color>", "800.0 $", true},
      {"tr-TR", true, "1", 50, 80, 100, 10, 100, "(Cüzdan: 10,0)",
       "Fiyat: <color=#FF0000>80,0 $ ▼</color>\n<size=80%>Ortalama: 100,0 $\nDurum: "
       "<color=#FF0000>%-20,0 (-200,0 $)</color></size>",
       "<color=#00FF00>+1,0 AL</color>", "80,0 $", false},
      {"tr-TR", true, "MAX", 2500, 1, 1, 1500, 0.5, "(Cüzdan: 1,50 K)",
       "Fiyat: <color=#00FF00>1,0 $ ▲</color>\n<size=80%>Ortalama: 0,5 $\nDurum: "
       "<color=#00FF00>+%100,0 (+750,0 $)</color></size>",
       "<color=#00FF00>+2,50 K AL</color>", "2,50 K $", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.culture << (c.buy ? " buy " : " sell ") << c.mode << " " << c.price);
    Culture(c.culture);
    prefs().DeleteAll();
    LoadGame();
    // Opened before the position is set, because opening is what binds the rows to their
    // instruments.
    ui().OpenMarket();
    mm().mevcutMod = c.mode;
    mm().nakit = c.cash;
    // The one case priced at 1 runs on the last instrument, the others on the first.
    size_t i = c.price == 1 ? 7 : 0;
    Position(i, c.price, c.owned, c.average);
    s(i).oncekiFiyat = c.previous;
    // Each load starts in buying mode, so a single toggle reaches selling.
    if (!c.buy) bm().BorsaIslemModunuDegistir();
    // Price, holding and cash were assigned directly, which rewrites no label by itself.
    bm().BorsaButonlariniGuncelle();
    YatirimItemUI& row = Row(i);
    EXPECT_EQ(Text(row.isimVeSeviyeYazisi), "<b>" + s(i).hisseAdi + "</b>\n" + c.name);
    EXPECT_EQ(Text(row.getiriYazisi), c.result);
    EXPECT_EQ(Text(row.miktarYazisi), c.quantity);
    EXPECT_EQ(Text(row.fiyatYazisi), c.value);
    EXPECT_EQ(row.satinAlButonu->interactable(), c.enabled);
  }
}

// Prices at the top of the range: every figure of the row is a number.
TEST_F(MarketRows, RowsAtTheTopOfTheRangeShowNumbers) {
  LoadGame();
  ui().OpenMarket();
  // The largest finite double, so almost any further multiplication overflows to infinity.
  const double top = std::numeric_limits<double>::max();
  // With one unit the percentage gain over an average of 1 already overflows; with more units the
  // total gain and the value of the holding do too.
  for (double owned : {1.0, 2.0, top}) {
    SCOPED_TRACE(owned);
    mm().nakit = top;
    mm().mevcutMod = "MAX";
    Position(5, top, owned, 1);
    bm().BorsaButonlariniGuncelle();
    for (const auto* label : {&Row(5).isimVeSeviyeYazisi, &Row(5).getiriYazisi, &Row(5).fiyatYazisi,
                              &Row(5).miktarYazisi})
      for (const char* bad : {"Infinity", "NaN", "inf", "nan"})
        EXPECT_EQ(Text(*label).find(bad), std::string::npos) << Text(*label);
  }
}

// The tick rewrites the rows only while the market panel is open; the main screen's refresh
// rewrites them too while it is.
TEST_F(MarketRows, RowsFollowThePricesOnlyWhileTheMarketIsOpen) {
  LoadGame();
  ui().OpenMarket();
  const std::string atStart = Text(Row(0).getiriYazisi);
  ASSERT_NE(atStart.find("15.0 $ ▲"), std::string::npos);

  // Scripts the price move in place of chance. The price does change, so an unchanged text proves
  // that the row was not rewritten.
  random->marketSteps = {-0.02f};
  ui().OpenInvestments();
  bm().BorsaFiyatiniGuncelle();
  EXPECT_EQ(Text(Row(0).getiriYazisi), atStart);  // another panel: not rewritten
  ui().ClosePanel();
  random->marketSteps = {-0.02f};
  bm().BorsaFiyatiniGuncelle();
  EXPECT_EQ(Text(Row(0).getiriYazisi), atStart);  // no panel: not rewritten

  ui().OpenMarket();  // opening rebuilds and refreshes
  random->marketSteps = {0.03f};
  bm().BorsaFiyatiniGuncelle();
  // The expected text is formatted from the price after the tick, so the test does not depend on
  // how the step is applied or rounded.
  std::string moved = game::MoneyManager::ParaFormatla(s(0).mevcutFiyat);
  EXPECT_NE(Text(Row(0).getiriYazisi).find("<color=#00FF00>" + moved + " ▲"), std::string::npos)
      << Text(Row(0).getiriYazisi);

  // Cash that arrives between ticks shows at the next refresh of the main screen.
  mm().mevcutMod = "MAX";
  // Pays for one unit of instrument 1 but not for two.
  mm().nakit = 151;
  ui().EkraniGuncelle();
  EXPECT_EQ(Text(Row(1).miktarYazisi), "<color=#00FF00>+1.0 AL</color>");
  EXPECT_TRUE(Row(1).satinAlButonu->interactable());
}

TEST_F(MarketRows, ATradeFromARowRefreshesItAtOnce) {
  LoadGame();
  // One unit costs 15, so the first trade succeeds and the remaining 5 cannot pay for a second.
  mm().nakit = 20;
  ui().OpenMarket();
  ASSERT_TRUE(Row(0).satinAlButonu->Click());
  EXPECT_EQ(Text(Row(0).isimVeSeviyeYazisi), "<b>FruitCorp (Düşük Risk)</b>\n(Cüzdan: 1.0)");
  EXPECT_FALSE(Row(0).satinAlButonu->interactable());  // 5 $ left
  EXPECT_EQ(Status(), "1.0 Adet FruitCorp (Düşük Risk) Alındı!");
  EXPECT_FALSE(Row(0).satinAlButonu->Click());  // the row knows it cannot pay
  bm().BorsaIslemYap(0);                        // refused, and still refreshed and stored
  // The disabled button never reached the manager, so this message comes from the direct call and
  // shows that the trade checks the cash itself.
  EXPECT_EQ(Status(), "Yetersiz Nakit!");
  // The refused trade leaves the stored holding at one unit.
  EXPECT_EQ(prefs().GetString("BorsaMiktar_0"), "1");
}

TEST_F(MarketRows, TheBackdropScrollsAndStaysWithinOneRepeat) {
  LoadGame();
  auto* raw = Content()->child(0)->GetComponent<ui::RawImage>();
  auto* anim = Content()->child(0)->GetComponent<game::BorsaEkranAnimator>();
  ASSERT_TRUE(raw && anim);
  // The horizontal speed keeps its default, which the checks below show to be 0.5 repeats per
  // second; a different vertical speed exposes mixed-up axes.
  anim->hizY = 0.25f;
  const float width = raw->uvRect.width, height = raw->uvRect.height;
  raw->uvRect.x = 0;
  raw->uvRect.y = 0;
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(raw->uvRect.x, 0.25f);
  EXPECT_FLOAT_EQ(raw->uvRect.y, 0.125f);
  // Four half-second steps of 0.25 add up to 1, which wraps to 0, while four of 0.125 reach 0.5.
  // These fractions are exact in binary, so the wrap lands on 0 without rounding error.
  Frames(3, 0.5f);
  EXPECT_FLOAT_EQ(raw->uvRect.x, 0.0f);  // a whole repeat: the same picture
  EXPECT_FLOAT_EQ(raw->uvRect.y, 0.5f);
  EXPECT_EQ(raw->uvRect.width, width);
  EXPECT_EQ(raw->uvRect.height, height);
  // Frame after frame it moves by the same step and never leaves one repeat.
  anim->hizY = 0;
  // 600 frames are ten seconds, or about five repeats, so the wrap is crossed several times at a
  // realistic frame time.
  for (int i = 0; i < 600; ++i) {
    float before = raw->uvRect.x;
    Frames(1, 1.0f / 60);
    float step = raw->uvRect.x - before;
    // A wrap makes the difference negative; adding one repeat restores the distance moved. From
    // 0.995 to about 0.003, for example, is a step of about 0.008.
    if (step < 0) step += 1;
    ASSERT_NEAR(step, 0.5f / 60, 1e-5f) << "frame " << i;
    ASSERT_GE(raw->uvRect.x, 0.0f);
    ASSERT_LT(raw->uvRect.x, 1.0f);
  }
}

TEST_F(MarketRows, ABackdropWithoutItsPictureElementReportsOnceAndStaysOff) {
  engine::GameObject* holder = nullptr;
  // Adds the animator to an object without a raw image. The pointer is captured by reference and
  // filled in during LoadGame.
  extraSceneData = [&holder](engine::Scene& scene) {
    holder = &scene.CreateObject("Bos");
    holder->AddComponent<game::BorsaEkranAnimator>();
  };
  // Starts capturing before the load, so an error reported while the scene comes up is counted
  // too.
  engine::LogCapture log;
  LoadGame();
  // Several frames, so an animator that kept running would report its error more than once.
  Frames(3);
  int errors = 0;
  for (const auto& line : log.lines())
    if (line.level == engine::LogLevel::Error &&
        line.text.find("BorsaEkranAnimator") != std::string::npos)
      ++errors;
  EXPECT_EQ(errors, 1);
  auto* anim = holder->GetComponent<game::BorsaEkranAnimator>();
  // Switching itself off is what keeps the later frames from using the picture it does not have.
  EXPECT_FALSE(anim->enabled());
  EXPECT_FALSE(anim->borsaImaji);
}

}  // namespace
