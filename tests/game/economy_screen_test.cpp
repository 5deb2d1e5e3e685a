#include <gtest/gtest.h>

#include <string>

#include "economy_fixture.h"
#include "engine/DateTime.h"
#include "game/interface/UIManager.h"
#include "ui/Label.h"

namespace {

// The economy inside the whole game scene: what it reports on the main screen's status line.
struct EconomyOnScreen : EconomyFixture {
  EconomyOnScreen() { wholeGameScene = true; }
  std::string Status() {
    auto* ui = game::UIManager::instance.get();
    auto* label = ui ? ui->durumYazisi.get() : nullptr;
    return label ? label->text() : "<no status line>";
  }
};

TEST_F(EconomyOnScreen, StatusMessagesOfTheEconomy) {
  LoadGame();
  ASSERT_TRUE(game::UIManager::instance);

  mm().xpCarpani = 0;  // a mega tap without the level it would bring
  random->draws = {0.5f};
  mm().ElleParaKazan();
  EXPECT_EQ(Status(), " MEGA TIKLAMA! 100X KAZANÇ! ");
  mm().xpCarpani = 1;

  // A mega tap that levels up: the level-up message replaces the mega one.
  random->draws = {0.5f};
  mm().ElleParaKazan();
  EXPECT_EQ(Status(), " LEVEL UP! Şirket Seviyesi 2 Oldu!");
  // A climb of several levels leaves the last one.
  mm().XPEkle(10000);
  EXPECT_EQ(Status(), " LEVEL UP! Şirket Seviyesi 4 Oldu!");

  mm().nakit = 10;
  mm().TiklamaSeviyesiniYukselt();
  EXPECT_EQ(Status(), "Yetersiz Nakit!");
  mm().nakit = 50;
  mm().TiklamaSeviyesiniYukselt();
  EXPECT_EQ(Status(), "Tık Gücü Artırıldı!");
}

TEST_F(EconomyOnScreen, LuckyBonusReportsItselfEvenWithoutIncome) {
  LoadGame(0.0f);
  random->draws = {90.f};
  RunUntil(20);
  EXPECT_EQ(Status(), "Şanslı Bonus! (100x Gelir)");
  EXPECT_EQ(mm().nakit, 0);
}

TEST_F(EconomyOnScreen, OfflineOfferShowsInItsPanelAndCollectingClosesIt) {
  prefs().SetString("Nakit", "0");
  prefs().SetInt("YatL_1", 2);  // 16 $/s
  prefs().SetString("SonCikis",
                    std::to_string(engine::DateTime::Now().AddSeconds(-3 * 3600).ToBinary()));
  LoadGame(0.0f);
  Frames(6, 0.02f);
  auto& ui = *game::UIManager::instance;
  ASSERT_TRUE(ui.offlinePanel);
  double offer = 7200 * 16 * 1.002;
  EXPECT_NEAR(mm().bekleyenOfflineKazanc, offer, 1e-6);
  EXPECT_TRUE(ui.offlinePanel->activeSelf());
  EXPECT_EQ(ui.offlineKazancYazisi->text(),
            "Siz Yokken: " + game::MoneyManager::ParaFormatla(offer));
  mm().OfflineKazanciNormalAl();
  EXPECT_FALSE(ui.offlinePanel->activeSelf());
  EXPECT_GE(mm().nakit, offer);
}

}  // namespace
