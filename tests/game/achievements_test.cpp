/*
 * Runs the achievement manager inside the loaded game scene and checks what its rows show, what it
 * stores and what it pays. Tests set the counters that the lines measure, or seed the preferences
 * before LoadGame, then let time pass for the periodic check or call the manager directly. A line
 * that reaches its target is marked as waiting; a claim pays gold coins if the store exists, moves
 * the line to its next tier and clears the mark. A line's index is the number of its BasarimTipi
 * value, and it also picks the row and ends the stored keys.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "economy_fixture.h"
#include "engine/Log.h"
#include "game/interface/UIManager.h"
#include "game/progress/AchievementManager.h"
#include "game/store/StoreManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

using game::AchievementManager;
using game::BasarimTipi;

// The achievements inside the whole game scene, with their rows.
struct Achievements : EconomyFixture {
  Achievements() { wholeGameScene = true; }
  AchievementManager& am() { return *AchievementManager::instance; }
  game::AchievementItemUI& Row(size_t i) { return *am().uretilenUIBilesenleri.at(i); }
  // A missing label gives a text of its own, so a comparison fails readably instead of reading
  // through an empty reference.
  static std::string Text(const engine::Ref<ui::Label>& l) { return l ? l->text() : "<none>"; }
  int FilledStars(size_t i) {
    int n = 0;
    for (auto& s : Row(i).yildizImajlari) n += s->sprite == Row(i).yildizDolu;
    return n;
  }
  std::string Status() { return Text(game::UIManager::instance->durumYazisi); }
  // One progress check and refresh, as the 2 s step runs it.
  void Check() { RunUntil(engine::Time::time() + 2.0); }
  // A press on the row's button, with the achievements window open as a player has it.
  void Claim(size_t i) {
    auto& ui = *game::UIManager::instance;
    if (!ui.basarimlarIcerikPaneli->activeInHierarchy()) ui.BasarimlarPaneliniAcKapat();
    // A failed ASSERT leaves this helper but not the calling test. The button is tested for being
    // enabled, not interactable, so a locked row can be pressed too.
    ASSERT_TRUE(Row(i).odulButonu->isActiveAndEnabled());
    Row(i).odulButonu->Click();
  }
};

TEST_F(Achievements, NewGameShowsEveryLineAtItsFirstTierLocked) {
  LoadGame();
  ASSERT_EQ(am().basarimlar.size(), 10u);
  ASSERT_EQ(am().uretilenUIBilesenleri.size(), 10u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Nakit Dağları", "Toplam 1,00 aa kazan."},
      {"Parmak İdmanı", "Ekrana toplam 25,00 K kere dokun."},
      {"Zentara Senkronu", "Tüm yatırımlarını Lvl 100,0 yap."},
      {"Sektör Lideri", "Tek bir yatırımı Lvl 250,0 yap."},
      {"Darphane", "Saniyelik gelirini 10,00 T/s yap."},
      {"Uykusunda Zengin", "Çevrimdışı toplam 10,00 aa kazan."},
      {"Wall Street Balinası", "Borsadan tek işlemde 100,0 net kâr et."},
      {"Medya Patronu", "Toplam 25,0 kere reklam izle."},
      {"Yetenekli CEO", "Aktif yetenekleri 100,0 kere kullan."},
      {"Küllerinden Doğan", "Şirketi 10,0 kere Halka Arz et."},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(Row(i).baslikYazisi), expected[i].first);
    EXPECT_EQ(Text(Row(i).aciklamaYazisi), expected[i].second);
    EXPECT_EQ(Text(Row(i).odulButonYazisi), "KİLİTLİ");
    EXPECT_FALSE(Row(i).odulButonu->interactable());
    EXPECT_EQ(FilledStars(i), 0);
    EXPECT_EQ(am().basarimlar[i].kademeler.size(), 5u);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(am().basarimlar[i].kademeler[n].odulGC, 5 * (n + 1));
  }
  EXPECT_EQ(Text(Row(1).ilerlemeYazisi), "0,0 / 25,00 K");
}

TEST_F(Achievements, DescriptionsFollowTheCulture) {
  engine.SetCulture(engine::Culture::FromName("en-US"));
  LoadGame();
  EXPECT_EQ(Text(Row(0).aciklamaYazisi), "Toplam 1.00 aa kazan.");
  EXPECT_EQ(Text(Row(1).aciklamaYazisi), "Ekrana toplam 25.00 K kere dokun.");
  EXPECT_EQ(Text(Row(2).aciklamaYazisi), "Tüm yatırımlarını Lvl 100.0 yap.");
  EXPECT_EQ(Text(Row(1).ilerlemeYazisi), "0.0 / 25.00 K");
}

TEST_F(Achievements, EveryLineMeasuresItsOwnSource) {
  LoadGame();
  mm().toplamKazanilanNakit = 123;
  mm().toplamTiklamaSayisi = 456;
  // Levels run upward from 10 and differ, so the lowest (10) and the highest (17, with eight
  // investments) can be told apart: one line measures the minimum, another the maximum.
  for (size_t i = 0; i < ym().yatirimlar.size(); ++i) ym().yatirimlar[i].seviye = 10 + int(i);
  mm().toplamPasifGelir = 50;
  // Lifts the net multiplier above 1, so the income line's 50 * multiplier can't be mistaken for
  // the bare 50; the ASSERT_GT below holds this premise.
  mm().geciciYetenekCarpani = 3;
  auto& d = sm().data;
  d.cevrimdisiKazanilanNakit = 7;
  d.enBuyukBorsaVurgunu = 8;
  d.izlenenToplamReklam = 9;
  d.kullanilanToplamYetenek = 11;
  d.halkaArzSayisi = 2;
  am().IlerlemeleriKontrolEt();
  const double multiplier = mm().ToplamNetCarpan();
  const std::vector<std::pair<BasarimTipi, double>> cases = {
      {BasarimTipi::ToplamNakit, 123},
      {BasarimTipi::ToplamTiklama, 456},
      {BasarimTipi::Senkronizasyon, 10},
      {BasarimTipi::SektorLideri, 17},
      {BasarimTipi::SaniyelikGelir, 50 * multiplier},
      {BasarimTipi::OfflineKazanc, 7},
      {BasarimTipi::BorsaKarYuzdesi, 8},
      {BasarimTipi::ReklamIzleme, 9},
      {BasarimTipi::YetenekKullanimi, 11},
      {BasarimTipi::PrestijSayisi, 2},
  };
  ASSERT_GT(multiplier, 1);
  for (auto [tip, value] : cases) {
    SCOPED_TRACE(static_cast<int>(tip));
    EXPECT_DOUBLE_EQ(am().basarimlar[static_cast<int>(tip)].anlikIlerleme, value);
  }

  // The lowest level reaching 100 reaches the first tier of the synchronisation line.
  for (auto& y : ym().yatirimlar) y.seviye = 100;
  am().IlerlemeleriKontrolEt();
  EXPECT_TRUE(am().basarimlar[2].odulBekliyorMu);
  EXPECT_FALSE(am().basarimlar[3].odulBekliyorMu);
}

TEST_F(Achievements, ChecksComeEveryTwoSecondsAndDropTheRemainder) {
  LoadGame(0.0f);
  mm().toplamTiklamaSayisi = 10;
  auto progress = [&] { return am().basarimlar[1].anlikIlerleme; };
  // Two steps make 1.4 s, short of the 2 s interval, so the new count is not read yet.
  engine.Step(0.7f);
  engine.Step(0.7f);
  EXPECT_EQ(progress(), 0);
  engine.Step(0.7f);  // 2.1 s: the first check; the extra 0.1 s is dropped
  EXPECT_EQ(progress(), 10);
  mm().toplamTiklamaSayisi = 20;
  engine.Step(0.7f);
  engine.Step(0.7f);
  EXPECT_EQ(progress(), 10);
  engine.Step(0.7f);
  EXPECT_EQ(progress(), 20);
}

TEST_F(Achievements, ReachedTierWaitsIsStoredAndPaysOnceWhenClaimed) {
  LoadGame();
  ASSERT_TRUE(game::StoreManager::instance);
  mm().toplamTiklamaSayisi = 25000;
  Check();
  EXPECT_EQ(Text(Row(1).odulButonYazisi), "AL (5 GC)");
  EXPECT_TRUE(Row(1).odulButonu->interactable());
  EXPECT_EQ(prefs().GetInt("BasarimOdulBekliyor_1", 0), 1);
  EXPECT_EQ(prefs().GetString("BasarimIlerleme_1", ""), "25000");
  // The tier is raised by the claim, not by reaching the target; until then the waiting flag alone
  // tells that a reward is due.
  EXPECT_EQ(prefs().GetInt("BasarimKademe_1", -1), 0);

  Claim(1);
  EXPECT_EQ(game::StoreManager::instance->goldCoin, 5);
  EXPECT_EQ(prefs().GetInt("GoldCoin", 0), 5);
  EXPECT_EQ(Status(), "Başarım Tamamlandı! +5 GC");
  EXPECT_EQ(FilledStars(1), 1);
  EXPECT_EQ(Text(Row(1).aciklamaYazisi), "Ekrana toplam 100,00 K kere dokun.");
  EXPECT_EQ(Text(Row(1).odulButonYazisi), "KİLİTLİ");
  EXPECT_EQ(prefs().GetInt("BasarimKademe_1", -1), 1);
  EXPECT_EQ(prefs().GetInt("BasarimOdulBekliyor_1", -1), 0);

  // A second press, and a claim through the manager, pay nothing more.
  Claim(1);
  am().OduluAl(BasarimTipi::ToplamTiklama);
  EXPECT_EQ(game::StoreManager::instance->goldCoin, 5);
  // Progress already past the next target is paid one claim at a time.
  mm().toplamTiklamaSayisi = 300000;
  Check();
  EXPECT_EQ(Text(Row(1).odulButonYazisi), "AL (10 GC)");
  Claim(1);
  EXPECT_EQ(game::StoreManager::instance->goldCoin, 15);
  // 300000 is already past the third target, but the claim doesn't measure again; the next check
  // marks that tier as waiting.
  EXPECT_EQ(Text(Row(1).odulButonYazisi), "KİLİTLİ");
  Check();
  EXPECT_EQ(Text(Row(1).odulButonYazisi), "AL (15 GC)");
}

TEST_F(Achievements, AfterTheFifthClaimTheLineIsCompleteAndNoLongerMeasured) {
  LoadGame();
  mm().toplamTiklamaSayisi = 3000000;
  for (int tier = 0; tier < 5; ++tier) {
    Check();
    Claim(1);
  }
  EXPECT_EQ(game::StoreManager::instance->goldCoin, 5 + 10 + 15 + 20 + 25);
  // One past the last of the five tiers, so it must not index kademeler; the description below
  // still shows the last target, 2,50 M.
  EXPECT_EQ(am().basarimlar[1].mevcutKademeIndex, 5);
  EXPECT_EQ(Text(Row(1).aciklamaYazisi), "Ekrana toplam 2,50 M kere dokun.");
  EXPECT_EQ(Text(Row(1).ilerlemeYazisi), "MAX");
  EXPECT_EQ(Text(Row(1).odulButonYazisi), "TAMAMLANDI");
  EXPECT_FALSE(Row(1).odulButonu->interactable());
  EXPECT_EQ(FilledStars(1), 5);

  mm().toplamTiklamaSayisi = 9000000;
  Check();
  // A complete line is skipped by the check and keeps the value from its last measurement.
  EXPECT_EQ(am().basarimlar[1].anlikIlerleme, 3000000);
  Claim(1);
  EXPECT_EQ(game::StoreManager::instance->goldCoin, 75);
}

TEST_F(Achievements, GoldCoinRewardStopsAtTheLargestBalance) {
  LoadGame();
  // The reward of 5 doesn't fit above this balance, so the sum must stop at INT_MAX instead of
  // overflowing.
  game::StoreManager::instance->goldCoin = INT_MAX - 2;
  am().DisaridanIlerlemeEkle(BasarimTipi::PrestijSayisi, 10, true);
  EXPECT_TRUE(am().basarimlar[9].odulBekliyorMu);
  am().OduluAl(BasarimTipi::PrestijSayisi);
  EXPECT_EQ(game::StoreManager::instance->goldCoin, INT_MAX);
}

// With true the amount is added: 10 + 10 = 20. With false it is a floor for the progress: 15
// leaves 20 alone, 30 raises it past the target of 25 and the line waits at once, without a
// periodic check. While it waits, further amounts are ignored.
TEST_F(Achievements, ExternalProgressAddsOrRaisesAndLeavesWaitingLinesAlone) {
  LoadGame();
  am().DisaridanIlerlemeEkle(BasarimTipi::ReklamIzleme, 10, true);
  am().DisaridanIlerlemeEkle(BasarimTipi::ReklamIzleme, 10, true);
  EXPECT_EQ(am().basarimlar[7].anlikIlerleme, 20);
  am().DisaridanIlerlemeEkle(BasarimTipi::ReklamIzleme, 15, false);
  EXPECT_EQ(am().basarimlar[7].anlikIlerleme, 20);
  EXPECT_FALSE(am().basarimlar[7].odulBekliyorMu);
  am().DisaridanIlerlemeEkle(BasarimTipi::ReklamIzleme, 30, false);
  EXPECT_TRUE(am().basarimlar[7].odulBekliyorMu);
  EXPECT_EQ(prefs().GetInt("BasarimOdulBekliyor_7", 0), 1);
  am().DisaridanIlerlemeEkle(BasarimTipi::ReklamIzleme, 1000, true);
  EXPECT_EQ(am().basarimlar[7].anlikIlerleme, 30);
}

TEST_F(Achievements, StateComesBackAfterAReload) {
  // Stored before LoadGame, where the manager reads it. Tier index 2 is the third tier, hence two
  // filled stars and a reward of 15 below.
  prefs().SetInt("BasarimKademe_3", 2);
  // Progress is stored as text, here with a decimal comma; 1234.5 has an exact binary form, so the
  // test below can ask for equality.
  prefs().SetString("BasarimIlerleme_3", "1234,5");
  prefs().SetInt("BasarimOdulBekliyor_3", 1);
  LoadGame();
  const auto& line = am().basarimlar[3];
  EXPECT_EQ(line.mevcutKademeIndex, 2);
  EXPECT_EQ(line.anlikIlerleme, 1234.5);
  EXPECT_TRUE(line.odulBekliyorMu);
  EXPECT_EQ(FilledStars(3), 2);
  EXPECT_EQ(Text(Row(3).odulButonYazisi), "AL (15 GC)");
  // A waiting line keeps the progress that reached its tier.
  Check();
  EXPECT_EQ(am().basarimlar[3].anlikIlerleme, 1234.5);
}

TEST_F(Achievements, DamagedStoredStateLoadsSoundAndNeverPaysTwice) {
  struct Case {
    int kademe;
    const char* ilerleme;
    int bekliyor;
    int expectedTier;
    double expectedProgress;
    bool expectedWaiting;
    bool warns;
  };
  // A tier outside 0 to 5 is clamped: -3 becomes 0 and 9 becomes 5. A complete line can't wait for
  // a reward, so its flag is dropped, and progress that is empty, not a number or infinite becomes
  // 0. Such repairs log a warning naming the line; the last case is consistent and loads as
  // stored, without one.
  const std::vector<Case> cases = {
      {-3, "10", 0, 0, 10, false, true},     {9, "10", 0, 5, 10, false, true},
      {5, "10", 1, 5, 10, false, true},      {7, "10", 1, 5, 10, false, true},
      {1, "abc", 0, 1, 0, false, true},      {1, "NaN", 0, 1, 0, false, true},
      {1, "Infinity", 0, 1, 0, false, true}, {1, "", 0, 1, 0, false, true},
      {2, "5", 1, 2, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kademe) + " " + c.ilerleme);
    prefs().DeleteAll();
    prefs().SetInt("BasarimKademe_8", c.kademe);
    prefs().SetString("BasarimIlerleme_8", c.ilerleme);
    prefs().SetInt("BasarimOdulBekliyor_8", c.bekliyor);
    // Opened before LoadGame, whose warnings it has to catch, and renewed in each round so that
    // one case's messages do not count for the next.
    engine::LogCapture log;
    LoadGame();
    const auto& line = am().basarimlar[8];
    EXPECT_EQ(line.mevcutKademeIndex, c.expectedTier);
    EXPECT_EQ(line.anlikIlerleme, c.expectedProgress);
    EXPECT_EQ(line.odulBekliyorMu, c.expectedWaiting);
    EXPECT_EQ(log.Contains("Başarım 8"), c.warns);
    int before = game::StoreManager::instance->goldCoin;
    am().OduluAl(BasarimTipi::YetenekKullanimi);
    am().OduluAl(BasarimTipi::YetenekKullanimi);
    // Compared as a difference from the balance before the claims: tier index 2 pays 15 on the
    // first call, and the second finds nothing waiting.
    EXPECT_EQ(game::StoreManager::instance->goldCoin - before, c.expectedWaiting ? 15 : 0);
    if (c.expectedTier == 5) {
      EXPECT_EQ(Text(Row(8).ilerlemeYazisi), "MAX");
    }
  }
}

TEST_F(Achievements, ClaimRefreshesTheGoldCoinBalanceLabel) {
  // Must be set before LoadGame, which builds the scene it works on; a scene without the store is
  // left as it is.
  extraSceneData = [](engine::Scene& s) {
    auto* store = s.root().GetComponentInChildren<game::StoreManager>(true);
    if (!store) return;
    auto& label = s.CreateObject("BakiyeEtiketi").AddComponent<ui::Label>();
    store->goldCoinAnaYazisi = label.ref<ui::Label>();
  };
  LoadGame();
  auto& store = *game::StoreManager::instance;
  ASSERT_TRUE(store.goldCoinAnaYazisi);
  // Written straight into the field, so the label showing 45 proves that the claim refreshes it.
  store.goldCoin = 40;
  am().DisaridanIlerlemeEkle(BasarimTipi::PrestijSayisi, 10, true);
  am().OduluAl(BasarimTipi::PrestijSayisi);
  EXPECT_EQ(Text(store.goldCoinAnaYazisi), "45 GC");
}

TEST_F(Achievements, WithoutTheStoreAClaimStillAdvancesTheTier) {
  extraSceneData = [](engine::Scene& s) {
    // DestroyImmediate removes the store at once; Destroy would leave it until the end of the
    // frame.
    if (auto* store = s.root().GetComponentInChildren<game::StoreManager>(true))
      engine::DestroyImmediate(store->gameObject());
  };
  LoadGame();
  ASSERT_FALSE(game::StoreManager::instance);
  am().DisaridanIlerlemeEkle(BasarimTipi::PrestijSayisi, 10, true);
  am().OduluAl(BasarimTipi::PrestijSayisi);
  EXPECT_EQ(am().basarimlar[9].mevcutKademeIndex, 1);
  EXPECT_EQ(Status(), "Başarım Tamamlandı! +5 GC");
}

}  // namespace
