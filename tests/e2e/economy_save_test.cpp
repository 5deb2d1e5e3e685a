#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "process.h"

namespace {

namespace fs = std::filesystem;

double Amount(const engine::PreferenceStore& store, const char* key) {
  auto v = engine::text::ParseDouble(store.GetString(key, "?"), engine::Culture::FromName("tr-TR"));
  EXPECT_TRUE(v.has_value()) << key << " = " << store.GetString(key, "?");
  return v.value_or(-1);
}

// A save with cash and investments is loaded by the game, earns for 31 s of game time and is
// written back by the game's own saves.
TEST(EconomySave, LoadedSaveEarnsAndIsWrittenBack) {
  std::string dir = e2e::MakeTempDir("zentara-economy-");
  ASSERT_FALSE(dir.empty());
  std::string db = dir + "/prefs.db";
  {
    engine::PreferenceStore store(db);
    store.SetString("Nakit", "1000,5");
    store.SetString("TotalNakit", "500");
    store.SetString("P_Puan", "2");
    store.SetString("P_Para", "1");
    store.SetInt("TikLvl", 3);
    store.SetString("TikCost", "105,125");
    store.SetInt("SirketLeveli", 2);
    store.SetString("HedefXP", "2500");
    store.SetFloat("TotalSure", 50);
    store.SetInt("YatL_0", 10);  // 10 $/s
    store.SetInt("YatL_1", 5);   // 40 $/s
    store.SetInt("MktL_0", 1);
    engine::Json stats = {{"aktifCEOMesaisiSaniye", 100.0},
                          {"toplamTiklamaSayisi", 7},
                          {"zentaraKurulusTarihi", "01.01.2026 10:00"}};
    store.SetString("ZentaraIstatistikleri_V1", stats.dump());
    ASSERT_TRUE(store.Save());
  }

  std::string log = dir + "/output.txt";
  auto code = e2e::RunProgram(
      ZENTARA_EXE, {"--headless", "--quit-after", "31", "--data-dir", dir, "--culture", "tr-TR"},
      60, log);
  ASSERT_TRUE(code.has_value()) << e2e::ReadFile(log);
  ASSERT_EQ(*code, 0) << e2e::ReadFile(log);

  engine::Engine engine;  // for the local clock that reads the save moment back
  engine::PreferenceStore store(db);
  // The game scene's play time tells how long the economy ran.
  double ran = store.GetFloat("TotalSure", 0) - 50;
  EXPECT_GT(ran, 30);
  EXPECT_LT(ran, 31.2);
  // 50 $/s raw, times the synergy of 15 units, one prestige-skill level and two prestige points.
  double perSecond = 50 * 1.015 * 1.2 * 1.2;
  double earned = perSecond * ran;
  // The lucky bonus (100 times the raw 50 $/s, a chance of 15 in 100 at 20 s of game time) may
  // have come on top: cash, XP and the lifetime earnings have it, the run earnings do not.
  const double bonus = 50 * 100;
  double lucky = std::round((Amount(store, "Nakit") - 1000.5 - earned) / bonus);
  EXPECT_TRUE(lucky == 0 || lucky == 1) << lucky;
  EXPECT_NEAR(Amount(store, "Nakit"), 1000.5 + earned + lucky * bonus, 0.05);
  EXPECT_NEAR(Amount(store, "TotalNakit"), 500 + earned, 1.0);
  EXPECT_EQ(Amount(store, "TotalNakit"), std::round(Amount(store, "TotalNakit")));
  EXPECT_EQ(store.GetInt("YatL_0"), 10);
  EXPECT_EQ(store.GetInt("YatL_1"), 5);
  EXPECT_EQ(store.GetInt("YatL_2", -1), 0);
  EXPECT_EQ(store.GetInt("MktL_0"), 1);
  EXPECT_EQ(store.GetInt("TikLvl"), 3);
  EXPECT_EQ(store.GetString("TikCost"), "105,125");
  EXPECT_EQ(Amount(store, "P_Puan"), 2);
  // Income is XP too: 2500 more levels the company up once.
  EXPECT_EQ(store.GetInt("SirketLeveli"), 2 + (earned + lucky * bonus >= 2500));

  std::string last = store.GetString("SonCikis");
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last[0], '-');
  double age = engine::DateTime::Now().SecondsSince(engine::DateTime::FromBinary(std::stoll(last)));
  EXPECT_GE(age, -1);
  EXPECT_LT(age, 120);

  auto stats = engine::Json::parse(store.GetString("ZentaraIstatistikleri_V1", "{}"));
  ASSERT_TRUE(stats.is_object());
  EXPECT_EQ(stats.size(), 30u);
  EXPECT_NEAR(stats["aktifCEOMesaisiSaniye"].get<double>(), 100 + ran, 0.1);
  EXPECT_EQ(stats["toplamTiklamaSayisi"], 7);
  EXPECT_EQ(stats["zentaraKurulusTarihi"], "01.01.2026 10:00");
  EXPECT_NEAR(stats["pasifUretimdenGelenNakit"].get<double>(), earned, 0.05);
  EXPECT_NEAR(stats["toplamKazanilanServet"].get<double>(), earned + lucky * bonus, 0.05);
  EXPECT_NEAR(stats["zirveSaniyelikGelir"].get<double>(), perSecond, 1e-9);

  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
