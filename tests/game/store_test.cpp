/*
 * Drives the store on the fixture's small scene and checks balances, labels, counters and stored
 * keys. A test usually prepares preferences or scene data, calls LoadGame, sets the balance or
 * income directly and then taps rows; a second LoadGame plays the next start of the game on the
 * same preferences. Time moves by the fixture's clock, so windows and campaigns can be checked to
 * the second. Anything that has to be there when the store wakes must be set before LoadGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "game/store/MagazaTarihMetni.h"
#include "store_fixture.h"

namespace {

using game::MagazaUrunTipi;
using game::StoreManager;

// Row positions of the built-in catalogue.
enum Satir : size_t {
  // These index the store's list of row views through Row, PriceText and Tap. A change in the
  // catalogue's order has to be repeated here, or the taps reach other items. Rows 6 to 8 have no
  // name; the pack test uses their numbers.
  kHizliCekim = 0,
  kPR = 1,
  kCEOReset = 2,
  kZamanMakinesi = 3,
  kAltinVize = 4,
  kKucukPaket = 5,
  kUltraPaket = 9,
  kVIP = 10,
};

constexpr double kSaat = 3600;

struct Store : StoreFixture {
  // The local moment the given seconds from now, as the store stores it.
  std::string LocalText(double seconds) {
    // Negative seconds give a moment in the past: LocalText(-60) is one minute ago.
    return game::MagazaTarihiYaz(engine::DateTime::Now().AddSeconds(seconds));
  }
  // Positive while t lies ahead, negative once it has passed.
  double SecondsUntil(const engine::DateTime& t) { return t.SecondsSince(engine::DateTime::Now()); }
  // A passive income of 100 a second with a total multiplier of 1.
  void Income100() {
    // Gives round sums: 30 minutes pay 100 * 1800 = 180000 and a day pays 100 * 86400 = 8640000.
    // The assertion below ends only this helper when it fails, not the test that called it.
    mm().toplamPasifGelir = 100;
    ASSERT_DOUBLE_EQ(mm().ToplamNetCarpan(), 1.0);
  }
};

TEST_F(Store, FirstStartHasTheDefaultsAndItsLabels) {
  LoadGame();
  EXPECT_EQ(store().goldCoin, 0);
  EXPECT_FALSE(store().vipSatinAlindi);
  EXPECT_FALSE(store().altinVizeSatinAlindi);
  EXPECT_EQ(store().kalanHizliCekimHakki, 6);
  // Both stamps at the present second: no campaign.
  EXPECT_NEAR(SecondsUntil(store().sonHizliCekimYenilenmeZamani()), 0, 1);
  EXPECT_NEAR(SecondsUntil(store().carpanBitisZamani()), 0, 1);
  EXPECT_FALSE(store().carpanAktifMi());
  EXPECT_EQ(bakiye->text(), "0 GC");
  EXPECT_EQ(PriceText(kHizliCekim), "İzle (6/6)");
  // Nothing is stored by merely looking.
  EXPECT_FALSE(prefs().HasKey("GoldCoin"));
}

TEST_F(Store, RowsShowTheCatalogueInItsOrderWithTheirIcons) {
  // Set before LoadGame, because the fixture runs this function while it builds the scene.
  storeSceneData = [](StoreManager& m) {
    for (int i = 0; i < 11; ++i) m.magazaIkonlari.push_back("icon_" + std::to_string(i));
    m.magazaIkonlari.resize(10);  // the last row keeps the template's picture
  };
  LoadGame();
  ASSERT_EQ(store().uretilenUIBilesenleri().size(), 11u);
  const std::vector<std::pair<std::string, std::string>> beklenen{
      {"Hızlı Çekim (30 Dakika)", "İzle (6/6)"},
      {"PR Kampanyası (x2)", "İZLE / VIP"},
      {"CEO Reset", "15 GC"},
      {"Zaman Makinesi (24s)", "100 GC"},
      {"Altın Vize (KALICI x2)", "250 GC"},
      {"Stajyer Çantası", "ÜCRETSİZ"},
      {"CEO Cüzdanı", "ÜCRETSİZ"},
      {"Yatırım Fonu", "ÜCRETSİZ"},
      {"Zentara Kasası", "ÜCRETSİZ"},
      {"İmparatorluk Hazinesi", "ÜCRETSİZ"},
      {"VIP Zentara", "ÜCRETSİZ"},
  };
  for (size_t i = 0; i < beklenen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Row(i).baslikYazisi->text(), beklenen[i].first);
    EXPECT_EQ(PriceText(i), beklenen[i].second);
    // Ten icons for eleven rows: the store must stop at the end of the shorter list, and row 10
    // keeps the template's empty sprite.
    EXPECT_EQ(Row(i).ikon->sprite, i < 10 ? "icon_" + std::to_string(i) : "");
  }
  EXPECT_EQ(Row(0).aciklamaYazisi->text(),
            "Reklam izle (VIP direkt), anında 30 dakikalık pasif gelir kazan! (%5 GC şansı)");
  EXPECT_EQ(Row(4).aciklamaYazisi->text(),
            "Tüm gelirleri SONSUZA DEK 2'ye katla! Halka arzda silinmez.");
}

TEST_F(Store, GoldCoinAdditionsSaturate) {
  LoadGame();
  struct Case {
    int32_t start;
    int64_t add;
    int32_t expected;
  };
  // The second case would pass the 32-bit limit by 5 and the third by far more, so the sum has to
  // be clamped before it is narrowed. The last one would give -5 and stops at 0.
  const Case cases[] = {
      {0, 10, 10},
      {INT_MAX - 5, 10, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {5, -10, 0},
  };
  for (const Case& c : cases) {
    store().goldCoin = c.start;
    store().GoldCoinEkle(c.add);
    EXPECT_EQ(store().goldCoin, c.expected) << c.start << " + " << c.add;
  }
  // A pack on a full wallet stays at the largest balance, and the label shows it.
  store().goldCoin = INT_MAX - 1;
  // The pack adds 1500 where only 1 more fits.
  Tap(kUltraPaket);
  EXPECT_EQ(store().goldCoin, INT_MAX);
  EXPECT_EQ(bakiye->text(), std::to_string(INT_MAX) + " GC");
}

TEST_F(Store, StoredStateComesBackAtTheNextLoad) {
  LoadGame();
  store().goldCoin = 42;
  store().vipSatinAlindi = true;
  store().altinVizeSatinAlindi = true;
  store().kalanHizliCekimHakki = 3;
  // The campaign lasts four hours from now. Three hours later one hour is left, and two hours
  // after that it has been over for an hour.
  store().Uygula_PRKampanyasi();
  engine::DateTime bitis = store().carpanBitisZamani();
  store().VerileriKaydet();
  EXPECT_EQ(prefs().GetInt("VIPSatinAlindi"), 1);
  EXPECT_EQ(prefs().GetInt("AltinVizeSatinAlindi"), 1);

  clock->Advance(3 * kSaat);
  LoadGame();
  EXPECT_EQ(store().goldCoin, 42);
  EXPECT_TRUE(store().vipSatinAlindi);
  EXPECT_TRUE(store().altinVizeSatinAlindi);
  // Three hours are still inside the four-hour rights window, so the load does not refill the
  // rights to 6.
  EXPECT_EQ(store().kalanHizliCekimHakki, 3);
  // The stored text holds whole seconds. Dividing and multiplying in integers cuts the fraction
  // off the expected end too, so an end at 12.7 seconds is expected back as 12.
  EXPECT_EQ(store().carpanBitisZamani().ticks,
            bitis.ticks / engine::kTicksPerSecond * engine::kTicksPerSecond);
  EXPECT_TRUE(store().carpanAktifMi()) << "one hour of the campaign is left";
  EXPECT_EQ(bakiye->text(), "42 GC");
  EXPECT_EQ(PriceText(kHizliCekim), "VIP (3/6)");
  EXPECT_EQ(PriceText(kAltinVize), "ALINDI");
  EXPECT_DOUBLE_EQ(mm().ToplamNetCarpan(), 2.0) << "the golden visa doubles the multiplier";

  clock->Advance(2 * kSaat);
  LoadGame();
  EXPECT_FALSE(store().carpanAktifMi()) << "a campaign that ended while away";
}

TEST_F(Store, BadStoredValuesLoadAsSoundValuesWithAWarning) {
  struct Case {
    const char* what;
    std::function<void(engine::PreferenceStore&)> store;
    std::function<void(StoreManager&)> check;
  };
  // A value of the wrong type or sign gives 0, a flag other than 0 or 1 counts as not bought, and
  // rights are held between 0 and 6. An unreadable stamp becomes tick 0. It can still be seen
  // after the load because the rights are full in that case, and full rights start no renewal that
  // would write a new stamp.
  const Case cases[] = {
      {"negative balance", [](auto& p) { p.SetInt("GoldCoin", -5); },
       [](StoreManager& m) { EXPECT_EQ(m.goldCoin, 0); }},
      {"balance as text", [](auto& p) { p.SetString("GoldCoin", "12"); },
       [](StoreManager& m) { EXPECT_EQ(m.goldCoin, 0); }},
      {"balance as float", [](auto& p) { p.SetFloat("GoldCoin", 12.5f); },
       [](StoreManager& m) { EXPECT_EQ(m.goldCoin, 0); }},
      {"flag 2", [](auto& p) { p.SetInt("VIPSatinAlindi", 2); },
       [](StoreManager& m) { EXPECT_FALSE(m.vipSatinAlindi); }},
      {"flag -1", [](auto& p) { p.SetInt("AltinVizeSatinAlindi", -1); },
       [](StoreManager& m) { EXPECT_FALSE(m.altinVizeSatinAlindi); }},
      {"rights above the full window", [](auto& p) { p.SetInt("KalanHizliCekim", 9); },
       [](StoreManager& m) { EXPECT_EQ(m.kalanHizliCekimHakki, 6); }},
      {"negative rights", [](auto& p) { p.SetInt("KalanHizliCekim", -3); },
       [](StoreManager& m) { EXPECT_EQ(m.kalanHizliCekimHakki, 0); }},
      {"window stamp that does not parse",
       [](auto& p) { p.SetString("SonHizliCekimYenilenme", "dün öğlen"); },
       [](StoreManager& m) { EXPECT_EQ(m.sonHizliCekimYenilenmeZamani().ticks, 0); }},
      {"campaign end that does not parse",
       [](auto& p) { p.SetString("CarpanBitisZamani", "2026-13-40 99:00:00"); },
       [](StoreManager& m) {
         EXPECT_EQ(m.carpanBitisZamani().ticks, 0);
         EXPECT_FALSE(m.carpanAktifMi());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves the case's own key as the only stored one, so the single warning expected below must
    // come from it.
    prefs().DeleteAll();
    c.store(prefs());
    // Has to exist before LoadGame, as the warnings are logged while the store reads its keys.
    engine::LogCapture log;
    LoadGame();
    c.check(store());
    int warnings = 0;
    for (auto& l : log.lines())
      if (l.level == engine::LogLevel::Warning && l.text.find("Mağaza") != std::string::npos)
        ++warnings;
    // Exactly one: both a silent repair and a repeated warning fail.
    EXPECT_EQ(warnings, 1);
  }
}

TEST_F(Store, StampsInTheDeviceCultureFormAreStillRead) {
  // A save of an earlier version: the culture's general date and time text.
  const engine::Culture& tr = engine::Culture::current();
  engine::DateTime ileride = engine::DateTime::Now().AddSeconds(2 * kSaat);
  std::string metin = tr.FormatDateTime(ileride.ticks);
  // Turkish dates are written with dots, so this confirms that the text really is in the culture's
  // form before it is stored.
  ASSERT_NE(metin.find('.'), std::string::npos) << metin;
  prefs().SetString("CarpanBitisZamani", metin);
  LoadGame();
  EXPECT_NEAR(SecondsUntil(store().carpanBitisZamani()), 2 * kSaat, 1);
  EXPECT_TRUE(store().carpanAktifMi());
  // The store writes its own form, which a change of the device's language cannot break.
  store().VerileriKaydet();
  // The culture changes between saving and loading, so a stamp written in the Turkish form would
  // now be read under English rules.
  engine.SetCulture(engine::Culture::FromName("en-US"));
  LoadGame();
  EXPECT_NEAR(SecondsUntil(store().carpanBitisZamani()), 2 * kSaat, 1);
}

TEST_F(Store, GoldCoinPricesPayOrRefuse) {
  LoadGame();
  // Five keys with the same ending are planted. The reset must delete the first three and leave
  // the last two, which shows that it does not clear by the ending alone.
  prefs().SetString("Zaman Bükücü_SonKullanim", "1");
  prefs().SetString("Kafein Koması_SonKullanim", "1");
  prefs().SetString("Agresif Pazarlama_SonKullanim", "1");
  prefs().SetString("Piyasa Şoku_SonKullanim", "1");
  prefs().SetString("Melek Yatırım Fonu_SonKullanim", "1");

  // One coin below the price of 15, the largest balance that must be refused.
  store().goldCoin = 14;
  Tap(kCEOReset);
  EXPECT_EQ(Status(), "Yetersiz Gold Coin!");
  EXPECT_EQ(store().goldCoin, 14);
  EXPECT_TRUE(prefs().HasKey("Zaman Bükücü_SonKullanim"));
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 0);
  EXPECT_FALSE(prefs().HasKey("GoldCoin")) << "a refused tap saves nothing";

  store().goldCoin = 20;
  Tap(kCEOReset);
  EXPECT_EQ(store().goldCoin, 5);
  EXPECT_EQ(sm().data.harcananToplamGC, 15);
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 1);
  EXPECT_FALSE(prefs().HasKey("Zaman Bükücü_SonKullanim"));
  EXPECT_FALSE(prefs().HasKey("Kafein Koması_SonKullanim"));
  EXPECT_FALSE(prefs().HasKey("Agresif Pazarlama_SonKullanim"));
  EXPECT_TRUE(prefs().HasKey("Piyasa Şoku_SonKullanim"));
  EXPECT_TRUE(prefs().HasKey("Melek Yatırım Fonu_SonKullanim"));
  // Read without a call to VerileriKaydet: the purchase itself saves the new balance.
  EXPECT_EQ(prefs().GetInt("GoldCoin"), 5);
  EXPECT_EQ(bakiye->text(), "5 GC");
}

TEST_F(Store, TheGoldenVisaIsBoughtOnce) {
  LoadGame();
  Income100();
  store().goldCoin = 300;
  Tap(kAltinVize);
  EXPECT_EQ(store().goldCoin, 50);
  EXPECT_TRUE(store().altinVizeSatinAlindi);
  EXPECT_EQ(PriceText(kAltinVize), "ALINDI");
  EXPECT_DOUBLE_EQ(mm().ToplamNetCarpan(), 2.0);
  EXPECT_EQ(prefs().GetInt("AltinVizeSatinAlindi"), 1);

  // Emptied so that a message found afterwards can only come from the next tap.
  durum->SetText("");
  Tap(kAltinVize);
  // The price is checked before the ownership: 50 GC are short of 250, so the refusal appears
  // although the visa is already owned.
  EXPECT_EQ(Status(), "Yetersiz Gold Coin!") << "owned, but too few GC for the price";
  EXPECT_EQ(store().goldCoin, 50);

  durum->SetText("");
  store().goldCoin = 250;
  Tap(kAltinVize);
  EXPECT_EQ(Status(), "") << "owned with enough GC: nothing at all";
  EXPECT_EQ(store().goldCoin, 250);
  // Still one purchase of 250 GC after three taps; neither repeat was charged or counted.
  EXPECT_EQ(sm().data.harcananToplamGC, 250);
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 1);
}

TEST_F(Store, PacksAndTheVipPackAreGrantedByATap) {
  LoadGame();
  // Row and coins granted. The running total goes 10, 65, 185, 835, 2335.
  const std::vector<std::pair<size_t, int>> packs{{5, 10}, {6, 55}, {7, 120}, {8, 650}, {9, 1500}};
  int total = 0;
  for (auto [row, gc] : packs) {
    Tap(row);
    total += gc;
    EXPECT_EQ(store().goldCoin, total) << row;
  }
  EXPECT_EQ(sm().data.kazanilanToplamGC, total);
  EXPECT_EQ(sm().data.harcananToplamGC, 0);
  EXPECT_EQ(prefs().GetInt("GoldCoin"), total);

  Tap(kVIP);
  EXPECT_TRUE(store().vipSatinAlindi);
  EXPECT_EQ(PriceText(kHizliCekim), "VIP (6/6)");
  // Five packs and the VIP pack.
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 6);
}

TEST_F(Store, QuickDrawsUseTheRightsOfTheirWindow) {
  LoadGame();
  Income100();
  SetNetwork(true);
  // Taken before the first draw. The clock moves a minute after each draw, so a stamp still equal
  // to this value shows that later draws in the window do not move it.
  const int64_t start = NowTicks();
  double nakit = mm().nakit;
  for (int i = 0; i < 6; ++i) {
    TapAndWatch(kHizliCekim);
    clock->Advance(60);
  }
  EXPECT_EQ(store().sonHizliCekimYenilenmeZamani().ticks, start) << "the first draw stamps it";
  EXPECT_EQ(store().kalanHizliCekimHakki, 0);
  EXPECT_EQ(PriceText(kHizliCekim), "İzle (0/6)");
  // Beside the frames' own passive income.
  auto drawn = [&] { return mm().nakit - nakit - sm().data.pasifUretimdenGelenNakit; };
  EXPECT_NEAR(drawn(), 6 * 180000.0, 1e-6);
  EXPECT_NEAR(sm().data.toplamKazanilanServet - sm().data.pasifUretimdenGelenNakit, 6 * 180000.0,
              1e-6);
  EXPECT_EQ(sm().data.izlenenToplamReklam, 6);
  EXPECT_EQ(Status(), "30 Dakikalık Gelir Alındı!");

  // One and a half hours after the fixture's start time, converted from seconds to ticks. Of the
  // four-hour window 2 hours 30 minutes remain, as the message says.
  clock->Set(EconomyFixture::kNow + static_cast<int64_t>(1.5 * kSaat) * engine::kTicksPerSecond);
  Tap(kHizliCekim);
  EXPECT_EQ(Status(), "Limit Dolu! 2s 30dk sonra.");
  EXPECT_EQ(store().kalanHizliCekimHakki, 0);
  EXPECT_NEAR(drawn(), 6 * 180000.0, 1e-6);
}

TEST_F(Store, TheLimitMessageCountsWholeHoursAndNeverGoesNegative) {
  struct Case {
    int windowHours;
    double sinceStart;
    const char* expected;
  };
  // The second case has 30 hours minus one minute left and shows 29 hours, not a day and 5 hours.
  // In the third the window ended an hour ago and the rest is held at 0.
  const Case cases[] = {
      {4, 0, "Limit Dolu! 4s 0dk sonra."},
      {30, 60, "Limit Dolu! 29s 59dk sonra."},
      {4, 5 * kSaat, "Limit Dolu! 0s 0dk sonra."},
  };
  for (const Case& c : cases) {
    prefs().DeleteAll();
    prefs().SetInt("KalanHizliCekim", 0);
    // Loaded inside the window: a window that ended before a frame renews the rights there. One
    // that ends between the last frame and the tap still finds none.
    double atLoad = std::min(c.sinceStart, c.windowHours * kSaat - 60);
    prefs().SetString("SonHizliCekimYenilenme", LocalText(-atLoad));
    storeSceneData = [&](StoreManager& m) { m.yenilenmeSuresiSaat = c.windowHours; };
    LoadGame();
    clock->Advance(c.sinceStart - atLoad);
    Tap(kHizliCekim);
    EXPECT_EQ(Status(), c.expected);
  }
}

TEST_F(Store, AQuickDrawMayDropAGoldCoin) {
  LoadGame();
  SetNetwork(true);
  // Used from the front, one for each quick draw, and chosen at the edge: 5 is a miss, while 4 and
  // 0 drop one coin each.
  storeRandom->intDraws = {5, 4, 0};
  TapAndWatch(kHizliCekim);
  EXPECT_EQ(store().goldCoin, 0) << "5 misses";
  TapAndWatch(kHizliCekim);
  TapAndWatch(kHizliCekim);
  EXPECT_EQ(store().goldCoin, 2);
  EXPECT_EQ(sm().data.reklamdanDusenGC, 2);
  EXPECT_EQ(sm().data.kazanilanToplamGC, 2);
  EXPECT_EQ(mm().nakit, 0) << "no passive income: nothing paid, still counted";
  EXPECT_EQ(store().kalanHizliCekimHakki, 3);
}

TEST_F(Store, TheAdPathWithoutAnAdManagerOrNetworkOrWithVip) {
  // Must be set before LoadGame, which builds the scene with or without the ad manager.
  withAdManager = false;
  LoadGame();
  // No network, no VIP: refused with its message.
  SetNetwork(false);
  Tap(kPR);
  EXPECT_EQ(Status(), "İnternet bağlantısı yok! Ödül için bağlantı gereklidir.");
  EXPECT_FALSE(store().carpanAktifMi());
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 0);

  // With network and no ad manager in the scene: a warning and the grant at once.
  SetNetwork(true);
  {
    engine::LogCapture log;
    Tap(kPR);
    EXPECT_TRUE(log.Contains("AdMobManager sahnede yok! Ödül test amaçlı direkt veriliyor."));
  }
  EXPECT_TRUE(store().carpanAktifMi());
  // The direct grant counts as a watched ad, unlike the VIP grants below, which leave this at 1.
  EXPECT_EQ(sm().data.izlenenToplamReklam, 1);

  // VIP: granted with no network and no ad counted; the limit still holds.
  store().vipSatinAlindi = true;
  SetNetwork(false);
  // One right is left, so the first VIP draw succeeds and the second one at the end meets the
  // limit.
  store().kalanHizliCekimHakki = 1;
  Tap(kHizliCekim);
  EXPECT_EQ(store().kalanHizliCekimHakki, 0);
  EXPECT_EQ(PriceText(kHizliCekim), "VIP (0/6)");
  Tap(kPR);
  EXPECT_EQ(sm().data.izlenenToplamReklam, 1);
  // The direct campaign, the VIP draw and the VIP campaign. The tap refused for lack of network is
  // not among them.
  EXPECT_EQ(sm().data.satinAlinanMagazaUrunu, 3);
  Tap(kHizliCekim);
  // A position of 0 means the text begins with this; the remaining time after it is left open.
  EXPECT_EQ(Status().rfind("Limit Dolu!", 0), 0u) << Status();
}

TEST_F(Store, CampaignsAddUp) {
  LoadGame();
  SetNetwork(true);
  // VIP rows grant within the tap, so the campaigns need no ad and no frame between them.
  store().vipSatinAlindi = true;
  Tap(kPR);
  Tap(kPR);
  // The second grant extends the first: 4 + 4 hours. Seven hours later 1 hour is left, and the
  // next grant makes it 5.
  EXPECT_DOUBLE_EQ(SecondsUntil(store().carpanBitisZamani()), 8 * kSaat);
  clock->Advance(7 * kSaat);
  Tap(kPR);
  EXPECT_DOUBLE_EQ(SecondsUntil(store().carpanBitisZamani()), 5 * kSaat)
      << "one hour before the end: the old end plus four hours";
  clock->Advance(10 * kSaat);
  Tap(kPR);
  EXPECT_DOUBLE_EQ(SecondsUntil(store().carpanBitisZamani()), 4 * kSaat)
      << "after the end: four hours from now";
  EXPECT_TRUE(store().carpanAktifMi());
}

TEST_F(Store, TheTimeMachinePaysADayOfIncome) {
  LoadGame();
  Income100();
  store().goldCoin = 150;
  double run = mm().toplamKazanilanNakit;
  Tap(kZamanMakinesi);
  EXPECT_EQ(store().goldCoin, 50);
  // Compared without a subtraction for passive income, because no frame runs between setting the
  // income and this line.
  EXPECT_DOUBLE_EQ(mm().nakit, 8640000.0);
  EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit - run, 8640000.0);
  EXPECT_EQ(sm().data.zamanMakinesiKullanimi, 1);
  EXPECT_DOUBLE_EQ(sm().data.toplamKazanilanServet, 8640000.0);
}

TEST_F(Store, ASceneCatalogueReplacesTheBuiltInOne) {
  storeSceneData = [](StoreManager& m) {
    // One item with price 0 takes the place of the eleven built-in ones. It can be tapped twice on
    // an empty wallet, and the spent coins stay at 0.
    m.magazaUrunleri = {{"Bedava Makine", "", "BEDAVA", MagazaUrunTipi::ZamanMakinesi, 0}};
  };
  LoadGame();
  Income100();
  ASSERT_EQ(store().uretilenUIBilesenleri().size(), 1u);
  Tap(0);
  Tap(0);
  EXPECT_DOUBLE_EQ(mm().nakit, 2 * 8640000.0);
  EXPECT_EQ(sm().data.zamanMakinesiKullanimi, 2);
  EXPECT_EQ(sm().data.harcananToplamGC, 0);
}

// A grant reaches the disk whole: the store's keys, the cash they paid and the counters.
TEST_F(Store, AGrantIsStoredWithTheCashAndTheCounters) {
  std::string dir = (std::filesystem::temp_directory_path() / "zentara-store-XXXXXX").string();
  // Replaces the X characters in dir itself with a unique ending, so the path below must be built
  // after this call.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  std::string path = dir + "/prefs.db";
  // Swapped in before LoadGame, so that the managers load from and save to this file.
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>(path));
  LoadGame();
  Income100();
  store().goldCoin = 100;
  Tap(kZamanMakinesi);

  // A second store opened on the same file sees what was written out, not what the game holds in
  // memory. No frame, background or quit comes between the tap and this line, so the tap alone has
  // to write everything.
  engine::PreferenceStore disk(path);
  // The default of -1 tells a missing key apart from a stored balance of 0, which is 100 minus the
  // price of 100.
  EXPECT_EQ(disk.GetInt("GoldCoin", -1), 0);
  EXPECT_EQ(disk.GetString("Nakit"), "8640000");
  std::string kayit = disk.GetString(game::StatisticsManager::kKey);
  // The counters are kept as one JSON text. The searches expect no space after the colon, so a
  // change in its spacing would fail them as well.
  EXPECT_NE(kayit.find("\"zamanMakinesiKullanimi\":1"), std::string::npos) << kayit;
  EXPECT_NE(kayit.find("\"harcananToplamGC\":100"), std::string::npos) << kayit;
  EXPECT_NE(kayit.find("\"satinAlinanMagazaUrunu\":1"), std::string::npos) << kayit;
  std::filesystem::remove_all(dir);
}

}  // namespace
