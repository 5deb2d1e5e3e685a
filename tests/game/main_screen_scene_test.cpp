#include <gtest/gtest.h>

#include <memory>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/scenes/Scenes.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

// The real game scene, played through pointer events on a phone-sized window.
struct MainScreenScene : ::testing::Test {
  engine::Engine engine;
  ui::EventSystem events;

  MainScreenScene() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("en-US"));
    engine.SetRandom(std::make_unique<engine::SeededRandom>(3));
    engine.device().screenWidth = 540;
    engine.device().screenHeight = 960;
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(1);
    engine.Step(1.0f / 60);
  }
  game::UIManager& ui() { return *game::UIManager::instance; }
  game::MoneyManager& mm() { return *game::MoneyManager::instance; }

  // Presses and releases the pointer over the middle of an element, as a player would.
  void Tap(const engine::GameObject& obj) {
    auto* rt = obj.GetComponent<ui::RectTransform>();
    ASSERT_NE(rt, nullptr) << obj.name();
    engine::Vec2 c[4];
    rt->GetWorldCorners(c);
    engine::Vec2 mid = (c[0] + c[2]) * 0.5f;
    engine::Vec2 screen = rt->canvas()->CanvasToScreen(mid);
    events.PointerDown(screen);
    events.PointerUp(screen);
  }
  engine::GameObject& Named(const char* path) {
    engine::GameObject* o = engine.scenes().active()->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
};

TEST_F(MainScreenScene, EveryScreenReferenceIsSet) {
  game::UIManager& u = ui();
  for (const auto* l : {&u.nakitYazisi,
                        &u.isletmeGeliriYazisi,
                        &u.tiklamaGeliriYazisi,
                        &u.toplamGelirYazisi,
                        &u.durumYazisi,
                        &u.seviyeYazisi,
                        &u.offlineKazancYazisi,
                        &u.pParaYazisi,
                        &u.yetenekPaneliYpYazisi,
                        &u.xpYazisi,
                        &u.sirketSeviyeYazisi,
                        &u.panelBaslikYazisi,
                        &u.ustPanelNetServetYazisi,
                        &u.ustPanelSaniyelikGelirYazisi,
                        &u.ustPanelTiklamaGucuYazisi,
                        &u.ustPanelSirketYasiYazisi,
                        &u.statNetServet,
                        &u.statToplamKazanc,
                        &u.statToplamTiklama,
                        &u.statSirketYasi,
                        &u.statPasifGelir,
                        &u.statEnYuksekNakit})
    EXPECT_TRUE(*l);
  EXPECT_TRUE(u.xpBar && u.offlinePanel && u.canvasParent && u.ayarlarPopUpGolgeliArkaplan &&
              u.ayarlarPopUpPencere && u.sagUstAnaButonIkonu && u.basarimlarAnaPaneli &&
              u.basarimlarIcerikPaneli && u.yeniAyarlarAnaPaneli && u.yatirimListesiParent &&
              u.slidingPanel && u.tiklamaUstButonObjesi && u.halkaArzButonu &&
              u.halkaArzDolumImaj && u.istatistikPanelObjesi);
  EXPECT_TRUE(u.tiklamaEfektPrefab && u.jackpotEfektPrefab && u.yatirimItemPrefab);
  ASSERT_EQ(u.panelIcerikleri.size(), 4u);
  for (auto& c : u.panelIcerikleri) EXPECT_TRUE(c);
  ASSERT_EQ(u.navbarIkonlari.size(), 4u);
  for (auto& i : u.navbarIkonlari) EXPECT_TRUE(i);
  EXPECT_EQ(u.cokluAlimModuYazilari.size(), 2u);
  EXPECT_EQ(u.yatirimIkonListesi.size(), 8u);
  // The eight desk objects belong to the investments and start hidden.
  ASSERT_EQ(game::YatirimManager::instance->yatirimObjeleri.size(), 8u);
  for (auto& d : game::YatirimManager::instance->yatirimObjeleri)
    EXPECT_TRUE(d && !d->activeSelf());
}

TEST_F(MainScreenScene, TappingBuyingAndNavigatingWithThePointer) {
  Tap(Named("Canvas/AnaButon"));
  Tap(Named("Canvas/AnaButon"));
  EXPECT_EQ(mm().toplamTiklamaSayisi, 2);
  for (int i = 0; i < 7; ++i) engine.Step(1.0f / 60);
  EXPECT_EQ(ui().nakitYazisi->text(), game::MoneyManager::ParaFormatla(mm().nakit));

  // The investments button opens the panel; the first row's button buys a lemonade stand.
  Tap(Named("Canvas/NavBar/NavButon0"));
  ASSERT_EQ(ui().mevcutPanelIndex, 0);
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
  mm().nakit = 15;
  ui().ButonlariGuncelle();
  auto* row = ui().yatirimListesiParent->child(0)->GetComponent<game::YatirimItemUI>();
  Tap(row->satinAlButonu->gameObject());
  EXPECT_EQ(game::YatirimManager::instance->yatirimlar[0].seviye, 1);
  EXPECT_EQ(mm().nakit, 0);
  // Its desk object fades in.
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
  EXPECT_TRUE(game::YatirimManager::instance->yatirimObjeleri[0]->activeSelf());

  // The buy-mode button in the panel switches every mode label at once.
  Tap(Named("Canvas/AltPanel/AlimModu"));
  EXPECT_EQ(mm().mevcutMod, "10");
  for (auto& l : ui().cokluAlimModuYazilari) EXPECT_EQ(l->text(), "x10");

  // The panel's close button, then the capsule and its statistics entry.
  Tap(Named("Canvas/AltPanel/Kapat"));
  EXPECT_EQ(ui().mevcutPanelIndex, -1);
  Tap(Named("Canvas/UstPanel/SagUstAnaButon"));
  EXPECT_TRUE(ui().PopUpAcikMi());
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
  Tap(Named("Canvas/KapsulMenu/Istatistik"));
  EXPECT_TRUE(ui().basarimlarAnaPaneli->activeSelf());
  EXPECT_TRUE(ui().istatistikPanelObjesi->activeSelf());
  EXPECT_EQ(ui().statToplamTiklama->text(), "Toplam Tiklama: 2");
  Tap(Named("Canvas/PencereAlani/Kart/Kapat"));
  EXPECT_FALSE(ui().basarimlarAnaPaneli->activeSelf());
}

TEST_F(MainScreenScene, TheInvestmentListScrollsByDraggingWithoutBuying) {
  mm().nakit = 1e6;
  Tap(Named("Canvas/NavBar/NavButon0"));
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
  auto* scroll = ui().yatirimListesiParent->parent()->GetComponent<ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  // Drag upward from the third row's buy button: the list moves, nothing is bought.
  auto* row = ui().yatirimListesiParent->child(2)->GetComponent<game::YatirimItemUI>();
  auto* rt = row->satinAlButonu->gameObject().GetComponent<ui::RectTransform>();
  engine::Vec2 c[4];
  rt->GetWorldCorners(c);
  engine::Vec2 start = rt->canvas()->CanvasToScreen((c[0] + c[2]) * 0.5f);
  events.PointerDown(start);
  for (int i = 1; i <= 10; ++i) events.PointerMove({start.x, start.y - 20.0f * i});
  events.PointerUp({start.x, start.y - 200});
  for (int i = 0; i < 2; ++i) engine.Step(1.0f / 60);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
  for (auto& y : game::YatirimManager::instance->yatirimlar) EXPECT_EQ(y.seviye, 0);
}

}  // namespace
