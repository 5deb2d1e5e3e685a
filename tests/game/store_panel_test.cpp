/*
 * Checks the store as the game's own scene builds it, with no hand-made rows or labels. The
 * fixture fills the preferences with a save, loads the scene and runs one frame. The tests then
 * look up objects by name under the scene's root and compare what their labels show with the state
 * of the StoreManager instance. Purchases go through Click on a row's button, so the way from
 * button to store to label is covered as a whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ScreenParts.h"
#include "game/store/MagazaItemUI.h"
#include "game/store/StoreManager.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

// The store inside the real game scene.
struct StorePanel : ::testing::Test {
  engine::Engine engine;
  engine::GameObject* root = nullptr;

  StorePanel() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    // Culture and saved keys are set before the scene loads, because its managers take their
    // starting state from them.
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    // A save with ten lemonade stands (10 $ a second) and 300 GC.
    engine.prefs().SetString("Nakit", "0");
    engine.prefs().SetInt("YatL_0", 10);
    engine.prefs().SetInt("GoldCoin", 300);
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
    engine.Step(1.0f / 60);
    root = &engine.scenes().active()->root();
  }
  game::StoreManager& store() { return *game::StoreManager::instance; }
};

TEST_F(StorePanel, TheStoreContentHoldsOneRowPerItemWithItsOwnIcon) {
  engine::GameObject* content = ui::FindObjectNamed(*root, "MagazaIcerik");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(ui::FindObjectNamed(*content, "Yakinda"), nullptr)
      << "the store is no longer coming soon";
  engine::GameObject* list = ui::FindObjectNamed(*content, "MagazaListesiIcerik");
  ASSERT_NE(list, nullptr);
  // These counts are fatal on failure, since the loop below indexes the list's children by the
  // same numbers.
  ASSERT_EQ(list->childCount(), 11u);
  ASSERT_EQ(store().uretilenUIBilesenleri().size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    auto* view = list->child(i)->GetComponent<game::MagazaItemUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->baslikYazisi->text(), store().magazaUrunleri[i].urunAdi);
    EXPECT_EQ(view->aciklamaYazisi->text(), store().magazaUrunleri[i].urunAciklamasi);
    ASSERT_TRUE(view->ikon);
    EXPECT_TRUE(game::screen::PictureExists(view->ikon->sprite)) << view->ikon->sprite;
    // With j below i no pair is compared twice: row 10 is held against icons 0 to 9, 55
    // comparisons in all.
    for (size_t j = 0; j < i; ++j)
      EXPECT_NE(view->ikon->sprite, store().magazaIkonlari[j]) << "every item has its own";
  }
}

TEST_F(StorePanel, ARowTapUpdatesTheBalanceInTheTopBar) {
  engine::GameObject* top = ui::FindObjectNamed(*root, "UstPanel");
  ASSERT_NE(top, nullptr);
  engine::GameObject* balance = ui::FindObjectNamed(*top, "GoldCoin");
  ASSERT_NE(balance, nullptr);
  ui::Label* label = balance->GetComponent<ui::Label>();
  EXPECT_EQ(label->text(), "300 GC");
  // Compares addresses, so a second label that merely shows the same text would not pass.
  EXPECT_EQ(store().goldCoinAnaYazisi.get(), label);

  // The small pack is row 5; its button is a real button of the row.
  auto* view = store().uretilenUIBilesenleri().at(5).get();
  ASSERT_TRUE(view->satinAlButonu);
  EXPECT_EQ(view->fiyatYazisi->text(), "ÜCRETSİZ");
  EXPECT_TRUE(view->satinAlButonu->Click());
  // Read with no frame in between: the tap itself has to refresh the label, from 300 to 300 + 10.
  EXPECT_EQ(label->text(), "310 GC");

  // The countdown label is in place and empty while no campaign runs.
  ASSERT_TRUE(store().carpanSureAnaYazisi);
  EXPECT_EQ(store().carpanSureAnaYazisi->text(), "");
}

TEST_F(StorePanel, TheGoldenVisaDoublesTheShownIncomes) {
  auto* ui = game::UIManager::instance.get();
  ASSERT_TRUE(ui && ui->isletmeGeliriYazisi && ui->ustPanelSaniyelikGelirYazisi);
  for (int i = 0; i < 12; ++i) engine.Step(1.0f / 60);  // past a refresh of the screen
  auto& mm = *game::MoneyManager::instance;
  const double shown = mm.toplamPasifGelir * mm.ToplamNetCarpan();
  const std::string before = ui->isletmeGeliriYazisi->text();
  EXPECT_EQ(before, "İşletme Geliri: " + game::MoneyManager::ParaFormatla(shown) + "/s");

  auto* visa = store().uretilenUIBilesenleri().at(4).get();
  // Stops the test if row 4 is another item, before the tap buys it.
  ASSERT_EQ(store().magazaUrunleri[4].urunTipi, game::MagazaUrunTipi::AltinVize);
  EXPECT_TRUE(visa->satinAlButonu->Click());
  EXPECT_EQ(store().goldCoin, 50);
  EXPECT_EQ(visa->fiyatYazisi->text(), "ALINDI");
  // The income text is refreshed from time to time, not by the tap, so 12 frames (0.2 seconds)
  // pass before it is read.
  for (int i = 0; i < 12; ++i) engine.Step(1.0f / 60);
  EXPECT_EQ(ui->isletmeGeliriYazisi->text(),
            "İşletme Geliri: " + game::MoneyManager::ParaFormatla(2 * shown) + "/s");
  // With an income of 0 the doubled text would equal the old one and the check above would prove
  // nothing.
  EXPECT_NE(ui->isletmeGeliriYazisi->text(), before);
  EXPECT_EQ(
      ui->ustPanelSaniyelikGelirYazisi->text(),
      "Toplam Gelir\n<color=#00FFFF>" + game::MoneyManager::ParaFormatla(2 * shown) + "/s</color>");
}

}  // namespace
