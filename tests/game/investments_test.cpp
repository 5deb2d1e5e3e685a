/*
 * Exercises purchases of investments and prestige skills: a test loads a game through the fixture,
 * puts a balance and a buy mode into the money manager, buys by position, then reads back levels,
 * prices, statistics and stored keys. Prices grow by a constant factor per level, so the expected
 * totals are geometric sums. The desk tests also step frames, because the scene objects tied to
 * investments appear over time. Stored keys survive a load, so loops that load repeatedly clear
 * them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy_fixture.h"
#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"

namespace {

using Investments = EconomyFixture;

// The order matters because a position is an investment's identity: purchases take the index, and
// so do stored keys such as YatL_0 and the desk list.
TEST_F(Investments, CataloguesAreBuiltInTableOrder) {
  LoadGame();
  ASSERT_EQ(ym().yatirimlar.size(), 8u);
  ASSERT_EQ(ym().yetenekMarketi.size(), 10u);
  EXPECT_EQ(ym().yatirimlar[0].yatirimAdi, "Limonata Standı");
  EXPECT_EQ(ym().yatirimlar[5].yatirimAdi, "Kripto Maden Çiftliği");
  EXPECT_EQ(ym().yatirimlar[7].yatirimAdi, "Uzay Limanı");
  EXPECT_EQ(ym().yatirimlar[7].baslangicMaliyeti, 450000000);
  EXPECT_EQ(ym().yatirimlar[7].saniyelikGetiri, 1500000);
  EXPECT_EQ(ym().yetenekMarketi[1].yetenekAdi, "Hızlı İşlemler");
  EXPECT_EQ(ym().yetenekMarketi[9].baslangicMaliyeti, 1000);
  for (const auto& inv : ym().yatirimlar) {
    EXPECT_EQ(inv.seviye, 0);
    EXPECT_EQ(inv.maliyet, inv.baslangicMaliyeti);
    // Compared as a float on purpose. Widened to double, 1.12f is 1.1200000047683716, which is why
    // the expected prices below use that factor and not 1.12.
    EXPECT_EQ(inv.fiyatArtisOrani, 1.12f);
  }
}

TEST_F(Investments, BuyingInEveryMode) {
  struct Case {
    const char* mode;
    double cash;
    int level;     // after the purchase; 0 when refused
    double spent;  // total price paid
    // Price of the next single level, 15 times the factor to the power of the level reached; a
    // refused purchase leaves it at 15.
    double nextPrice;
  };
  // Modes 1, 10 and 100 are all or nothing, while MAX takes as many levels as the cash covers.
  // With 1000, 19 levels cost about 951.60; the 20th would cost about 129.19 and only 48.40 is
  // left.
  const Case cases[] = {
      {"1", 15, 1, 15, 16.800000071525574},
      {"1", 14.99, 0, 0, 15},
      {"10", 263.2310321120025, 10, 263.2310321120025, 46.58772510862367},
      {"10", 263.23, 0, 0, 15},  // cash for nine units only
      {"100", 1e9, 100, 15 * (std::pow(1.1200000047683716, 100) - 1) / 0.12000000476837158,
       15 * std::pow(1.1200000047683716, 100)},
      {"MAX", 1000, 19, 951.5952605779703, 15 * std::pow(1.1200000047683716, 19)},
      {"MAX", 14, 0, 0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.cash));
    // The previous case may have saved a purchase; without this the next load would start from its
    // level and price.
    prefs().DeleteAll();
    LoadGame();
    mm().mevcutMod = c.mode;
    mm().nakit = c.cash;
    ym().SatinalYatirim(0);
    const auto& inv = ym().yatirimlar[0];
    EXPECT_EQ(inv.seviye, c.level);
    // The tolerance scales with the starting cash, because subtracting a small price from 1e9
    // loses absolute precision.
    EXPECT_NEAR(mm().nakit, c.cash - c.spent, 1e-9 * c.cash);
    EXPECT_NEAR(inv.maliyet, c.nextPrice, 1e-12 * c.nextPrice);
    EXPECT_DOUBLE_EQ(mm().toplamPasifGelir, c.level * 1.0);
    EXPECT_EQ(sm().data.sahipOlunanToplamBina, c.level);
    EXPECT_NEAR(sm().data.binalaraHarcananPara, c.spent, 1e-9 * c.cash);
    EXPECT_EQ(sm().data.maksimumBinaSeviyesi, c.level);
    // A purchase saves the economy at once; a refusal saves nothing.
    EXPECT_EQ(prefs().HasKey("Nakit"), c.level > 0);
    if (c.level > 0) {
      // The fallback of -1 makes a missing key fail the check.
      EXPECT_EQ(prefs().GetInt("YatL_0", -1), c.level);
    }
    // No XP and no run earnings from buying.
    EXPECT_EQ(mm().mevcutXP, 0);
    EXPECT_EQ(mm().toplamKazanilanNakit, 0);
  }
}

TEST_F(Investments, MaximumLevelTracksTheHighestInvestment) {
  LoadGame();
  mm().nakit = 1e7;
  mm().mevcutMod = "10";
  ym().SatinalYatirim(1);
  mm().mevcutMod = "1";
  ym().SatinalYatirim(0);
  ym().SatinalYatirim(0);
  // The total adds all levels, 10 + 2, while the maximum takes the highest single investment, 10.
  EXPECT_EQ(sm().data.sahipOlunanToplamBina, 12);
  EXPECT_EQ(sm().data.maksimumBinaSeviyesi, 10);
  EXPECT_DOUBLE_EQ(mm().toplamPasifGelir, 2 * 1 + 10 * 8);
  // Positions outside the catalogue are ignored.
  double cash = mm().nakit;
  // With 8 investments and 10 skills, 8 and 10 are the first positions past the end.
  ym().SatinalYatirim(8);
  ym().SatinalYatirim(-1);
  ym().SatinalMarket(10);
  EXPECT_EQ(mm().nakit, cash);
}

TEST_F(Investments, PrestigeSkillsInEveryMode) {
  struct Case {
    const char* mode;
    double currency;
    int level;
    double left;
    double nextPrice;
  };
  // A skill's price starts at 1 and doubles, so n levels cost 2^n - 1: ten cost 1023, and 1022 is
  // refused. In MAX mode 10 buys three levels for 7, and the 3 left cannot pay the next price of
  // 8.
  const Case cases[] = {
      {"1", 1, 1, 0, 2},
      {"1", 0.5, 0, 0.5, 1},
      {"10", 1023, 10, 0, 1024},
      {"10", 1022, 0, 1022, 1},
      {"100", 1e40, 100, 1e40 - (std::pow(2.0, 100) - 1), std::pow(2.0, 100)},
      {"MAX", 7, 3, 0, 8},
      {"MAX", 10, 3, 3, 8},
      {"MAX", 0.9, 0, 0.9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.currency));
    prefs().DeleteAll();
    LoadGame();
    mm().mevcutMod = c.mode;
    mm().harcanabilirPrestijParasi = c.currency;
    ym().SatinalMarket(0);
    EXPECT_EQ(ym().yetenekMarketi[0].seviye, c.level);
    EXPECT_DOUBLE_EQ(mm().harcanabilirPrestijParasi, c.left);
    EXPECT_DOUBLE_EQ(ym().yetenekMarketi[0].maliyet, c.nextPrice);
    EXPECT_EQ(prefs().HasKey("Nakit"), c.level > 0);
    EXPECT_NEAR(ym().ToplamYetenekBonusu(), 0.2 * c.level, 1e-12);
  }
}

TEST_F(Investments, SynergyAndSkillBonusEnterTheMultiplier) {
  LoadGame();
  EXPECT_EQ(ym().ToplamSinerjiCarpani(), 0);
  EXPECT_EQ(ym().ToplamYetenekBonusu(), 0);
  // Levels are written straight into the catalogue, without a purchase, so the bonuses have to be
  // derived from the current levels when they are asked for.
  ym().yatirimlar[0].seviye = 100;
  ym().yatirimlar[3].seviye = 150;
  EXPECT_NEAR(ym().ToplamSinerjiCarpani(), 0.25, 1e-12);
  ym().yetenekMarketi[4].seviye = 1;
  EXPECT_NEAR(ym().ToplamYetenekBonusu(), 0.2, 1e-12);
  // Synergy and skill bonus are each added to 1 and then multiplied: 1.25 * 1.2 = 1.5.
  EXPECT_NEAR(mm().ToplamNetCarpan(), 1.25 * 1.2, 1e-12);
}

TEST_F(Investments, PrestigeResetKeepsThePrestigeSkills) {
  LoadGame();
  mm().nakit = 1e6;
  mm().mevcutMod = "10";
  ym().SatinalYatirim(0);
  ym().SatinalYatirim(2);
  // 3 pays for the levels priced 1 and 2, which leaves the skill at level 2 with a next price of
  // 4.
  mm().harcanabilirPrestijParasi = 3;
  mm().mevcutMod = "MAX";
  ym().SatinalMarket(0);
  ym().TumYatirimlariSifirla();
  for (const auto& inv : ym().yatirimlar) {
    EXPECT_EQ(inv.seviye, 0);
    EXPECT_EQ(inv.maliyet, inv.baslangicMaliyeti);
  }
  EXPECT_EQ(ym().yetenekMarketi[0].seviye, 2);
  EXPECT_EQ(ym().yetenekMarketi[0].maliyet, 4);
}

// Desk objects: three of the eight positions have one, the rest are gaps.
struct Desks : EconomyFixture {
  std::vector<engine::Ref<engine::GameObject>> desks;
  Desks() {
    // The hook fills the scene while it loads, so desks is valid only after LoadGame; clearing it
    // first drops handles from an earlier load.
    extraSceneData = [this](engine::Scene& s) {
      auto& parent = s.CreateObject("Masalar");
      desks.clear();
      auto* y = s.Find("Managers/YatirimManager")->GetComponent<game::YatirimManager>();
      // Entries 0 and 2 receive an object, entry 1 stays empty, and positions 3 to 7 lie past the
      // end of the list.
      y->yatirimObjeleri.resize(3);
      for (int i : {0, 2}) {
        auto& d = parent.CreateChild("desk_" + std::to_string(i));
        y->yatirimObjeleri[i] = d.ref();
      }
      desks = y->yatirimObjeleri;
    };
  }
  // Returns -1 when the desk has no canvas group, a value no real opacity takes. Desks are created
  // without one, so its presence shows that a fade has begun.
  float Alpha(int i) {
    auto* g = desks[i]->GetComponent<ui::CanvasGroup>();
    return g ? g->alpha : -1;
  }
};

TEST_F(Desks, FirstPurchaseFadesTheDeskInOverSixTenthsOfASecond) {
  LoadGame();
  // Ten frames outlast the tenth of a second after which saved levels show their desks, so a desk
  // still hidden here really has no level.
  Frames(10);
  EXPECT_FALSE(desks[0]->activeSelf());
  EXPECT_FALSE(desks[2]->activeSelf());
  mm().nakit = 1000;
  ym().SatinalYatirim(0);
  ASSERT_TRUE(desks[0]->activeSelf());
  EXPECT_FALSE(desks[2]->activeSelf());
  // The first pass runs at once with the current frame time.
  EXPECT_NEAR(Alpha(0), (1.0f / 60) / 0.6f, 1e-4);
  Frames(18);  // 0.3 s later
  // One pass at the purchase plus 18 frames makes 19 steps of 1/36 each, about 0.53.
  EXPECT_NEAR(Alpha(0), 19 * (1.0f / 60) / 0.6f, 1e-3);
  Frames(30);
  // By now 49 steps have passed where 36 suffice, so the exact 1 also shows that the opacity is
  // clamped.
  EXPECT_EQ(Alpha(0), 1.0f);
  // A second purchase of a shown desk starts no second fade.
  ym().SatinalYatirim(0);
  EXPECT_EQ(Alpha(0), 1.0f);
  // A purchase for a position without a desk is fine.
  ym().SatinalYatirim(1);
  ym().SatinalYatirim(5);
  EXPECT_EQ(ym().yatirimlar[5].seviye, 0);  // too dear, nothing bought
}

TEST_F(Desks, SavedLevelsShowTheirDesksAfterATenthOfASecondWithoutFade) {
  // Builds a save by hand from the cash key and the level of position 2.
  prefs().SetString("Nakit", "0");
  prefs().SetInt("YatL_2", 4);
  LoadGame(0.02f);
  EXPECT_FALSE(desks[2]->activeSelf());
  // The load itself counts as the first 0.02 s. The two checks fall at 0.08 s and 0.14 s, clearly
  // on either side of the 0.1 s delay and not on its edge.
  Frames(3, 0.02f);  // 0.08 s
  EXPECT_FALSE(desks[2]->activeSelf());
  Frames(3, 0.02f);  // 0.14 s
  EXPECT_TRUE(desks[2]->activeSelf());
  EXPECT_FALSE(desks[0]->activeSelf());
  EXPECT_EQ(desks[2]->GetComponent<ui::CanvasGroup>(), nullptr);
  // The prestige reset hides them again.
  ym().TumYatirimlariSifirla();
  // Checked without stepping a frame: the reset hides desks at once.
  EXPECT_FALSE(desks[2]->activeSelf());
}

}  // namespace
