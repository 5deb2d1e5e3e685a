/*
 * Runs the game scene on an offscreen target of 540 x 960 pixels, puts extreme figures into its
 * managers and checks that the resulting texts stay inside their boxes or clear of their
 * neighbours. The fixture installs the text measurer, culture, screen size and scene list before a
 * test loads the scene. The managers are then reached through static instances that the loaded
 * scene fills, so they are fetched after the load and a frame. Figures written straight into
 * manager fields reach the labels through a refresh call, an opened panel or a few frames, and
 * only then are the texts measured.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/market/BorsaManager.h"
#include "game/progress/AchievementItemUI.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/StatItemUI.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/Scenes.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

// The largest finite double, about 1.8e308. Doubling it already gives infinity, so a row that
// multiplies two such figures has to print a result that is no longer finite.
constexpr double kMax = std::numeric_limits<double>::max();

// The texts of the windows and the offline panel, measured with the game's real font.
class WindowTexts : public testing::Test {
 protected:
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  // Built from the target's texts, so it must stay declared after target: members are constructed
  // in declaration order and destroyed in reverse.
  platform::TtfTextMeasurer measurer{target.texts()};

  WindowTexts() {
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    // Turkish formatting puts a comma before decimals and a point between thousands. The culture
    // is set before a scene loads, so texts made while loading use it too.
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
    game::RegisterScenes(engine.scenes());
  }
  // The static pointer refers to a member of this fixture. The destructor body runs before members
  // are destroyed, so the pointer is cleared while the measurer still exists.
  ~WindowTexts() override { ui::TextMeasurer::SetCurrent(nullptr); }

  // Advances game time by n sixtieths of a second: 30 frames are half a second, 7 about 0.12 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
  // Lays the label out first, so that textSize belongs to its present text and box. Half a unit is
  // allowed for rounding: a box 200 wide accepts a text of 200.5. A misfit is reported without
  // ending the test, so one run names all labels that are too long.
  static void ExpectFits(ui::Label& l) {
    l.ForceLayout();
    engine::Vec2 box = l.rectTransform()->size();
    EXPECT_LE(l.textSize().x, box.x + 0.5f) << l.gameObject().name() << ": " << l.text();
    EXPECT_LE(l.textSize().y, box.y + 0.5f) << l.gameObject().name() << ": " << l.text();
  }
};

TEST_F(WindowTexts, AchievementRowsFitInEveryState) {
  struct Case {
    const char* what;
    int kademe;
    bool bekliyor;
    double ilerleme;
  };
  // The progress of 1.7e308 is huge but still below the largest double, so the figure to print is
  // finite.
  const Case cases[] = {
      {"new", 0, false, 0},
      {"reward waiting", 4, true, 1.7e308},
      {"complete", 5, false, 1.7e308},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loaded anew for each case, so no state is carried over from the case before. The manager is
    // looked up after this line because the load replaces the scene it belongs to.
    engine.scenes().LoadSceneNow(game::kGameScene);
    Frames(1);
    auto* am = game::AchievementManager::instance.get();
    ASSERT_TRUE(am);
    for (auto& b : am->basarimlar) {
      b.mevcutKademeIndex = c.kademe;
      b.odulBekliyorMu = c.bekliyor;
      b.anlikIlerleme = c.ilerleme;
    }
    // The loop above wrote the fields directly, so the rows still show the old state until this
    // call.
    am->UIGuncelle();
    // One row for each achievement. Without this check, missing rows would go unmeasured and the
    // test would still pass.
    ASSERT_EQ(am->uretilenUIBilesenleri.size(), am->basarimlar.size());
    for (auto& ref : am->uretilenUIBilesenleri) {
      game::AchievementItemUI& row = *ref;
      for (auto* label :
           {&row.baslikYazisi, &row.aciklamaYazisi, &row.ilerlemeYazisi, &row.odulButonYazisi}) {
        ASSERT_TRUE(*label);
        ExpectFits(**label);
      }
    }
  }
}

TEST_F(WindowTexts, StatisticsTextsFitForTheLargestFigures) {
  engine.scenes().LoadSceneNow(game::kGameScene);
  Frames(1);
  auto* ui = game::UIManager::instance.get();
  auto* mm = game::MoneyManager::instance.get();
  auto* sm = game::StatisticsManager::instance.get();
  ASSERT_TRUE(ui && mm && sm && game::YatirimManager::instance);
  mm->nakit = 1.7e308;
  mm->toplamKazanilanNakit = 1.7e308;
  mm->enYuksekNakit = 1.7e308;
  mm->toplamPasifGelir = 1e300;
  // The largest 32-bit signed integer, ten digits long, stands in for the counters here and below.
  mm->toplamTiklamaSayisi = 2147483647;
  // 10000 days, 23 hours, 59 minutes and 59 seconds, or 864086399 seconds: a five-digit day count
  // with each smaller unit at its highest value.
  mm->toplamOyunSuresi = 10000 * 86400.0 + 23 * 3600 + 59 * 60 + 59;
  for (auto& y : game::YatirimManager::instance->yatirimlar) y.seviye = 100000;
  auto& d = sm->data;
  d.toplamKazanilanServet = d.zirveSaniyelikGelir = d.anlikEnYuksekKasa = 1.7e308;
  d.tiklamadanGelenNakit = d.pasifUretimdenGelenNakit = d.cevrimdisiKazanilanNakit = 1.7e308;
  d.binalaraHarcananPara = d.yukseltmelereHarcananPara = d.borsaToplamKari = 1.7e308;
  d.borsaToplamZarari = d.enBuyukBorsaVurgunu = d.enBuyukTekTikKazanci = 1.7e308;
  d.aktifCEOMesaisiSaniye = 10000 * 86400.0 + 23 * 3600 + 59 * 60;
  d.toplamTiklamaSayisi = d.buTurTiklamaSayisi = 2147483647;
  d.halkaArzSayisi = d.sahipOlunanToplamBina = d.maksimumBinaSeviyesi = 2147483647;
  d.kullanilanToplamYetenek = d.zamanMakinesiKullanimi = d.borsaToplamIslem = 2147483647;
  d.izlenenToplamReklam = d.reklamdanDusenGC = d.kazanilanToplamGC = 2147483647;
  d.harcananToplamGC = d.satinAlinanMagazaUrunu = 2147483647;
  // One success against 2147483647 trades, a share of about 5e-10, far from any round percentage.
  d.borsaBasariliIslem = 1;

  // The panels are opened after the figures are written, and the frame that follows runs the
  // scene's updates before anything is measured.
  ui->IstatistikPaneliniAcKapat();
  sm->IstatistikPaneliniAc();
  Frames(1);
  for (auto* label : {&ui->statNetServet, &ui->statToplamKazanc, &ui->statToplamTiklama,
                      &ui->statSirketYasi, &ui->statPasifGelir, &ui->statEnYuksekNakit}) {
    ASSERT_TRUE(*label);
    ExpectFits(**label);
  }
  // A row's title on the left and its value on the right share one line without meeting.
  ASSERT_TRUE(sm->scrollContent);
  int rows = 0;
  for (auto& child : sm->scrollContent->children()) {
    auto* view = child->GetComponent<game::StatItemUI>();
    // Children without a StatItemUI, and rows whose value label is switched off, have no pair of
    // texts to compare and are not counted.
    if (!view || !view->degerYazisi->gameObject().activeSelf()) continue;
    ++rows;
    ui::Label& title = *view->baslikYazisi;
    ui::Label& value = *view->degerYazisi;
    title.ForceLayout();
    value.ForceLayout();
    float width = child->GetComponent<ui::RectTransform>()->size().x;
    // Both texts together must leave 48 units of the row free: in a row 500 wide they may take up
    // to 452.
    EXPECT_LE(title.textSize().x + value.textSize().x, width - 32 - 16)
        << title.text() << " | " << value.text();
  }
  // An exact count, so a row that vanishes or gets skipped above fails the test. Adding or
  // removing a statistic means changing this number.
  EXPECT_EQ(rows, 28);
}

// The drawn extent of a label's text in canvas units (lower-left corner first).
struct Extent {
  float x0, y0, x1, y1;
};
// Only the horizontal span follows the text; the vertical one is the whole box. With a box from
// 100 to 300 and a text 80 wide, the result is 100 to 180 when aligned left, 160 to 240 when
// centred and 220 to 300 when aligned right.
Extent TextExtent(ui::Label& l) {
  l.ForceLayout();
  engine::Vec2 c[4];
  l.rectTransform()->GetWorldCorners(c);
  float w = l.textSize().x;
  float x0 = c[0].x;
  if (l.horizontalAlignment() == ui::HAlign::Center) x0 = (c[0].x + c[2].x - w) / 2;
  if (l.horizontalAlignment() == ui::HAlign::Right) x0 = c[2].x - w;
  return {x0, c[0].y, x0 + w, c[2].y};
}
// Uses corners 0 and 2 alone, the lower left and upper right, so it describes a rectangle that is
// not turned. The object must have a RectTransform.
Extent BoxOf(const engine::GameObject& o) {
  engine::Vec2 c[4];
  o.GetComponent<ui::RectTransform>()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(WindowTexts, WindowTitlesReadWithTheCapsuleMenuOpen) {
  engine.scenes().LoadSceneNow(game::kGameScene);
  Frames(1);
  auto* ui = game::UIManager::instance.get();
  ASSERT_TRUE(ui && ui->ayarlarPopUpPencere);
  ui->UstMenuAcKapat();
  // Half a second for the menu to reach its place. Its box is taken once below and compared with
  // the titles of all three windows.
  Frames(30);
  Extent menu = BoxOf(ui->ayarlarPopUpPencere->gameObject());
  for (auto toggle :
       {&game::UIManager::IstatistikPaneliniAcKapat, &game::UIManager::BasarimlarPaneliniAcKapat,
        &game::UIManager::AyarlarPaneliniAcKapat}) {
    (ui->*toggle)();
    Frames(1);
    int titles = 0;
    for (auto* content :
         {&ui->istatistikPanelObjesi, &ui->basarimlarIcerikPaneli, &ui->yeniAyarlarAnaPaneli}) {
      if (!(*content)->activeInHierarchy()) continue;
      auto* title = (*content)->Find("Baslik");
      ASSERT_NE(title, nullptr);
      ++titles;
      Extent t = TextExtent(*title->GetComponent<ui::Label>());
      // The comparisons are strict, so edges that merely touch do not overlap: a title ending at
      // 300 beside a menu starting at 300 passes.
      bool overlaps = t.x0 < menu.x1 && menu.x0 < t.x1 && t.y0 < menu.y1 && menu.y0 < t.y1;
      EXPECT_FALSE(overlaps) << title->GetComponent<ui::Label>()->text();
    }
    // Exactly one of the three panels may be active after each toggle, so opening a window must
    // also have closed the one before it.
    EXPECT_EQ(titles, 1);
  }
}

TEST_F(WindowTexts, InvestmentAndTapRowsFitForTheLargestFigures) {
  engine.scenes().LoadSceneNow(game::kGameScene);
  Frames(1);
  auto* ui = game::UIManager::instance.get();
  auto* mm = game::MoneyManager::instance.get();
  auto* ym = game::YatirimManager::instance.get();
  ASSERT_TRUE(ui && mm && ym && ui->tiklamaUstButonObjesi);
  mm->nakit = 1.7e308;
  mm->tiklamaSeviyesi = 5000;
  mm->tiklamaGelistirmeMaliyeti = 1.6e308;
  for (auto& y : ym->yatirimlar) {
    // This is 647 below the largest 32-bit signed integer, which leaves some room for adding
    // levels to it.
    y.seviye = 2147483000;
    // Just under the cash of 1.7e308: one purchase can be paid for, while the price of two,
    // 3.2e308, is beyond a double.
    y.maliyet = 1.6e308;
  }
  ui->OpenInvestments();
  Frames(7);
  std::vector<game::YatirimItemUI*> rows{
      ui->tiklamaUstButonObjesi->GetComponent<game::YatirimItemUI>()};
  for (auto& child : ui->yatirimListesiParent->children())
    rows.push_back(child->GetComponent<game::YatirimItemUI>());
  // The tap row lives outside the list and was put in first, hence the extra one.
  ASSERT_EQ(rows.size(), 1 + ym->yatirimlar.size());
  for (game::YatirimItemUI* row : rows) {
    ASSERT_NE(row, nullptr);
    for (auto* label :
         {&row->isimVeSeviyeYazisi, &row->getiriYazisi, &row->fiyatYazisi, &row->miktarYazisi})
      if (*label) ExpectFits(**label);
  }
}

TEST_F(WindowTexts, PrestigeCurrencyStopsShortOfTheGoldCoinBalance) {
  for (double yp : {0.0, 12345678.0, 1.2345678901234567e300}) {
    SCOPED_TRACE(yp);
    engine.scenes().LoadSceneNow(game::kGameScene);
    Frames(1);
    auto* ui = game::UIManager::instance.get();
    auto* mm = game::MoneyManager::instance.get();
    ASSERT_TRUE(ui && mm && ui->pParaYazisi);
    // The full path is spelled out, so moving the coin elsewhere in the scene stops the test at
    // the next line.
    engine::GameObject* coin = engine.scenes().active()->Find("Canvas/UstPanel/GoldCoinIkon");
    ASSERT_NE(coin, nullptr);
    mm->harcanabilirPrestijParasi = yp;
    Frames(7);
    // A blank's width apart at least, so the figure never runs into the coin.
    EXPECT_LE(TextExtent(*ui->pParaYazisi).x1 + 10, BoxOf(*coin).x0) << ui->pParaYazisi->text();
  }
}

// Prices, positions and averages grow without bound; every text of every market row stays
// inside its box, in both modes.
TEST_F(WindowTexts, MarketRowsFitForAnyPosition) {
  struct Case {
    const char* what;
    std::function<void(game::BorsaManager&, game::MoneyManager&)> set;
  };
  const Case cases[] = {
      {"a new game", [](game::BorsaManager&, game::MoneyManager&) {}},
      {"large positions bought cheap",
       [](game::BorsaManager& b, game::MoneyManager& m) {
         m.nakit = 9.87e305;
         m.mevcutMod = "MAX";
         for (auto& h : b.borsaHisseleri) {
           // Price times amount is about 1.23e308, which a double still holds, while the price is
           // 1.2345e300 times the average paid.
           h.mevcutFiyat = 1.2345e300;
           h.sahipOlunanMiktar = 9.99e7;
           h.alisOrtalamasi = 1;
         }
       }},
      {"the largest price over the smallest average",
       [](game::BorsaManager& b, game::MoneyManager& m) {
         m.nakit = kMax;
         m.mevcutMod = "100";
         for (auto& h : b.borsaHisseleri) {
           // Here price times amount and price over average both overflow to infinity, and the
           // rows must still print something that fits.
           h.mevcutFiyat = kMax;
           h.oncekiFiyat = kMax;
           h.sahipOlunanMiktar = kMax;
           h.alisOrtalamasi = 1e-300;
         }
       }},
      {"a crash from the largest average",
       [](game::BorsaManager& b, game::MoneyManager&) {
         for (auto& h : b.borsaHisseleri) {
           // The price has halved since the last one and is next to nothing against the average:
           // an all but total loss. Amount times average overflows, while the position's present
           // worth is 1e200.
           h.mevcutFiyat = 1;
           h.oncekiFiyat = 2;
           h.sahipOlunanMiktar = 1e200;
           h.alisOrtalamasi = kMax;
         }
       }},
  };
  for (const Case& c : cases) {
    for (bool buy : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (buy ? ", buy mode" : ", sell mode"));
      engine.scenes().LoadSceneNow(game::kGameScene);
      Frames(1);
      auto* ui = game::UIManager::instance.get();
      auto* money = game::MoneyManager::instance.get();
      auto* market = game::BorsaManager::instance.get();
      ASSERT_TRUE(ui && money && market);
      ui->OpenMarket();
      c.set(*market, *money);
      // One toggle is enough to reach sell mode, because the scene was loaded anew and starts in
      // buy mode.
      if (!buy) market->BorsaIslemModunuDegistir();
      // Prices and amounts were written behind the manager's back, so the rows are refreshed
      // explicitly, after the mode is final.
      market->BorsaButonlariniGuncelle();
      Frames(2);
      engine::GameObject& list = *market->borsaListesiParent;
      ASSERT_EQ(list.childCount(), market->borsaHisseleri.size());
      for (size_t i = 0; i < list.childCount(); ++i) {
        auto* view = list.child(i)->GetComponent<game::YatirimItemUI>();
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(testing::Message() << "row " << i);
        for (const engine::Ref<ui::Label>* label : {&view->isimVeSeviyeYazisi, &view->getiriYazisi,
                                                    &view->fiyatYazisi, &view->miktarYazisi}) {
          ASSERT_TRUE(*label);
          ExpectFits(**label);
        }
      }
    }
  }
}

TEST_F(WindowTexts, OfflineOfferFitsForTheLargestAmount) {
  engine.scenes().LoadSceneNow(game::kGameScene);
  Frames(1);
  auto* ui = game::UIManager::instance.get();
  ASSERT_TRUE(ui && ui->offlineKazancYazisi);
  // Set directly on the label, without opening its panel. The amount is negative so that a sign is
  // measured along with the figure.
  ui->offlineKazancYazisi->SetText("Siz Yokken: " + game::MoneyManager::ParaFormatla(-1.7e308));
  ExpectFits(*ui->offlineKazancYazisi);
}

}  // namespace
