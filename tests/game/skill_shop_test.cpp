/*
 * Checks the skill shop from the rows on screen down to the stored levels and their effect on the
 * economy. Purchases go through the skill manager, which takes the points, raises the level,
 * stores it under the skill's name and refreshes the row. The economy's own save writes the same
 * levels under their positions, and once such a save exists a load goes by those. Tests therefore
 * seed the store before loading, but set levels and points in memory after it, because a load
 * replaces them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/skills/AktifYetenekUI.h"
#include "game/skills/PasifYetenekUI.h"
#include "skills_fixture.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace {

using game::AktifYetenekUI;
using game::PasifYetenekUI;

// Positions matter in both lists: they number the shop rows, the icon sprites and the position
// keys in the store.
const std::vector<std::string> kAktif{"Zaman Bükücü", "Kafein Koması", "Agresif Pazarlama",
                                      "Piyasa Şoku", "Melek Yatırım Fonu"};
const std::vector<std::string> kPasif{"Geleceğe Yatırım", "Offline İmparatorluk", "Borsa Kurdu",
                                      "CEO Unvanı: Zentara Lideri"};

// The rows are looked up anew on each call because a load builds new ones. BuyActive and
// BuyPassive call the manager directly and pass by the button's enabled state, so the manager's
// own checks of price and maximum are what gets tested.
struct SkillShop : SkillsFixture {
  AktifYetenekUI& aktifSatir(size_t i) { return *pm().AktifSatirlar().at(i); }
  PasifYetenekUI& pasifSatir(size_t i) { return *pm().PasifSatirlar().at(i); }
  static bool Acik(const engine::Ref<ui::Button>& b) { return b && b->interactable(); }
  void BuyActive(size_t i) { pm().AktifYetenekSatinAl(pm().aktifYetenekler[i], &aktifSatir(i)); }
  void BuyPassive(size_t i) { pm().PasifYetenekSatinAl(static_cast<int32_t>(i), &pasifSatir(i)); }
};

// The next level costs its own number in points, so every row asks for 1 YP. A fresh game has
// none, which is why all the buttons are disabled.
TEST_F(SkillShop, FreshGameShowsEveryRowAtLevelZeroWithItsButtonDisabled) {
  LoadGame();
  ASSERT_EQ(pm().aktifYetenekler.size(), kAktif.size());
  ASSERT_EQ(pm().pasifYetenekler.size(), kPasif.size());
  ASSERT_EQ(pm().AktifSatirlar().size(), kAktif.size());
  ASSERT_EQ(pm().PasifSatirlar().size(), kPasif.size());
  for (size_t i = 0; i < kAktif.size(); ++i) {
    SCOPED_TRACE(kAktif[i]);
    EXPECT_EQ(pm().aktifYetenekler[i].yetenekAdi, kAktif[i]);
    AktifYetenekUI& row = aktifSatir(i);
    EXPECT_EQ(Text(row.yetenekAdiYazisi), kAktif[i]);
    EXPECT_EQ(Text(row.aciklamaYazisi), pm().aktifYetenekler[i].aciklama);
    EXPECT_EQ(Text(row.seviyeRakamYazisi), "Lvl 0 / 10");
    EXPECT_EQ(Text(row.maliyetYazisi), "1 YP");
    EXPECT_EQ(row.seviyeSlider->maxValue(), 10);
    EXPECT_EQ(row.seviyeSlider->value(), 0);
    EXPECT_FALSE(Acik(row.satinAlButonu));
    // The row's icon is the skill's own picture.
    ui::Image* icon = ui::FindImageNamed(row.gameObject(), "Image");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, "skill_active_" + std::to_string(i));
    // The icon is found once by its object's name and once through the row's field; both must show
    // the same picture.
    EXPECT_EQ(row.yetenekIkonu->sprite, icon->sprite);
  }
  for (size_t i = 0; i < kPasif.size(); ++i) {
    SCOPED_TRACE(kPasif[i]);
    EXPECT_EQ(pm().pasifYetenekler[i].yetenekAdi, kPasif[i]);
    PasifYetenekUI& row = pasifSatir(i);
    EXPECT_EQ(Text(row.baslikYazisi), "<b>" + kPasif[i] + "</b> Lvl 0");
    EXPECT_EQ(Text(row.aciklamaYazisi), pm().pasifYetenekler[i].aciklama);
    EXPECT_EQ(Text(row.fiyatYazisi), "1 YP");
    EXPECT_EQ(Text(row.miktarYazisi), "+1 Geliştir");
    EXPECT_EQ(row.arkaplanDolanResim->fillAmount(), 0);
    EXPECT_FALSE(Acik(row.satinAlButonu));
    EXPECT_EQ(ui::FindImageNamed(row.gameObject(), "Image")->sprite,
              "skill_passive_" + std::to_string(i));
  }
  // The panel's placeholder is gone now that the rows are there.
  EXPECT_EQ(engine.scenes().active()->Find("Canvas/AltPanel/YetenekIcerik/Yakinda"), nullptr);
}

TEST_F(SkillShop, ButtonsFollowTheYPEveryFrame) {
  LoadGame();
  mm().harcanabilirPrestijParasi = 1;
  aktif("Piyasa Şoku").seviye = 1;  // its next level costs 2
  // Levels and points were changed behind the shop's back, and the buttons catch up when a frame
  // runs.
  Frames(1);
  EXPECT_TRUE(Acik(aktifSatir(0).satinAlButonu));
  EXPECT_FALSE(Acik(aktifSatir(3).satinAlButonu));
  EXPECT_TRUE(Acik(pasifSatir(0).satinAlButonu));
  // A click of an enabled button buys; the disabled one runs nothing.
  aktifSatir(3).satinAlButonu->Click();
  EXPECT_EQ(aktif("Piyasa Şoku").seviye, 1);
  aktifSatir(0).satinAlButonu->Click();
  EXPECT_EQ(aktif("Zaman Bükücü").seviye, 1);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 0);
  // Both kinds of skill are paid from the same points, so spending the last one also disables the
  // passive row, again with the next frame.
  Frames(1);
  EXPECT_FALSE(Acik(aktifSatir(0).satinAlButonu));
  EXPECT_FALSE(Acik(pasifSatir(0).satinAlButonu));
}

TEST_F(SkillShop, ActivePurchasePaysTheExactPriceAndIsStored) {
  struct Case {
    int level;
    double yp;
    int levelAfter;
    double ypAfter;
  };
  // The price is the level being bought: going from 3 to 4 costs 4, and from 9 to 10 costs 10,
  // which leaves 90 of 100.
  const Case cases[] = {
      {3, 4, 4, 0},        // exactly the price is enough
      {3, 3.99, 3, 3.99},  // a little less is not
      {0, 1, 1, 0},        //
      {9, 100, 10, 90},    // the last level
      {10, 100, 10, 100},  // nothing beyond the maximum
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    prefs().DeleteAll();
    LoadGame();
    // Set in memory after the load, so the store holds no key for this skill until a purchase
    // writes one.
    aktif("Kafein Koması").seviye = c.level;
    mm().harcanabilirPrestijParasi = c.yp;
    BuyActive(1);
    EXPECT_EQ(aktif("Kafein Koması").seviye, c.levelAfter);
    EXPECT_DOUBLE_EQ(mm().harcanabilirPrestijParasi, c.ypAfter);
    bool bought = c.levelAfter > c.level;
    EXPECT_EQ(Durum(), bought ? "Kafein Koması Geliştirildi!" : "");
    // The default of -1 tells a key that was never written from a stored 0: a refused purchase
    // must leave no trace.
    EXPECT_EQ(prefs().GetInt("AktifYetenek_Kafein Koması", -1), bought ? c.levelAfter : -1);
    if (bought) {
      AktifYetenekUI& row = aktifSatir(1);
      // At the maximum there is no next level, so the row shows words in place of the level and
      // the price.
      bool max = c.levelAfter == 10;
      EXPECT_EQ(Text(row.seviyeRakamYazisi),
                max ? "MAX" : "Lvl " + std::to_string(c.levelAfter) + " / 10");
      EXPECT_EQ(Text(row.maliyetYazisi),
                max ? "Tamamlandı" : std::to_string(c.levelAfter + 1) + " YP");
      EXPECT_EQ(row.seviyeSlider->value(), c.levelAfter);
    }
    // A purchase leaves the economy's save to its own next run.
    EXPECT_FALSE(prefs().HasKey("AktifYetenek_1"));
  }
}

// Passive skills follow the same price rule up to level 100. From 49 to 50 costs 50, and from 99
// to 100 costs 100, which leaves 900 of 1000. The fill is the level over 100, so level 50 shows
// one half.
TEST_F(SkillShop, PassivePurchaseShowsTheLevelAndTheFillUpToTheMaximum) {
  LoadGame();
  // The reference stays good for the whole test because no further load replaces the list.
  game::PasifYetenekData& borsa = pm().pasifYetenekler[2];
  borsa.seviye = 49;
  mm().harcanabilirPrestijParasi = 50;
  BuyPassive(2);
  EXPECT_EQ(borsa.seviye, 50);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 0);
  EXPECT_EQ(Durum(), "Borsa Kurdu Geliştirildi!");
  EXPECT_EQ(Text(pasifSatir(2).baslikYazisi), "<b>Borsa Kurdu</b> Lvl 50");
  EXPECT_EQ(Text(pasifSatir(2).fiyatYazisi), "51 YP");
  EXPECT_FLOAT_EQ(pasifSatir(2).arkaplanDolanResim->fillAmount(), 0.5f);
  EXPECT_EQ(prefs().GetInt("PasifYetenek_Borsa Kurdu", -1), 50);

  borsa.seviye = 99;
  mm().harcanabilirPrestijParasi = 1000;
  BuyPassive(2);
  EXPECT_EQ(borsa.seviye, 100);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 900);
  EXPECT_EQ(Text(pasifSatir(2).baslikYazisi), "<b>Borsa Kurdu</b> MAX");
  EXPECT_EQ(Text(pasifSatir(2).fiyatYazisi), "Tamamlandı");
  EXPECT_EQ(pasifSatir(2).arkaplanDolanResim->fillAmount(), 1);
  Frames(1);
  // 900 points are left, so it is the maximum and not the price that disables the button.
  EXPECT_FALSE(Acik(pasifSatir(2).satinAlButonu));
  BuyPassive(2);
  EXPECT_EQ(borsa.seviye, 100);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 900);

  // A position that is no passive skill buys nothing.
  pm().PasifYetenekSatinAl(4, nullptr);
  pm().PasifYetenekSatinAl(-1, nullptr);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 900);
}

TEST_F(SkillShop, WithoutTheEconomyNothingIsSoldOrEnabled) {
  LoadGame();
  mm().harcanabilirPrestijParasi = 10;
  Frames(1);
  ASSERT_TRUE(Acik(aktifSatir(0).satinAlButonu));
  // From here on mm() has nothing to return, so the rest of the test goes through the skill
  // manager and the rows alone.
  engine::DestroyImmediate(mm().gameObject());
  Frames(1);
  // The last state stays; the purchase does nothing.
  EXPECT_TRUE(Acik(aktifSatir(0).satinAlButonu));
  BuyActive(0);
  EXPECT_EQ(aktif("Zaman Bükücü").seviye, 0);
}

TEST_F(SkillShop, AnswersForTheRestOfTheGame) {
  LoadGame();
  struct Case {
    const char* name;
    int level;
    bool unlocked;
    float cooldown;
  };
  // Each level adds 900 s to a base that depends on the skill: none for "Zaman Bükücü" and "Kafein
  // Koması", 300 s for "Agresif Pazarlama" and 900 s for the other two. "Agresif Pazarlama" at
  // level 10 thus gives 300 + 9000 = 9300. The formula also answers for level 0, where a locked
  // skill returns its bare base.
  const Case cases[] = {
      {"Zaman Bükücü", 1, true, 900},        {"Kafein Koması", 2, true, 1800},
      {"Agresif Pazarlama", 1, true, 1200},  {"Agresif Pazarlama", 2, true, 2100},
      {"Agresif Pazarlama", 10, true, 9300}, {"Piyasa Şoku", 10, true, 9900},
      {"Melek Yatırım Fonu", 2, true, 2700}, {"Zaman Bükücü", 0, false, 0},
      {"Piyasa Şoku", 0, false, 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.level));
    aktif(c.name).seviye = c.level;
    EXPECT_EQ(pm().YetenekAcikMi(c.name), c.unlocked);
    EXPECT_EQ(pm().GetYetenekCooldown(c.name), c.cooldown);
  }
  // Names are compared exactly.
  for (const char* name : {"zaman bükücü", "Zaman Bukucu", "", "Zaman Bükücü "}) {
    // Case, accents and trailing spaces all count. A name that is not found is locked and gets the
    // general cooldown of 900 s.
    EXPECT_FALSE(pm().YetenekAcikMi(name)) << name;
    EXPECT_EQ(pm().GetYetenekCooldown(name), 900) << name;
  }
  // The cap is 2 hours plus one per level, so level 3 gives 5.
  for (auto [level, hours] : {std::pair{0, 2.f}, {3, 5.f}, {100, 102.f}}) {
    pm().pasifYetenekler[1].seviye = level;
    EXPECT_EQ(pm().GetOfflineKasaLimitSuresiSaat(), hours) << level;
  }
  // With the skill gone from the list, the base of 2 hours is left, although its level was 100 a
  // moment before.
  pm().pasifYetenekler.erase(pm().pasifYetenekler.begin() + 1);
  EXPECT_EQ(pm().GetOfflineKasaLimitSuresiSaat(), 2.f);
}

// Levels as stored under both families, and what the game loads.
struct StoredLevels : SkillShop {};

TEST_F(StoredLevels, PositionKeysOfAnEconomySaveWinOverTheNameKeys) {
  // Position 3 is "Piyasa Şoku" and passive position 2 is "Borsa Kurdu", so both families hold a
  // level for the same two skills, with different values to show which one was read.
  prefs().SetInt("AktifYetenek_Piyasa Şoku", 2);
  prefs().SetInt("PasifYetenek_Borsa Kurdu", 7);
  prefs().SetInt("AktifYetenek_3", 5);
  prefs().SetInt("PasifYetenek_2", 9);
  LoadGame();
  // No economy save: the names stand.
  EXPECT_EQ(aktif("Piyasa Şoku").seviye, 2);
  EXPECT_EQ(pm().pasifYetenekler[2].seviye, 7);
  EXPECT_EQ(Text(aktifSatir(3).seviyeRakamYazisi), "Lvl 2 / 10");

  // Nothing else changes in the store: the presence of an economy save alone turns the choice to
  // the position keys.
  EconomySave();
  LoadGame();
  EXPECT_EQ(aktif("Piyasa Şoku").seviye, 5);
  EXPECT_EQ(pm().pasifYetenekler[2].seviye, 9);
  // The rows are built with the loaded levels.
  EXPECT_EQ(Text(aktifSatir(3).seviyeRakamYazisi), "Lvl 5 / 10");
  EXPECT_EQ(Text(pasifSatir(2).baslikYazisi), "<b>Borsa Kurdu</b> Lvl 9");

  // Every economy save writes the position family; the name family is left as it was.
  mm().SaveData();
  for (size_t i = 0; i < kAktif.size(); ++i)
    EXPECT_EQ(prefs().GetInt("AktifYetenek_" + std::to_string(i), -1), i == 3 ? 5 : 0);
  for (size_t i = 0; i < kPasif.size(); ++i)
    EXPECT_EQ(prefs().GetInt("PasifYetenek_" + std::to_string(i), -1), i == 2 ? 9 : 0);
  EXPECT_EQ(prefs().GetInt("AktifYetenek_Piyasa Şoku"), 2);
}

// Level and points must go back together. The purchase has already stored level 1 under the name,
// but the economy's save still holds level 0 and 3 points. Reading the name key with the old
// points would give the level away for free.
TEST_F(StoredLevels, APurchaseLostBeforeTheNextEconomySaveComesBackAsTheEconomySavedIt) {
  EconomySave();
  prefs().SetString("P_Para", "3");
  LoadGame();
  // Writes position keys at level 0, which the next load follows.
  mm().SaveData();
  BuyActive(0);
  ASSERT_EQ(aktif("Zaman Bükücü").seviye, 1);
  ASSERT_EQ(prefs().GetInt("AktifYetenek_Zaman Bükücü"), 1);
  // The game stops here without its quit step; the next start reads what was flushed.
  LoadGame();
  EXPECT_EQ(aktif("Zaman Bükücü").seviye, 0);
  EXPECT_EQ(mm().harcanabilirPrestijParasi, 3);
}

// Each case puts the same value under one active and one passive key, so up to two warnings can
// come. Numbers outside the range are moved to its nearest end: 50 becomes 10 for the active skill
// but stands for the passive one, which makes one warning. A value of another type is not
// converted: 2.7 and the text "4" both load as 0.
TEST_F(StoredLevels, UnsoundStoredLevelsLoadSoundWithOneWarningEach) {
  struct Case {
    const char* what;
    std::function<void(engine::PreferenceStore&, const std::string&)> store;
    int active;       // as loaded for an active skill (maximum 10)
    int passive;      // and for a passive one (maximum 100)
    size_t warnings;  // 50 is within the passive maximum
  };
  const Case cases[] = {
      {"in range", [](auto& p, auto& k) { p.SetInt(k, 7); }, 7, 7, 0},
      {"negative", [](auto& p, auto& k) { p.SetInt(k, -3); }, 0, 0, 2},
      {"above the maximum", [](auto& p, auto& k) { p.SetInt(k, 50); }, 10, 50, 1},
      {"far above", [](auto& p, auto& k) { p.SetInt(k, 2147483647); }, 10, 100, 2},
      {"a fraction", [](auto& p, auto& k) { p.SetFloat(k, 2.7f); }, 0, 0, 2},
      {"a number as text", [](auto& p, auto& k) { p.SetString(k, "4"); }, 0, 0, 2},
      {"unreadable text", [](auto& p, auto& k) { p.SetString(k, "dört"); }, 0, 0, 2},
  };
  for (bool byPosition : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (byPosition ? " by position" : " by name"));
      prefs().DeleteAll();
      // Without an economy save the position keys would be ignored and the case would test
      // nothing.
      if (byPosition) EconomySave();
      c.store(prefs(), byPosition ? "AktifYetenek_4" : "AktifYetenek_Melek Yatırım Fonu");
      c.store(prefs(), byPosition ? "PasifYetenek_0" : "PasifYetenek_Geleceğe Yatırım");
      engine::LogCapture log;
      LoadGame();
      EXPECT_EQ(aktif("Melek Yatırım Fonu").seviye, c.active);
      EXPECT_EQ(pm().pasifYetenekler[0].seviye, c.passive);
      // "Yetenek_" is common to the active and passive keys of both families, so this counts their
      // warnings and leaves out others.
      size_t warnings = 0;
      for (const auto& line : log.lines())
        warnings += line.level == engine::LogLevel::Warning &&
                    line.text.find("Yetenek_") != std::string::npos;
      EXPECT_EQ(warnings, c.warnings);
      // The row of a loaded maximum shows it, and its fill never goes past full.
      EXPECT_LE(pasifSatir(0).arkaplanDolanResim->fillAmount(), 1.f);
      if (c.active == 10) {
        EXPECT_EQ(Text(aktifSatir(4).seviyeRakamYazisi), "MAX");
      }
    }
  }
}

// What the passive levels change in the economy.
struct PassiveEffects : SkillShop {};

// Each level takes 0.5 % off the base target of 1000000: level 1 gives 995000, level 40 gives
// 800000 and level 100 half.
TEST_F(PassiveEffects, FutureInvestmentDiscountsThePublicOfferingTarget) {
  struct Case {
    int level;
    double target;
  };
  for (auto c : {Case{0, 1000000}, Case{1, 995000}, Case{40, 800000}, Case{100, 500000}}) {
    SCOPED_TRACE(c.level);
    prefs().DeleteAll();
    LoadGame();
    // The level is set after the load and counts at once, since the target is worked out from the
    // current level when asked for.
    pm().pasifYetenekler[0].seviye = c.level;
    EXPECT_DOUBLE_EQ(mm().GuncelHalkaArzHedefi(), c.target);
    // The offering tests the discounted target: a cent short does nothing.
    mm().toplamKazanilanNakit = c.target - 0.01;
    mm().PrestijYap();
    EXPECT_EQ(mm().toplamPrestijPuani, 0);
    mm().toplamKazanilanNakit = c.target;
    // The main screen's progress runs against the same target.
    game::UIManager::instance->EkraniGuncelle();
    // The screen was refreshed by hand just before, so button and fill can be checked without
    // running a frame.
    EXPECT_TRUE(game::UIManager::instance->halkaArzButonu->interactable());
    EXPECT_EQ(game::UIManager::instance->halkaArzDolumImaj->fillAmount(), 1);
    mm().PrestijYap();
    EXPECT_EQ(mm().toplamPrestijPuani, 1);
    // The next base target is undiscounted times 500.
    EXPECT_EQ(prefs().GetString("HalkaArzHedefi"), "500000000");
    Frames(1);  // the reload
  }
}

// The player was away for 5 hours, and the cap is 2 hours plus one per level. Level 0 counts 2
// hours, or 7200 s. Level 3 allows exactly the 5 hours, or 18000 s. Level 100 would allow 102
// hours, but no more than the real absence is paid.
TEST_F(PassiveEffects, OfflineEmpireRaisesTheOfflineCap) {
  for (auto [level, counted] : {std::pair{0, 7200.0}, {3, 18000.0}, {100, 5 * 3600.0}}) {
    SCOPED_TRACE(level);
    prefs().DeleteAll();
    EconomySave();
    prefs().SetInt("YatL_0", 1);  // 1 $/s
    // Stored by position because the economy save above makes the load read that family.
    prefs().SetInt("PasifYetenek_1", level);
    prefs().SetString("SonCikis",
                      std::to_string(engine::DateTime::Now().AddSeconds(-5 * 3600).ToBinary()));
    LoadGame(0.0f);
    Frames(6, 0.02f);
    // At 1 $/s the counted seconds are the amount before the factor, so level 0 comes to 7207.2.
    EXPECT_NEAR(mm().bekleyenOfflineKazanc, counted * 1.001, 1e-6);
  }
}

}  // namespace
