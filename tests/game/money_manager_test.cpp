/*
 * Exercises the game's economy: taps, multipliers, XP levels, bulk prices, upgrades, passive
 * income, and the timers for the bonus, the crypto price and the autosave. Each test loads the
 * game first, then writes manager fields directly and either calls a method or steps the engine's
 * clock. Results are read back from the money, statistics and investment managers and from the
 * stored preferences, because one action often has to reach several of them. Random draws are
 * queued before the call or frame that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "economy_fixture.h"
#include "engine/Time.h"

namespace {

using Money = EconomyFixture;

TEST_F(Money, FreshGameTapsAddTenDollarsAndRecordTheTap) {
  LoadGame();
  EXPECT_EQ(engine.device().targetFrameRate, 60);
  EXPECT_EQ(engine.device().vSyncCount, 1);
  EXPECT_DOUBLE_EQ(mm().ToplamNetCarpan(), 1.0);
  mm().ElleParaKazan();
  mm().ElleParaKazan();
  EXPECT_DOUBLE_EQ(mm().nakit, 20);
  EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit, 20);
  EXPECT_DOUBLE_EQ(mm().mevcutXP, 20);
  EXPECT_EQ(mm().toplamTiklamaSayisi, 2);
  auto& d = sm().data;
  EXPECT_DOUBLE_EQ(d.toplamKazanilanServet, 20);
  EXPECT_DOUBLE_EQ(d.tiklamadanGelenNakit, 20);
  EXPECT_EQ(d.toplamTiklamaSayisi, 2);
  EXPECT_EQ(d.buTurTiklamaSayisi, 2);
  EXPECT_DOUBLE_EQ(d.enBuyukTekTikKazanci, 10);
}

TEST_F(Money, TotalMultiplierMultipliesEveryFactor) {
  LoadGame();
  struct Case {
    double skill;
    double prestige;
    int units;        // investment units, spread over two investments
    int skillLevels;  // prestige-skill levels
    double expected;
  };
  // Each factor has its own rate: 3 prestige points give 1 + 3 * 0.1 = 1.3, 250 units give 1 + 250
  // * 0.001 = 1.25, and one skill level gives 1.2. The last row multiplies them all with the skill
  // factor 2, for 3.9.
  const Case cases[] = {
      {1, 0, 0, 0, 1.0}, {1, 3, 0, 0, 1.3}, {1, 0, 250, 0, 1.25},
      {1, 0, 0, 1, 1.2}, {2, 0, 0, 0, 2.0}, {2, 3, 250, 1, 2 * 1.25 * 1.2 * 1.3},
  };
  for (const auto& c : cases) {
    mm().geciciYetenekCarpani = c.skill;
    mm().toplamPrestijPuani = c.prestige;
    // Splitting the units over two investments shows that the bonus counts their sum, not one
    // entry.
    ym().yatirimlar[0].seviye = c.units / 2;
    ym().yatirimlar[5].seviye = c.units - c.units / 2;
    ym().yetenekMarketi[9].seviye = c.skillLevels;
    EXPECT_NEAR(mm().ToplamNetCarpan(), c.expected, 1e-12);
    // The tap power follows the multiplier and the tap level.
    mm().tiklamaSeviyesi = 3;
    // Level 1 has no bonus, so level 3 means two steps of 1.15: 10 * 1.3225 = 13.225 at a
    // multiplier of 1.
    EXPECT_NEAR(mm().MevcutTiklamaGucu(), 10 * 1.15 * 1.15 * c.expected, 1e-9);
    mm().tiklamaSeviyesi = 1;
  }
}

TEST_F(Money, MissingInvestmentManagerLeavesItsFactorsAtOne) {
  // Set before LoadGame, so that the manager is already gone when the game runs.
  extraSceneData = [](engine::Scene& s) {
    engine::Scene::DestroyNow(*s.Find("Managers/YatirimManager"));
  };
  LoadGame();
  EXPECT_FALSE(game::YatirimManager::instance);
  mm().toplamPrestijPuani = 3;
  EXPECT_NEAR(mm().ToplamNetCarpan(), 1.3, 1e-12);
  mm().toplamPasifGelirGuncelle();
  EXPECT_EQ(mm().toplamPasifGelir, 0);
}

TEST_F(Money, MegaTapAtADrawOfHalfOrLess) {
  LoadGame();
  struct Case {
    float draw;
    double gain;
  };
  const Case cases[] = {{0.5f, 1000}, {0.0f, 1000}, {0.50001f, 10}, {100.f, 10}, {50.f, 10}};
  for (const auto& c : cases) {
    double before = mm().nakit;
    random->draws = {c.draw};
    mm().ElleParaKazan();
    EXPECT_DOUBLE_EQ(mm().nakit - before, c.gain) << c.draw;
    // The bool becomes a factor of 0 or 1. As the first row is a mega tap, it is 1 on each pass
    // here: the record has to stay at 1000 through the later 10-dollar taps.
    EXPECT_DOUBLE_EQ(sm().data.enBuyukTekTikKazanci, 1000.0 * (c.gain == 1000 || before > 0));
  }
}

// Each target is 2.5 times the last. From level 1 the climb costs 1000 + 2500 + 6250 = 9750, so
// 10000 XP ends at level 4 with 250 left and a target of 6250 * 2.5 = 15625.
TEST_F(Money, LargeXPGainClimbsSeveralLevels) {
  LoadGame();
  mm().XPEkle(10000);
  EXPECT_EQ(mm().sirketLeveli, 4);
  EXPECT_DOUBLE_EQ(mm().mevcutXP, 250);
  EXPECT_DOUBLE_EQ(mm().hedefXP, 15625);
  // Exactly the target leaves the level with nothing over.
  mm().XPEkle(15625 - 250);
  EXPECT_EQ(mm().sirketLeveli, 5);
  EXPECT_DOUBLE_EQ(mm().mevcutXP, 0);
  EXPECT_DOUBLE_EQ(mm().hedefXP, 39062.5);
}

TEST_F(Money, GetMiktarAndTotalPriceInEveryMode) {
  LoadGame();
  struct Case {
    const char* mode;
    double balance;
    double price;
    float rate;
    int count;
    double total;
  };
  // The total is a geometric sum, price * (rate^n - 1) / (rate - 1). Only "MAX" looks at the
  // balance: "10" gives 10 even with no cash, so buyers must compare the total with the cash
  // themselves. With 7 in cash, price 1 and rate 2, three units cost 1 + 2 + 4 = 7, which fits
  // exactly. An unknown mode counts as "1".
  const Case cases[] = {
      {"1", 0, 50, 1.45f, 1, 50},
      {"1", 1e9, 50, 1.45f, 1, 50},
      {"10", 0, 15, 1.12f, 10, 263.2310321120025},
      {"100", 0, 1, 2.f, 100, 1.2676506002282294e30},
      {"MAX", 1000, 50, 1.45f, 6, 921.5683717320766},
      {"MAX", 1000, 15, 1.12f, 19, 951.5952605779703},
      {"MAX", 49.99, 50, 1.45f, 0, 50},
      {"MAX", 50, 50, 1.45f, 1, 50},
      {"MAX", 7, 1, 2.f, 3, 7},
      {"bogus", 1e9, 50, 1.45f, 1, 50},
  };
  for (const auto& c : cases) {
    mm().mevcutMod = c.mode;
    int n = mm().GetMiktar(c.balance, c.price, c.rate);
    EXPECT_EQ(n, c.count) << c.mode << " " << c.balance;
    // The tolerance scales with the total, as the totals run from 7 to about 1e30.
    EXPECT_NEAR(mm().ToplamMaliyetHesapla(c.price, c.rate, n), c.total, c.total * 1e-12)
        << c.mode << " " << c.balance;
  }
  // n of 0 or 1 gives the unit price.
  EXPECT_EQ(mm().ToplamMaliyetHesapla(50, 1.45f, 0), 50);
  EXPECT_EQ(mm().ToplamMaliyetHesapla(50, 1.45f, 1), 50);
  // A balance that is not finite still gives a count that no finite price meets.
  mm().mevcutMod = "MAX";
  int all = mm().GetMiktar(std::numeric_limits<double>::infinity(), 50, 1.45f);
  EXPECT_GT(all, 0);
  EXPECT_EQ(mm().GetMiktar(std::nan(""), 50, 1.45f), 0);
}

TEST_F(Money, ModeCyclesThroughTheFourModes) {
  LoadGame();
  // The mode before the first press is recorded too, so four presses give five entries and the
  // last shows the wrap to "1".
  std::vector<std::string> seen{mm().mevcutMod};
  for (int i = 0; i < 4; ++i) {
    mm().CokluAlimModunuCevir();
    seen.push_back(mm().mevcutMod);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "10", "100", "MAX", "1"}));
}

TEST_F(Money, TapUpgradeInMaxModeBuysWhatTheCashPays) {
  LoadGame();
  mm().nakit = 1000;
  mm().mevcutMod = "MAX";
  mm().TiklamaSeviyesiniYukselt();
  EXPECT_EQ(mm().tiklamaSeviyesi, 7);
  EXPECT_NEAR(mm().nakit, 1000 - 921.5683717320766, 1e-9);
  // The rate is 1.45f widened to double. A plain 1.45 here would be off by about 1e-4 and miss the
  // tolerance.
  EXPECT_NEAR(mm().tiklamaGelistirmeMaliyeti, 50 * std::pow(1.4500000476837158, 6), 1e-9);
  EXPECT_NEAR(mm().tiklamaGelistirmeMaliyeti, 464.706, 1e-3);
  EXPECT_NEAR(sm().data.yukseltmelereHarcananPara, 921.5683717320766, 1e-9);
  // The purchase saved the economy.
  EXPECT_EQ(prefs().GetInt("TikLvl", 0), 7);
}

TEST_F(Money, TapUpgradeRefusedChangesNothing) {
  LoadGame();
  struct Case {
    const char* mode;
    double cash;
  };
  // Less than one level in "MAX"; nine levels' worth in "10".
  double nine = 50 * (std::pow(1.4500000476837158, 9) - 1) / 0.4500000476837158;
  const Case cases[] = {{"MAX", 40}, {"1", 49}, {"10", nine}};
  for (const auto& c : cases) {
    mm().mevcutMod = c.mode;
    mm().nakit = c.cash;
    mm().TiklamaSeviyesiniYukselt();
    EXPECT_EQ(mm().tiklamaSeviyesi, 1) << c.mode;
    EXPECT_DOUBLE_EQ(mm().nakit, c.cash) << c.mode;
    EXPECT_DOUBLE_EQ(mm().tiklamaGelistirmeMaliyeti, 50) << c.mode;
  }
  // A refused purchase does not save either.
  EXPECT_FALSE(prefs().HasKey("Nakit"));
  EXPECT_EQ(sm().data.yukseltmelereHarcananPara, 0);
}

TEST_F(Money, InfiniteCashInMaxModeBuysNothing) {
  LoadGame();
  mm().mevcutMod = "MAX";
  mm().nakit = std::numeric_limits<double>::infinity();
  mm().harcanabilirPrestijParasi = std::numeric_limits<double>::infinity();
  mm().TiklamaSeviyesiniYukselt();
  ym().SatinalYatirim(0);
  ym().SatinalMarket(0);
  EXPECT_EQ(mm().tiklamaSeviyesi, 1);
  EXPECT_EQ(ym().yatirimlar[0].seviye, 0);
  EXPECT_EQ(ym().yetenekMarketi[0].seviye, 0);
  // Still infinite also means that no price was subtracted as infinity minus infinity, which would
  // leave NaN.
  EXPECT_TRUE(std::isinf(mm().nakit));
  EXPECT_TRUE(std::isinf(mm().harcanabilirPrestijParasi));
}

TEST_F(Money, TapWindowClosesEverySecondAndCarriesTheRest) {
  LoadGame(0.0f);
  mm().ElleParaKazan();
  engine.Step(0.4f);
  engine.Step(0.4f);
  EXPECT_EQ(mm().anlikTiklamaGeliri, 0);
  engine.Step(0.4f);  // 1.2 s: closes, keeps 0.2 s
  EXPECT_DOUBLE_EQ(mm().anlikTiklamaGeliri, 10);
  mm().ElleParaKazan();
  mm().ElleParaKazan();
  engine.Step(0.4f);  // 0.6 s
  EXPECT_DOUBLE_EQ(mm().anlikTiklamaGeliri, 10);
  engine.Step(0.4f);  // 1.0 s: closes with the two taps
  EXPECT_DOUBLE_EQ(mm().anlikTiklamaGeliri, 20);

  // One long frame closes one window; the next frame closes another with its own taps only.
  mm().ElleParaKazan();
  engine.Step(2.5f);
  EXPECT_DOUBLE_EQ(mm().anlikTiklamaGeliri, 10);
  // The long frame left about 1.5 s over, so even this short frame closes a window, with no taps
  // in it.
  engine.Step(0.01f);
  EXPECT_DOUBLE_EQ(mm().anlikTiklamaGeliri, 0);
}

TEST_F(Money, PassiveIncomeAccruesEveryFrame) {
  LoadGame();
  ym().yatirimlar[1].seviye = 3;  // 24 $/s
  // The raw income is a stored sum, so it has to be recomputed after a level changes. The
  // multiplier is applied when a frame pays out, which is why the prestige points set next still
  // count: 24 * 2 * 1.003 * 0.5 = 24.072.
  mm().toplamPasifGelirGuncelle();
  mm().toplamPrestijPuani = 10;  // multiplier 2 (times the synergy of 3 units)
  double m = mm().ToplamNetCarpan();
  engine.Step(0.5f);
  double i = 24 * m * 0.5;
  EXPECT_NEAR(mm().nakit, i, 1e-9);
  EXPECT_NEAR(mm().toplamKazanilanNakit, i, 1e-9);
  EXPECT_NEAR(mm().mevcutXP, i, 1e-9);
  EXPECT_NEAR(sm().data.pasifUretimdenGelenNakit, i, 1e-9);
  EXPECT_NEAR(sm().data.toplamKazanilanServet, i, 1e-9);
  EXPECT_NEAR(sm().data.zirveSaniyelikGelir, 24 * m, 1e-9);
  EXPECT_NEAR(sm().data.anlikEnYuksekKasa, i, 1e-9);
  EXPECT_NEAR(mm().enYuksekNakit, i, 1e-9);
  // Spending lowers the cash but not the peaks.
  mm().nakit = 0;
  // This frame earns about 4.8, well below the earlier peak of 24.072.
  engine.Step(0.1f);
  EXPECT_NEAR(mm().enYuksekNakit, i, 1e-9);
}

TEST_F(Money, NoPassiveIncomeStillAdvancesPlayTimeAndPeaks) {
  LoadGame(0.0f);
  engine.Step(0.25f);
  EXPECT_EQ(mm().nakit, 0);
  EXPECT_EQ(sm().data.pasifUretimdenGelenNakit, 0);
  EXPECT_DOUBLE_EQ(mm().toplamOyunSuresi, 0.25);
  EXPECT_DOUBLE_EQ(sm().data.aktifCEOMesaisiSaniye, 0.25);
}

// A float sum of frame times would stop growing after about six days.
TEST_F(Money, PlayTimeKeepsGrowingAfterWeeksOfPlay) {
  LoadGame();
  // Three weeks are 1,814,400 s, where neighbouring floats lie 0.125 s apart. Adding a frame of
  // 1/60 s would round back to the same value, while a double keeps it.
  const double weeks = 3 * 7 * 86400.0;
  mm().toplamOyunSuresi = weeks;
  sm().data.aktifCEOMesaisiSaniye = weeks;
  Frames(60);
  EXPECT_NEAR(mm().toplamOyunSuresi - weeks, 1.0, 1e-6);
  EXPECT_NEAR(sm().data.aktifCEOMesaisiSaniye - weeks, 1.0, 1e-6);
}

TEST_F(Money, LuckyBonusOnItsTimerPaysOnlyAboveEightyFive) {
  LoadGame(0.0f);
  ym().yatirimlar[0].seviye = 2;  // 2 $/s raw
  mm().toplamPasifGelirGuncelle();
  // The bonus is taken from the raw income, so a multiplier of zero silences the per-frame pay
  // without touching it.
  mm().geciciYetenekCarpani = 0;  // no per-frame income, to watch the bonus alone
  random->draws = {85.f};         // first draw at 20 s: no bonus
  RunUntil(19.75);
  EXPECT_EQ(mm().nakit, 0);
  RunUntil(20);
  EXPECT_EQ(mm().nakit, 0);
  // The draw was used up, so the cash stayed at 0 because 85 is not above the limit, not because
  // the timer failed to fire.
  EXPECT_TRUE(random->draws.empty());
  random->draws = {85.01f};  // second at 65 s: 100 x the raw passive income
  RunUntil(64.75);
  EXPECT_EQ(mm().nakit, 0);
  RunUntil(65);
  EXPECT_DOUBLE_EQ(mm().nakit, 200);
  EXPECT_DOUBLE_EQ(mm().mevcutXP, 200);
  EXPECT_DOUBLE_EQ(sm().data.toplamKazanilanServet, 200);
  EXPECT_EQ(mm().toplamKazanilanNakit, 0);  // not run earnings
}

TEST_F(Money, CryptoPriceTicksEveryTwoSecondsAndStaysFinite) {
  LoadGame(0.0f);
  random->cryptoFactor = 1.15f;
  RunUntil(1.75);
  EXPECT_EQ(mm().kriptoFiyati, 100);
  RunUntil(2);
  EXPECT_DOUBLE_EQ(mm().kriptoFiyati, 100 * static_cast<double>(1.15f));
  RunUntil(6);
  EXPECT_EQ(random->cryptoDraws, 3);
  // Far more ticks than a double can take at the highest factor.
  for (int i = 0; i < 20000; ++i) mm().KriptoFiyatiniGuncelle();
  EXPECT_TRUE(std::isfinite(mm().kriptoFiyati));
  EXPECT_EQ(mm().kriptoFiyati, std::numeric_limits<double>::max());
  // It can come down again from there.
  random->cryptoFactor = 0.88f;
  // Had the price become infinite, multiplying by 0.88 would leave it infinite for good.
  mm().KriptoFiyatiniGuncelle();
  EXPECT_LT(mm().kriptoFiyati, std::numeric_limits<double>::max());
}

TEST_F(Money, AutosaveFirstAfterThirtySecondsThenEveryThirty) {
  LoadGame(0.0f);
  RunUntil(29.75);
  EXPECT_FALSE(prefs().HasKey("Nakit"));
  RunUntil(30);
  ASSERT_TRUE(prefs().HasKey("Nakit"));
  // Removing the key makes the next save visible: it can only be back if the economy was stored
  // again.
  prefs().DeleteKey("Nakit");
  RunUntil(59.75);
  EXPECT_FALSE(prefs().HasKey("Nakit"));
  RunUntil(60);
  EXPECT_TRUE(prefs().HasKey("Nakit"));
}

}  // namespace
