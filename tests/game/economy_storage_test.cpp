#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "economy_fixture.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "game/economy/TutarMetni.h"
#include "game/progress/AchievementManager.h"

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

// Cash and run earnings stored and read back by a new scene, with their stored texts.
TEST_F(Storage, CashAndRunEarningsComeBackInBothCultures) {
  struct Case {
    const char* culture;
    double cash;
    double runEarnings;
    const char* cashText;
    const char* runText;
    double cashBack;
    double runBack;
  };
  const double big = std::ldexp(1.0, 60);
  const Case cases[] = {
      {"tr-TR", 12.5, 2.5, "12,5", "2", 12.5, 2},
      {"en-US", 12.5, 3.5, "12.5", "4", 12.5, 4},
      {"tr-TR", big, 0.5, "1,15292150460685E+18", "0", 1152921504606850000.0, 0},
      {"en-US", big, 1.5, "1.15292150460685E+18", "2", 1152921504606850000.0, 2},
      {"tr-TR", 1234567.891, 1e6 + 0.5, "1234567,891", "1000000", 1234567.891, 1e6},
      // The game never makes cash negative: such a figure is written, but loads as 0.
      {"en-US", -0.25, 2.51, "-0.25", "3", 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " " + c.cashText);
    engine.SetCulture(engine::Culture::FromName(c.culture));
    prefs().DeleteAll();
    LoadGame();
    mm().nakit = c.cash;
    mm().toplamKazanilanNakit = c.runEarnings;
    mm().SaveData();
    // Saving leaves the run earnings as they were; only the stored text is whole.
    EXPECT_EQ(mm().toplamKazanilanNakit, c.runEarnings);
    EXPECT_EQ(prefs().GetString("Nakit"), c.cashText);
    EXPECT_EQ(prefs().GetString("TotalNakit"), c.runText);
    LoadGame(0.0f);
    EXPECT_EQ(mm().nakit, c.cashBack);
    EXPECT_EQ(mm().toplamKazanilanNakit, c.runBack);
  }
}

// A player who switches the device's language keeps every amount: the stored texts carry the
// old culture's decimal separator, which the new culture may use to group digits.
TEST_F(Storage, SaveReadsBackTheSameAfterTheLanguageChanged) {
  const char* cultures[] = {"tr-TR", "en-US", "de-DE", "fr-FR", "ar-EG", "fa-IR", "de-CH"};
  const engine::Culture point = engine::Culture::FromName("en-US");
  // What a 15-digit text keeps of a value.
  auto kept = [&](double v) {
    return *engine::text::ParseDouble(engine::text::General(v, point), point);
  };
  for (const char* writer : cultures) {
    for (const char* reader : cultures) {
      SCOPED_TRACE(std::string(writer) + " -> " + reader);
      engine.SetCulture(engine::Culture::FromName(writer));
      prefs().DeleteAll();
      LoadGame();
      mm().nakit = 1234567.891;
      mm().tiklamaGelistirmeMaliyeti = 50 * std::pow(1.4500000476837158, 6);
      mm().harcanabilirPrestijParasi = 0.25;
      mm().toplamPrestijPuani = 3;
      mm().toplamKazanilanNakit = 1e20;
      mm().mevcutXP = 1.5e-5;
      mm().hedefXP = std::ldexp(1.0, 60);
      mm().SaveData();
      engine.SetCulture(engine::Culture::FromName(reader));
      LoadGame(0.0f);
      EXPECT_EQ(mm().nakit, 1234567.891);
      EXPECT_EQ(mm().tiklamaGelistirmeMaliyeti, kept(50 * std::pow(1.4500000476837158, 6)));
      EXPECT_EQ(mm().harcanabilirPrestijParasi, 0.25);
      EXPECT_EQ(mm().toplamPrestijPuani, 3);
      EXPECT_EQ(mm().toplamKazanilanNakit, 1e20);
      EXPECT_EQ(mm().mevcutXP, 1.5e-5);
      EXPECT_EQ(mm().hedefXP, 1152921504606850000.0);
    }
  }
}

TEST(AmountText, ReadsTheCulturesOwnFormsAndLoneForeignSeparators) {
  struct Case {
    const char* culture;
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"tr-TR", "12,5", 12.5},
      {"tr-TR", "12.5", 12.5},  // written in English
      {"en-US", "12,5", 12.5},  // written in Turkish
      {"en-US", "1,15292150460685E+18", 1.15292150460685e18},
      {"fr-FR", "12.5", 12.5},
      {"de-DE", "-0.25", -0.25},
      // Grouped texts of the culture itself still read as the culture reads them.
      {"tr-TR", "1.000.000", 1e6},
      {"en-US", "1,000,000.5", 1000000.5},
      {"tr-TR", " 7 ", 7},
      {"tr-TR", "12,5.3", std::nullopt},
      {"en-US", "1.2.3", std::nullopt},
      {"tr-TR", "abc", std::nullopt},
      {"en-US", "", std::nullopt},
      // Written under Arabic and Persian: their decimal sign, and digits and minus signs of
      // their scripts, whatever the reading culture.
      {"en-US", "1000\u066B5", 1000.5},
      {"tr-TR", "1000\u066B5", 1000.5},
      {"ar-EG", "1000\u066B5", 1000.5},
      {"fa-IR", "1\u066B5E+20", 1.5e20},
      {"en-US", "\u061C-0\u066B25", -0.25},
      {"tr-TR", "\u200E\u22120\u066B25", -0.25},
      {"de-CH", "\u0661\u0660\u0660\u0660\u066B\u0665", 1000.5},
      {"en-US", "\u06F1\u06F2\u06F3\u066B\u06F4", 123.4},
      {"tr-TR", "\u0967\u0968.\u0969", 12.3},
      {"ar-EG", "12.5", 12.5},
      {"fa-IR", "12,5", 12.5},
      {"ar-EG", "1\u066C000\u066C000\u066B5", 1000000.5},
      {"en-US", "1\u066B2\u066B3", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " \"" + c.text + "\"");
    EXPECT_EQ(game::TutarMetniOku(c.text, engine::Culture::FromName(c.culture)), c.value);
  }
}

TEST(AmountText, NeverWritesANonNumber) {
  const auto en = engine::Culture::FromName("en-US");
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(game::TutarMetniYaz(inf, en), "1.79769313486232E+308");
  EXPECT_EQ(game::TutarMetniYaz(-inf, en), "-1.79769313486232E+308");
  EXPECT_EQ(game::TutarMetniYaz(std::numeric_limits<double>::quiet_NaN(), en), "0");
  EXPECT_EQ(game::TutarMetniOku(game::TutarMetniYaz(inf, en), en),
            std::numeric_limits<double>::max());
}

TEST_F(Storage, BigAmountReadsBackAtFifteenDigits) {
  engine.SetCulture(engine::Culture::FromName("en-US"));
  LoadGame();
  mm().nakit = std::ldexp(1.0, 60);
  mm().SaveData();
  LoadGame();
  EXPECT_EQ(mm().nakit, 1152921504606850000.0);
}

// Sums that ran past the largest double are stored as the largest one and come back so,
// never as a default.
TEST_F(Storage, AmountsPastTheLargestDoubleComeBackAtTheLargest) {
  const double big = std::numeric_limits<double>::max();
  for (const char* culture : {"tr-TR", "en-US"}) {
    SCOPED_TRACE(culture);
    engine.SetCulture(engine::Culture::FromName(culture));
    prefs().DeleteAll();
    LoadGame();
    const double inf = std::numeric_limits<double>::infinity();
    mm().nakit = inf;
    mm().toplamKazanilanNakit = inf;
    mm().siradakiHalkaArzHedefi = inf;
    mm().hedefXP = inf;
    mm().tiklamaGelistirmeMaliyeti = big;
    mm().SaveData();
    for (const char* key : {"Nakit", "TotalNakit", "HalkaArzHedefi", "HedefXP", "TikCost"})
      EXPECT_EQ(prefs().GetString(key).find("Infinity"), std::string::npos) << key;
    engine::LogCapture log;
    LoadGame();
    EXPECT_FALSE(log.Contains("okunamadı"));
    EXPECT_EQ(mm().nakit, big);
    EXPECT_EQ(mm().toplamKazanilanNakit, big);
    EXPECT_EQ(mm().siradakiHalkaArzHedefi, big);
    EXPECT_EQ(mm().hedefXP, big);
    EXPECT_EQ(mm().tiklamaGelistirmeMaliyeti, big);
  }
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

// A cash row of another type still means that a save exists: the rest of it loads, and the
// cash alone falls back to its default with one warning.
TEST_F(Storage, ACashRowOfAnyTypeStillMeansASave) {
  const std::function<void(engine::PreferenceStore&)> rows[] = {
      [](engine::PreferenceStore& p) { p.SetInt("Nakit", 250); },
      [](engine::PreferenceStore& p) { p.SetFloat("Nakit", 250.5f); },
  };
  for (const auto& set : rows) {
    SCOPED_TRACE(&set - rows);
    prefs().DeleteAll();
    set(prefs());
    prefs().SetInt("TikLvl", 7);
    prefs().SetInt("YatL_0", 4);
    prefs().SetString("P_Para", "9");
    engine::LogCapture log;
    LoadGame(0.0f);  // no income yet
    int warnings = 0;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Warning && line.text.find("Nakit") != std::string::npos &&
          line.text.find("P_Para") == std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(mm().nakit, 0);
    EXPECT_EQ(mm().tiklamaSeviyesi, 7);
    EXPECT_EQ(ym().yatirimlar[0].seviye, 4);
    EXPECT_EQ(mm().harcanabilirPrestijParasi, 9);
  }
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

// Values the game never produces load as sound ones, with one warning naming the key, and the
// game earns on.
TEST_F(Storage, ImpossibleStoredValuesLoadAsSoundOnes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* key;
    std::function<void(engine::PreferenceStore&)> store;
    std::function<bool(game::MoneyManager&, game::YatirimManager&)> sound;
  };
  using MM = game::MoneyManager;
  using YM = game::YatirimManager;
  const Case cases[] = {
      {"Nakit", [](auto& p) { p.SetString("Nakit", "-3"); },
       [](MM& m, YM&) { return m.nakit >= 0 && m.nakit < 1000; }},
      {"P_Puan", [](auto& p) { p.SetString("P_Puan", "-5000"); },
       [](MM& m, YM&) { return m.toplamPrestijPuani == 0; }},
      {"P_Para", [](auto& p) { p.SetString("P_Para", "-1"); },
       [](MM& m, YM&) { return m.harcanabilirPrestijParasi == 0; }},
      {"TotalNakit", [](auto& p) { p.SetString("TotalNakit", "-2"); },
       [](MM& m, YM&) { return m.toplamKazanilanNakit >= 0; }},
      {"TikCost", [](auto& p) { p.SetString("TikCost", "-50"); },
       [](MM& m, YM&) { return m.tiklamaGelistirmeMaliyeti == 0; }},
      {"HalkaArzHedefi", [](auto& p) { p.SetString("HalkaArzHedefi", "-1"); },
       [](MM& m, YM&) { return m.siradakiHalkaArzHedefi == 0; }},
      {"MevcutXP", [](auto& p) { p.SetString("MevcutXP", "-1"); },
       [](MM& m, YM&) { return m.mevcutXP >= 0; }},
      {"HedefXP", [](auto& p) { p.SetString("HedefXP", "-1E+308"); },
       [](MM& m, YM&) { return m.sirketLeveli == 3 && m.hedefXP == 1000 * 2.5 * 2.5; }},
      {"Lvl", [](auto& p) { p.SetInt("Lvl", -3); }, [](MM& m, YM&) { return m.mevcutSeviye == 1; }},
      {"TikLvl", [](auto& p) { p.SetInt("TikLvl", 0); },
       [](MM& m, YM&) { return m.tiklamaSeviyesi == 1; }},
      {"SirketLeveli", [](auto& p) { p.SetInt("SirketLeveli", -2); },
       [](MM& m, YM&) { return m.sirketLeveli == 1; }},
      {"TotalTik", [](auto& p) { p.SetInt("TotalTik", -5); },
       [](MM& m, YM&) { return m.toplamTiklamaSayisi == 0; }},
      {"YatL_0", [](auto& p) { p.SetInt("YatL_0", -4); },
       [](MM&, YM& y) { return y.yatirimlar[0].seviye == 0; }},
      {"MktL_0", [](auto& p) { p.SetInt("MktL_0", -1); },
       [](MM&, YM& y) { return y.yetenekMarketi[0].seviye == 0; }},
      {"TotalSure", [](auto& p) { p.SetFloat("TotalSure", -10); },
       [](MM& m, YM&) { return m.toplamOyunSuresi >= 0 && m.toplamOyunSuresi < 1; }},
      {"TotalSure", [&](auto& p) { p.SetFloat("TotalSure", nan); },
       [](MM& m, YM&) { return m.toplamOyunSuresi >= 0 && m.toplamOyunSuresi < 1; }},
      {"TotalSure", [&](auto& p) { p.SetFloat("TotalSure", inf); },
       [](MM& m, YM&) { return m.toplamOyunSuresi >= 0 && m.toplamOyunSuresi < 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    prefs().DeleteAll();
    prefs().SetString("Nakit", "250");
    prefs().SetInt("SirketLeveli", 3);
    prefs().SetString("HedefXP", "6250");
    prefs().SetInt("YatL_1", 2);  // 8 $/s before the multipliers
    c.store(prefs());
    engine::LogCapture log;
    LoadGame();
    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.text.find(c.key) != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(c.sound(mm(), ym()));
    // Income still flows.
    double before = mm().nakit;
    Frames(60);
    EXPECT_GT(mm().nakit, before);
  }
}

// However the saved "Nakit" came to be unreadable, the rest of the save is the player's game.
TEST_F(Storage, AnUnreadableCashRowKeepsTheRestOfTheSaveAndACopy) {
  namespace fs = std::filesystem;
  std::string dir = (fs::temp_directory_path() / "zentara-cash-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.db";
  for (const char* value : {"NULL", "x'00ff'", "'1000'"}) {
    SCOPED_TRACE(value);
    fs::remove(path);
    {
      engine::PreferenceStore store(path);
      store.SetString("Nakit", "1000");
      store.SetInt("TikLvl", 7);
      store.SetInt("YatL_2", 4);
      store.SetString("P_Puan", "3");
      ASSERT_TRUE(store.Save());
    }
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      // The blob and NULL under the text type, the text under the integer type.
      std::string type = std::string(value) == "'1000'" ? "int" : "string";
      std::string sql =
          "UPDATE prefs SET type = '" + type + "', value = " + value + " WHERE key = 'Nakit'";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>(path));
    LoadGame();
    EXPECT_LT(mm().nakit, 1000) << "the default, and the income of a frame";
    EXPECT_EQ(mm().tiklamaSeviyesi, 7);
    EXPECT_EQ(ym().yatirimlar[2].seviye, 4);
    EXPECT_EQ(mm().toplamPrestijPuani, 3);
    mm().SaveData();
    ASSERT_FALSE(prefs().copyPath().empty());
    EXPECT_TRUE(engine::PreferenceStore(prefs().copyPath()).HasKey("Nakit"));
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine::PreferenceStore after(path);
    EXPECT_EQ(after.GetInt("TikLvl"), 7);
    EXPECT_EQ(after.GetInt("YatL_2"), 4);
  }
  fs::remove_all(dir);
}

// Huge stored amounts give many level-ups at once, not a frozen game; XP stays a number and
// nothing non-finite is ever stored.
TEST_F(Storage, HugeAmountsLevelUpAtOnceAndStoreOnlyNumbers) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"MevcutXP", "1E+308"}, {"P_Puan", "1E+308"}, {"HedefXP", "-1E+308"}, {"Nakit", "1E+308"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    prefs().DeleteAll();
    prefs().SetString("Nakit", "0");
    prefs().SetInt("YatL_0", 3);
    prefs().SetString(c.key, c.text);
    LoadGame();
    Frames(120);
    mm().ElleParaKazan();
    mm().XPEkle(std::numeric_limits<double>::infinity());
    mm().XPEkle(std::numeric_limits<double>::quiet_NaN());
    Frames(2);
    EXPECT_TRUE(std::isfinite(mm().mevcutXP));
    EXPECT_TRUE(std::isfinite(mm().hedefXP));
    EXPECT_GT(mm().hedefXP, 0);
    EXPECT_GT(mm().sirketLeveli, 1);
    mm().SaveData();
    for (const char* key : {"Nakit", "TotalNakit", "P_Puan", "P_Para", "TikCost", "HalkaArzHedefi",
                            "MevcutXP", "HedefXP"}) {
      std::string text = prefs().GetString(key);
      EXPECT_TRUE(game::TutarMetniOku(text, engine::Culture::current()).has_value())
          << key << " = " << text;
    }
  }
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

// The reset is pressed in the frame in which the 30-second save falls due, with a store on
// disk: the old scene still runs to the end of that frame, yet nothing of the wiped game may
// reach the file.
TEST_F(Storage, FullResetLeavesAnEmptyFileEvenWhenTheAutosaveFallsInTheSameFrame) {
  std::string dir = (std::filesystem::temp_directory_path() / "zentara-reset-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.db";
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>(path));
  LoadGame(0.0f);
  mm().nakit = 100;
  ym().SatinalYatirim(0);
  sm().VerileriKaydet();
  RunUntil(29.75);
  mm().TumVerileriSifirla();
  engine.Step(0.25f);  // the autosave's moment; the reload at the end of the frame
  engine.Step(1.0f / 60);
  EXPECT_EQ(mm().nakit, 0);
  EXPECT_EQ(ym().yatirimlar[0].seviye, 0);
  EXPECT_EQ(sm().data.sahipOlunanToplamBina, 0);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0);
  sqlite3_finalize(st);
  sqlite3_close(db);

  // The new game saves again as usual.
  RunUntil(engine::Time::time() + 30);
  EXPECT_TRUE(prefs().HasKey("Nakit"));
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// After the reset the old scene lives to the end of the frame: a quit, a trip to the background
// or an achievement check in that frame must not write the record or the lines back.
TEST_F(Storage, FullResetIsNotUndoneByTheRecordOrTheAchievementsInTheSameFrame) {
  LoadGame();
  auto* am = game::AchievementManager::instance.get();
  ASSERT_NE(am, nullptr);
  sm().data.toplamTiklamaSayisi = 30000;
  am->VerileriKaydet();
  sm().VerileriKaydet();
  mm().TumVerileriSifirla();
  sm().OnApplicationPause(true);
  sm().OnApplicationQuit();
  am->DisaridanIlerlemeEkle(game::BasarimTipi::ToplamTiklama, 30000, false);
  am->VerileriKaydet();
  EXPECT_FALSE(prefs().HasKey("ZentaraIstatistikleri_V1"));
  for (const char* key : {"BasarimKademe_1", "BasarimIlerleme_1", "BasarimOdulBekliyor_1"})
    EXPECT_FALSE(prefs().HasKey(key)) << key;
  engine.Step(1.0f / 60);  // the reload
  engine.Step(1.0f / 60);
  EXPECT_EQ(sm().data.toplamTiklamaSayisi, 0);
  // The new scene's managers store again.
  sm().VerileriKaydet();
  game::AchievementManager::instance->VerileriKaydet();
  EXPECT_TRUE(prefs().HasKey("ZentaraIstatistikleri_V1"));
  EXPECT_TRUE(prefs().HasKey("BasarimKademe_1"));
}

}  // namespace
