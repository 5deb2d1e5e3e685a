#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "economy_fixture.h"
#include "engine/DateTime.h"
#include "engine/Log.h"

namespace {

using Storage = EconomyFixture;

// Everything SaveData writes, with the text forms of the two cultures.
TEST_F(Storage, SaveWritesEveryKeyInItsForm) {
  struct Case {
    const char* culture;
    const char* cash;
    const char* bigCash;
    const char* runEarningsDown;
    const char* runEarningsUp;
  };
  const Case cases[] = {
      {"tr-TR", "12,5", "1,15292150460685E+18", "2", "4"},
      {"en-US", "12.5", "1.15292150460685E+18", "2", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.culture);
    engine.SetCulture(engine::Culture::FromName(c.culture));
    prefs().DeleteAll();
    LoadGame();
    mm().nakit = 12.5;
    mm().toplamKazanilanNakit = 2.5;  // halves go to the even neighbour
    mm().tiklamaSeviyesi = 4;
    mm().mevcutSeviye = 2;
    mm().sirketLeveli = 3;
    mm().toplamTiklamaSayisi = 77;
    mm().toplamOyunSuresi = 90.5;
    mm().mevcutXP = 0.25;
    ym().yatirimlar[3].seviye = 5;
    ym().yetenekMarketi[9].seviye = 2;
    mm().SaveData();
    EXPECT_EQ(prefs().GetString("Nakit"), c.cash);
    EXPECT_EQ(prefs().GetString("TotalNakit"), c.runEarningsDown);
    EXPECT_EQ(prefs().GetString("TikCost"), "50");
    EXPECT_EQ(prefs().GetString("P_Para"), "0");
    EXPECT_EQ(prefs().GetString("P_Puan"), "0");
    EXPECT_EQ(prefs().GetString("HalkaArzHedefi"), "1000000");
    EXPECT_EQ(prefs().GetString("MevcutXP"),
              std::string("0") + (c.culture[0] == 't' ? "," : ".") + "25");
    EXPECT_EQ(prefs().GetString("HedefXP"), "1000");
    EXPECT_EQ(prefs().GetInt("Lvl"), 2);
    EXPECT_EQ(prefs().GetInt("TikLvl"), 4);
    EXPECT_EQ(prefs().GetInt("TotalTik"), 77);
    EXPECT_EQ(prefs().GetInt("SirketLeveli"), 3);
    EXPECT_EQ(prefs().GetFloat("TotalSure"), 90.5f);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(prefs().GetInt("YatL_" + std::to_string(i), -1), i == 3 ? 5 : 0);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(prefs().GetInt("MktL_" + std::to_string(i), -1), i == 9 ? 2 : 0);
    EXPECT_EQ(prefs().GetString("SonCikis"), std::to_string(engine::DateTime::Now().ToBinary()));
    EXPECT_EQ(prefs().GetString("SonCikis")[0], '-');  // the local flag
    mm().toplamKazanilanNakit = 3.5;
    mm().nakit = std::ldexp(1.0, 60);
    mm().SaveData();
    EXPECT_EQ(prefs().GetString("TotalNakit"), c.runEarningsUp);
    EXPECT_EQ(prefs().GetString("Nakit"), c.bigCash);
  }
}

TEST_F(Storage, RoundTripInBothCultures) {
  for (const char* culture : {"tr-TR", "en-US"}) {
    SCOPED_TRACE(culture);
    engine.SetCulture(engine::Culture::FromName(culture));
    prefs().DeleteAll();
    LoadGame();
    mm().nakit = 1234567.891;
    mm().tiklamaGelistirmeMaliyeti = 50 * std::pow(1.4500000476837158, 6);
    mm().harcanabilirPrestijParasi = 3;
    mm().toplamPrestijPuani = 2;
    mm().toplamKazanilanNakit = 1e20;
    mm().siradakiHalkaArzHedefi = 5e8;
    mm().mevcutXP = 1.5e-5;
    mm().hedefXP = 6250;
    mm().tiklamaSeviyesi = 7;
    mm().sirketLeveli = 3;
    ym().yatirimlar[0].seviye = 19;
    ym().yatirimlar[7].seviye = 1;
    ym().yetenekMarketi[0].seviye = 3;
    mm().SaveData();

    LoadGame(0.0f);  // a new scene: new managers read the store; no income in a frame of 0 s
    EXPECT_DOUBLE_EQ(mm().nakit, 1234567.891);
    EXPECT_NEAR(mm().tiklamaGelistirmeMaliyeti, 464.705811223239, 1e-9);
    EXPECT_EQ(mm().harcanabilirPrestijParasi, 3);
    EXPECT_EQ(mm().toplamPrestijPuani, 2);
    EXPECT_EQ(mm().toplamKazanilanNakit, 1e20);
    EXPECT_EQ(mm().siradakiHalkaArzHedefi, 5e8);
    EXPECT_DOUBLE_EQ(mm().mevcutXP, 1.5e-5);
    EXPECT_EQ(mm().hedefXP, 6250);
    EXPECT_EQ(mm().tiklamaSeviyesi, 7);
    EXPECT_EQ(mm().sirketLeveli, 3);
    // Levels come back and the prices follow them.
    EXPECT_EQ(ym().yatirimlar[0].seviye, 19);
    EXPECT_NEAR(ym().yatirimlar[0].maliyet, 15 * std::pow(1.1200000047683716, 19), 1e-9);
    EXPECT_EQ(ym().yatirimlar[7].maliyet, 450000000 * 1.1200000047683716);
    EXPECT_EQ(ym().yetenekMarketi[0].seviye, 3);
    EXPECT_EQ(ym().yetenekMarketi[0].maliyet, 8);
    EXPECT_DOUBLE_EQ(mm().toplamPasifGelir, 19 + 1500000);
    // Not stored: back at their defaults.
    EXPECT_EQ(mm().mevcutMod, "1");
    EXPECT_EQ(mm().kriptoFiyati, 100);
    EXPECT_EQ(mm().temelTiklamaGucu, 10);
  }
}

TEST_F(Storage, BigAmountReadsBackAtFifteenDigits) {
  engine.SetCulture(engine::Culture::FromName("en-US"));
  LoadGame();
  mm().nakit = std::ldexp(1.0, 60);
  mm().SaveData();
  LoadGame();
  EXPECT_EQ(mm().nakit, 1152921504606850000.0);
}

TEST_F(Storage, WithoutASaveNothingIsRead) {
  prefs().SetInt("TikLvl", 9);
  prefs().SetInt("YatL_0", 4);
  prefs().SetString("SonCikis",
                    std::to_string(engine::DateTime::Now().AddSeconds(-3600).ToBinary()));
  LoadGame();
  EXPECT_EQ(mm().tiklamaSeviyesi, 1);
  EXPECT_EQ(ym().yatirimlar[0].seviye, 0);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
}

// A damaged amount text reads as the key's default; the rest of the save still loads.
TEST_F(Storage, DamagedAmountsReadAsTheirDefaults) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"Nakit", "abc"},      {"TikCost", "12x"},          {"P_Para", ""},      {"P_Puan", "1,5,5"},
      {"TotalNakit", "--3"}, {"HalkaArzHedefi", "1e999"}, {"MevcutXP", "NaN"}, {"HedefXP", "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    prefs().DeleteAll();
    prefs().SetString("Nakit", "250");
    prefs().SetInt("TikLvl", 3);
    prefs().SetString("HedefXP", "2500");
    prefs().SetString(c.key, c.text);
    engine::LogCapture log;
    LoadGame();
    EXPECT_TRUE(log.Contains(c.key));
    EXPECT_EQ(mm().nakit, std::string(c.key) == "Nakit" ? 0 : 250);
    EXPECT_EQ(mm().tiklamaSeviyesi, 3);
    EXPECT_EQ(mm().tiklamaGelistirmeMaliyeti, 50);
    EXPECT_EQ(mm().harcanabilirPrestijParasi, 0);
    EXPECT_EQ(mm().toplamPrestijPuani, 0);
    EXPECT_EQ(mm().toplamKazanilanNakit, 0);
    EXPECT_EQ(mm().siradakiHalkaArzHedefi, 1000000);
    EXPECT_EQ(mm().mevcutXP, 0);
    EXPECT_EQ(mm().hedefXP, std::string(c.key) == "HedefXP" ? 1000 : 2500);
    // The game goes on.
    mm().ElleParaKazan();
    Frames(2);
    EXPECT_TRUE(std::isfinite(mm().nakit));
  }
}

TEST_F(Storage, AmountOfAnotherTypeReadsAsDefault) {
  prefs().SetString("Nakit", "5");
  prefs().SetInt("TikCost", 999);  // an integer where text belongs
  LoadGame();
  EXPECT_EQ(mm().tiklamaGelistirmeMaliyeti, 50);
  EXPECT_EQ(mm().nakit, 5);
}

// Levels out of all reason (a damaged store) still give sound numbers.
TEST_F(Storage, ExtremeStoredLevelsKeepTheNumbersSound) {
  prefs().SetString("Nakit", "0");
  prefs().SetInt("YatL_0", std::numeric_limits<int>::max());
  prefs().SetInt("YatL_1", std::numeric_limits<int>::max());
  prefs().SetInt("TikLvl", std::numeric_limits<int>::min());
  prefs().SetInt("SirketLeveli", std::numeric_limits<int>::max());
  LoadGame();
  EXPECT_DOUBLE_EQ(ym().ToplamSinerjiCarpani(), 2.0 * std::numeric_limits<int>::max() * 0.001);
  EXPECT_GT(mm().ToplamNetCarpan(), 1);
  mm().ElleParaKazan();
  Frames(3);
  EXPECT_TRUE(std::isfinite(mm().nakit));
  EXPECT_GT(mm().nakit, 0);
  EXPECT_EQ(mm().sirketLeveli, std::numeric_limits<int>::max());
}

struct Offering : EconomyFixture {
  // A run with everything the offering resets or keeps.
  void PrepareRun(double runEarnings) {
    LoadGame();
    mm().nakit = 5e6;
    mm().mevcutMod = "10";
    ym().SatinalYatirim(0);
    ym().SatinalYatirim(4);
    mm().harcanabilirPrestijParasi = 3;
    mm().mevcutMod = "1";
    ym().SatinalMarket(0);
    ym().SatinalMarket(1);
    mm().TiklamaSeviyesiniYukselt();
    mm().ElleParaKazan();
    mm().XPEkle(5000);
    mm().toplamKazanilanNakit = runEarnings;
  }
};

TEST_F(Offering, AtTheTargetRestartsTheRunAndReloadsTheScene) {
  PrepareRun(1000000);
  int loads = engine.scenes().loadCount();
  auto* oldManager = &mm();
  int64_t taps = sm().data.toplamTiklamaSayisi;
  int tapCount = mm().toplamTiklamaSayisi;
  double playTime = mm().toplamOyunSuresi;
  mm().PrestijYap();
  // Stored before the reload.
  EXPECT_EQ(prefs().GetString("HalkaArzHedefi"), "500000000");
  engine.Step(1.0f / 60);  // the reload happens at the end of this frame
  EXPECT_EQ(engine.scenes().loadCount(), loads + 1);
  engine.Step(1.0f / 60);  // first frame of the new scene
  ASSERT_NE(&mm(), oldManager);
  EXPECT_EQ(mm().siradakiHalkaArzHedefi, 500000000);
  EXPECT_EQ(mm().toplamPrestijPuani, 1);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 3 - 1 - 2 + 1);
  EXPECT_EQ(mm().tiklamaSeviyesi, 1);
  EXPECT_EQ(mm().tiklamaGelistirmeMaliyeti, 50);
  EXPECT_EQ(mm().sirketLeveli, 1);
  EXPECT_EQ(mm().hedefXP, 1000);
  EXPECT_EQ(mm().mevcutXP, 0);
  EXPECT_EQ(mm().mevcutSeviye, 1);
  EXPECT_EQ(mm().toplamTiklamaSayisi, tapCount);
  EXPECT_GE(mm().toplamOyunSuresi, playTime);
  EXPECT_LT(mm().nakit, 1);  // at most a frame of income, and there is none
  EXPECT_LT(mm().toplamKazanilanNakit, 1);
  EXPECT_EQ(mm().toplamPasifGelir, 0);
  for (const auto& inv : ym().yatirimlar) {
    EXPECT_EQ(inv.seviye, 0);
    EXPECT_EQ(inv.maliyet, inv.baslangicMaliyeti);
  }
  EXPECT_EQ(ym().yetenekMarketi[0].seviye, 1);
  EXPECT_EQ(ym().yetenekMarketi[1].seviye, 1);
  EXPECT_EQ(ym().yetenekMarketi[1].maliyet, 4);
  // The multiplier keeps the prestige point and the skills: 1.1 x 1.4.
  EXPECT_NEAR(mm().ToplamNetCarpan(), 1.1 * 1.4, 1e-12);
  EXPECT_EQ(sm().data.halkaArzSayisi, 1);
  EXPECT_EQ(sm().data.buTurTiklamaSayisi, 0);
  EXPECT_EQ(sm().data.toplamTiklamaSayisi, taps);
  // A save only moments old offers nothing.
  Frames(10);
  EXPECT_EQ(mm().bekleyenOfflineKazanc, 0);
}

TEST_F(Offering, OneCentBelowTheTargetDoesNothing) {
  PrepareRun(1000000 - 0.01);
  int loads = engine.scenes().loadCount();
  double cash = mm().nakit;
  mm().PrestijYap();
  engine.Step(1.0f / 60);
  EXPECT_EQ(engine.scenes().loadCount(), loads);
  EXPECT_EQ(mm().toplamPrestijPuani, 0);
  EXPECT_GE(mm().nakit, cash);
  EXPECT_EQ(ym().yatirimlar[0].seviye, 10);
  EXPECT_EQ(sm().data.halkaArzSayisi, 0);
}

TEST_F(Storage, FullResetLeavesAnEmptyStore) {
  LoadGame();
  mm().nakit = 100;
  ym().SatinalYatirim(0);
  sm().VerileriKaydet();
  prefs().SetString("Baska_Anahtar", "x");
  prefs().SetInt("AktifYetenek_Hiz", 2);
  ASSERT_TRUE(prefs().HasKey("Nakit"));
  mm().TumVerileriSifirla();
  for (const char* key : {"Nakit", "YatL_0", "SonCikis", "ZentaraIstatistikleri_V1",
                          "Baska_Anahtar", "AktifYetenek_Hiz", "TotalSure"})
    EXPECT_FALSE(prefs().HasKey(key)) << key;
  engine.Step(1.0f / 60);  // reload
  engine.Step(1.0f / 60);
  EXPECT_EQ(mm().nakit, 0);
  EXPECT_EQ(ym().yatirimlar[0].seviye, 0);
  EXPECT_EQ(sm().data.sahipOlunanToplamBina, 0);
  EXPECT_FALSE(prefs().HasKey("Nakit"));
  EXPECT_FALSE(prefs().HasKey("ZentaraIstatistikleri_V1"));
}

}  // namespace
