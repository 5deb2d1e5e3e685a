#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "skills_fixture.h"

namespace {

struct SkillEffects : SkillsFixture {
  // Loads the game with the skill at the level, a fresh economy (total multiplier 1) and an XP
  // target far away, so that no level-up message comes between.
  void Ready(const std::string& ad, int seviye) {
    LoadGame();
    aktif(ad).seviye = seviye;
    mm().hedefXP = 1e300;
  }
  // Frames of dt until the status line shows the text; the game time then, or -1.
  double WaitForMessage(const std::string& text, double limit, float dt = 1.0f / 60) {
    double end = engine::Time::time() + limit;
    while (engine::Time::time() < end) {
      if (Durum() == text) return engine::Time::time();
      engine.Step(dt);
    }
    return Durum() == text ? engine::Time::time() : -1;
  }
};

TEST_F(SkillEffects, PayingSkillsPayTheirAmountWithItsMessage) {
  struct Case {
    const char* skill;
    int level;
    double passive, cash, target;
    double paid;
    const char* message;
  };
  const Case cases[] = {
      // 30 minutes of multiplied passive income per level.
      {"Zaman Bükücü", 2, 100, 0, 1000000, 360000, "Zaman Büküldü! +360,00 K $"},
      {"Zaman Bükücü", 1, 0, 50, 1000000, 0, "Zaman Büküldü! +0,0 $"},
      // 5 % of the cash per level: half of it at level 10, nothing without cash.
      {"Piyasa Şoku", 10, 0, 1000, 1000000, 500, "Vurgun Yapıldı! +500,0 $"},
      {"Piyasa Şoku", 1, 0, 0, 1000000, 0, "Vurgun Yapıldı! +0,0 $"},
      // 1 % of the base public-offering target per level.
      {"Melek Yatırım Fonu", 1, 0, 0, 1000000, 10000, "Hibe Alındı! +10,00 K $"},
      {"Melek Yatırım Fonu", 3, 0, 0, 500000000, 15000000, "Hibe Alındı! +15,00 M $"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + " " + std::to_string(c.level));
    prefs().DeleteAll();
    Ready(c.skill, c.level);
    // The discount of the target does not count.
    pm().pasifYetenekler[0].seviye = 40;
    mm().toplamPasifGelir = c.passive;
    mm().nakit = c.cash;
    mm().siradakiHalkaArzHedefi = c.target;
    mm().toplamKazanilanNakit = 7;
    mm().mevcutXP = 1;
    mm().xpCarpani = 2;
    sm().data.toplamKazanilanServet = 11;
    pm().YetenekKullan(c.skill);
    EXPECT_DOUBLE_EQ(mm().nakit, c.cash + c.paid);
    EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit, 7 + c.paid);
    EXPECT_DOUBLE_EQ(mm().mevcutXP, 1 + 2 * c.paid);
    EXPECT_DOUBLE_EQ(sm().data.toplamKazanilanServet, 11 + c.paid);
    EXPECT_EQ(Durum(), c.message);
  }
}

TEST_F(SkillEffects, APayOutThatLevelsTheCompanyUpShowsTheSkillsMessageLast) {
  LoadGame();
  aktif("Melek Yatırım Fonu").seviye = 1;
  pm().YetenekKullan("Melek Yatırım Fonu");
  EXPECT_GT(mm().sirketLeveli, 1);
  EXPECT_EQ(Durum(), "Hibe Alındı! +10,00 K $");
}

TEST_F(SkillEffects, CaffeineComaTaps150TimesIn15Seconds) {
  Ready("Kafein Koması", 3);
  const double start = engine::Time::time();
  mm().toplamTiklamaSayisi = 5;
  pm().YetenekKullan("Kafein Koması");
  EXPECT_EQ(Durum(), "Kafein Koması: OTO TIKLAMA BAŞLADI!");
  // The first tap comes at once, worth three times the tap power of 10 $.
  EXPECT_EQ(mm().toplamTiklamaSayisi, 6);
  EXPECT_DOUBLE_EQ(mm().nakit, 30);
  double ended = WaitForMessage("Kafein Koması Bitti!", 20);
  ASSERT_GT(ended, 0) << "no end message";
  EXPECT_NEAR(ended - start, 15, 0.1);
  EXPECT_EQ(mm().toplamTiklamaSayisi, 5 + 150);
  EXPECT_DOUBLE_EQ(mm().nakit, 150 * 30.0);
  EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit, 150 * 30.0);
  EXPECT_EQ(sm().data.toplamTiklamaSayisi, 150);
  EXPECT_EQ(sm().data.buTurTiklamaSayisi, 150);
  EXPECT_DOUBLE_EQ(sm().data.tiklamadanGelenNakit, 150 * 30.0);
  EXPECT_DOUBLE_EQ(sm().data.toplamKazanilanServet, 150 * 30.0);
  EXPECT_DOUBLE_EQ(sm().data.enBuyukTekTikKazanci, 30);
  // Automatic taps are not the player's: no one-second tap income.
  EXPECT_EQ(mm().anlikTiklamaGeliri, 0);
  Frames(120);
  EXPECT_EQ(mm().toplamTiklamaSayisi, 5 + 150);
}

TEST_F(SkillEffects, CaffeineComaTapsWithTheTapPowerOfEachMoment) {
  Ready("Kafein Koması", 1);
  pm().YetenekKullan("Kafein Koması");
  Frames(300);
  double before = mm().nakit;
  int tapsBefore = mm().toplamTiklamaSayisi;
  ASSERT_GT(tapsBefore, 40);
  mm().temelTiklamaGucu = 1000;
  ASSERT_GT(WaitForMessage("Kafein Koması Bitti!", 12), 0);
  EXPECT_DOUBLE_EQ(mm().nakit - before, (150 - tapsBefore) * 1000.0);
  // Slow frames make no extra taps: one tap per wait, however long the frame.
  Ready("Kafein Koması", 1);
  pm().YetenekKullan("Kafein Koması");
  ASSERT_GT(WaitForMessage("Kafein Koması Bitti!", 100, 0.5f), 0);
  EXPECT_EQ(mm().toplamTiklamaSayisi, 150);
}

TEST_F(SkillEffects, AggressiveMarketingSetsTheFactorFor20Seconds) {
  Ready("Agresif Pazarlama", 4);
  mm().toplamPasifGelir = 10;
  pm().YetenekKullan("Agresif Pazarlama");
  EXPECT_EQ(Durum(), "Agresif Pazarlama: GELİRLER KATLANDI!");
  EXPECT_EQ(mm().geciciYetenekCarpani, 20);
  // Everything that uses the total multiplier is multiplied.
  EXPECT_DOUBLE_EQ(mm().MevcutTiklamaGucu(), 200);
  RunUntil(19.75);
  EXPECT_EQ(mm().geciciYetenekCarpani, 20);
  double ended = WaitForMessage("Agresif Pazarlama Etkisi Bitti!", 1);
  EXPECT_NEAR(ended, 20, 0.3);
  EXPECT_EQ(mm().geciciYetenekCarpani, 1);
}

TEST_F(SkillEffects, ASecondAggressiveMarketingSetsItsOwnFactorAndTheFirstEndsItEarly) {
  Ready("Agresif Pazarlama", 1);
  pm().YetenekKullan("Agresif Pazarlama");
  RunUntil(10);
  aktif("Agresif Pazarlama").seviye = 2;
  pm().YetenekKullan("Agresif Pazarlama");
  EXPECT_EQ(mm().geciciYetenekCarpani, 10);
  RunUntil(20.25);
  EXPECT_EQ(mm().geciciYetenekCarpani, 1);
  EXPECT_EQ(Durum(), "Agresif Pazarlama Etkisi Bitti!");
  RunUntil(25);
  EXPECT_EQ(Durum(), "");  // the message line cleared itself
  RunUntil(30.25);
  EXPECT_EQ(mm().geciciYetenekCarpani, 1);
  EXPECT_EQ(Durum(), "Agresif Pazarlama Etkisi Bitti!");
}

TEST_F(SkillEffects, AReplacedSceneEndsTheRunningEffectsWithoutTheirEndMessage) {
  Ready("Agresif Pazarlama", 3);
  aktif("Kafein Koması").seviye = 1;
  pm().YetenekKullan("Agresif Pazarlama");
  pm().YetenekKullan("Kafein Koması");
  RunUntil(2);
  LoadGame();
  EXPECT_EQ(mm().geciciYetenekCarpani, 1);
  int taps = mm().toplamTiklamaSayisi;
  RunUntil(30);
  EXPECT_EQ(mm().geciciYetenekCarpani, 1);
  EXPECT_EQ(mm().toplamTiklamaSayisi, taps);
  EXPECT_EQ(Durum(), "");
}

TEST_F(SkillEffects, UsesAreCountedAndTheMostUsedSkillFollowsTheRecord) {
  LoadGame();
  for (auto& a : pm().aktifYetenekler) a.seviye = 1;
  struct Use {
    const char* skill;
    int count;   // that skill's stored count after the use
    int record;  // "YetenekRekorKullanim" after it
    const char* mostUsed;
  };
  const Use uses[] = {
      {"Piyasa Şoku", 1, 1, "Piyasa Şoku"},         // the first use sets the record
      {"Melek Yatırım Fonu", 1, 1, "Piyasa Şoku"},  // an equal count changes nothing
      {"Melek Yatırım Fonu", 2, 2, "Melek Yatırım Fonu"},
      {"Piyasa Şoku", 2, 2, "Melek Yatırım Fonu"},
      {"Piyasa Şoku", 3, 3, "Piyasa Şoku"},
  };
  int total = 0;
  for (const auto& u : uses) {
    SCOPED_TRACE(std::to_string(total) + " " + u.skill);
    pm().YetenekKullan(u.skill);
    ++total;
    EXPECT_EQ(prefs().GetInt(std::string("YetenekKullanim_") + u.skill, -1), u.count);
    EXPECT_EQ(prefs().GetInt("YetenekRekorKullanim", -1), u.record);
    EXPECT_EQ(sm().data.enCokKullanilanYetenek, u.mostUsed);
    EXPECT_EQ(sm().data.kullanilanToplamYetenek, total);
  }
}

TEST_F(SkillEffects, AnUnknownNameDoesNothingAtAll) {
  LoadGame();
  mm().nakit = 100;
  for (const char* name : {"piyasa şoku", "Bilinmeyen", ""}) {
    pm().YetenekKullan(name);
    EXPECT_EQ(mm().nakit, 100);
    EXPECT_EQ(sm().data.kullanilanToplamYetenek, 0);
    EXPECT_FALSE(prefs().HasKey(std::string("YetenekKullanim_") + name));
    EXPECT_EQ(Durum(), "");
  }
  // A skill of a scene's own catalogue without a built-in effect is only counted.
  game::AktifYetenekData extra;
  extra.yetenekAdi = "Yeni Yetenek";
  extra.seviye = 1;
  pm().aktifYetenekler.push_back(extra);
  pm().YetenekKullan("Yeni Yetenek");
  EXPECT_EQ(sm().data.kullanilanToplamYetenek, 1);
  EXPECT_EQ(mm().nakit, 100);
  EXPECT_EQ(Durum(), "");
}

TEST_F(SkillEffects, WithoutStatisticsOrMainScreenTheEffectStillHappens) {
  wholeGameScene = false;  // the managers only: no main screen
  extraSceneData = [](engine::Scene& s) {
    engine::DestroyImmediate(*s.Find("Managers/StatisticsManager"));
  };
  LoadGame();
  ASSERT_FALSE(game::StatisticsManager::instance);
  aktif("Piyasa Şoku").seviye = 2;
  mm().nakit = 1000;
  pm().YetenekKullan("Piyasa Şoku");
  EXPECT_DOUBLE_EQ(mm().nakit, 1100);
  EXPECT_FALSE(prefs().HasKey("YetenekKullanim_Piyasa Şoku"));
  EXPECT_FALSE(prefs().HasKey("YetenekRekorKullanim"));
}

TEST_F(SkillEffects, PayOutsAtTheTopStayFinite) {
  Ready("Piyasa Şoku", 10);
  mm().nakit = 1.5e308;
  mm().toplamKazanilanNakit = 1.5e308;
  pm().YetenekKullan("Piyasa Şoku");
  EXPECT_EQ(mm().nakit, std::numeric_limits<double>::max());
  EXPECT_EQ(mm().toplamKazanilanNakit, std::numeric_limits<double>::max());
  EXPECT_TRUE(std::isfinite(sm().data.toplamKazanilanServet));
}

}  // namespace
