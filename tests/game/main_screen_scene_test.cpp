#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "ui/Graphic.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

// The active graphics of a tree in drawing order (back to front: parents before their children,
// earlier siblings before later ones).
void DrawOrder(const engine::GameObject& o, std::vector<const ui::Graphic*>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<const ui::Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
  for (auto& child : o.children()) DrawOrder(*child, out);
}

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

// An element's rectangle in canvas units.
Box BoxOf(const engine::GameObject& o) {
  engine::Vec2 c[4];
  o.GetComponent<ui::RectTransform>()->GetWorldCorners(c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (auto& p : c)
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  return b;
}

// Position of an object in drawing order, counting every active object before it.
int DrawIndex(const engine::GameObject& root, const engine::GameObject& target) {
  int index = 0, found = -1;
  auto walk = [&](auto& self, const engine::GameObject& o) -> void {
    if (found >= 0 || !o.activeSelf()) return;
    if (&o == &target) found = index;
    ++index;
    for (auto& child : o.children()) self(self, *child);
  };
  walk(walk, root);
  return found;
}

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
  Tap(Named("Canvas/SagUstAnaButon"));
  EXPECT_TRUE(ui().PopUpAcikMi());
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
  Tap(Named("Canvas/KapsulMenu/Istatistik"));
  EXPECT_TRUE(ui().basarimlarAnaPaneli->activeSelf());
  EXPECT_TRUE(ui().istatistikPanelObjesi->activeSelf());
  EXPECT_EQ(ui().statToplamTiklama->text(), "Toplam Tiklama: 2");
  Tap(Named("Canvas/PencereKatmani/PencereAlani/Kart/Kapat"));
  EXPECT_FALSE(ui().basarimlarAnaPaneli->activeSelf());
}

// With a window open, its backdrop covers the screen but not the capsule: the capsule button
// and its entries still switch and close the window.
TEST_F(MainScreenScene, TheCapsuleWorksOverAnOpenWindow) {
  Tap(Named("Canvas/SagUstAnaButon"));
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
  Tap(Named("Canvas/KapsulMenu/Istatistik"));
  ASSERT_TRUE(ui().istatistikPanelObjesi->activeSelf());

  // Closing and opening the menu again over the window.
  Tap(Named("Canvas/SagUstAnaButon"));
  EXPECT_FALSE(ui().PopUpAcikMi());
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
  Tap(Named("Canvas/SagUstAnaButon"));
  EXPECT_TRUE(ui().PopUpAcikMi());
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);

  // Switching to the settings, then closing the host from its own entry.
  Tap(Named("Canvas/KapsulMenu/Ayarlar"));
  EXPECT_TRUE(ui().basarimlarAnaPaneli->activeSelf());
  EXPECT_TRUE(ui().yeniAyarlarAnaPaneli->activeSelf());
  EXPECT_FALSE(ui().istatistikPanelObjesi->activeSelf());
  Tap(Named("Canvas/KapsulMenu/Ayarlar"));
  EXPECT_FALSE(ui().basarimlarAnaPaneli->activeSelf());
}

// Tap texts and coins belong to the screen: the windows and the offline panel cover them, even
// after the window host came to the front.
TEST_F(MainScreenScene, EffectsAreDrawnUnderWindowsAndTheModalPanel) {
  ui().IstatistikPaneliniAcKapat();
  ui().offlinePanel->SetActive(true);
  ui().EfektOlustur(10);
  ui().JackpotEfektiniTetikleDisaridan();
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  const engine::GameObject& canvas = Named("Canvas");
  const engine::GameObject& layer = ui().canvasParent->gameObject();
  ASSERT_GE(layer.childCount(), 2u);
  for (auto& effect : layer.children()) {
    int at = DrawIndex(canvas, *effect);
    ASSERT_GE(at, 0);
    EXPECT_LT(at, DrawIndex(canvas, *ui().basarimlarAnaPaneli)) << effect->name();
    EXPECT_LT(at, DrawIndex(canvas, *ui().offlinePanel)) << effect->name();
  }
}

// Whatever is open, nothing is drawn over the status line, it stays on the canvas, and it keeps
// clear of the window card and the offline panel's box.
TEST_F(MainScreenScene, TheStatusLineCanBeReadWithAnyPanelOrWindowOpen) {
  using Open = void (*)(game::UIManager&);
  struct Case {
    const char* what;
    Open open;
  };
  const Case cases[] = {
      {"nothing", [](game::UIManager&) {}},
      {"investments", [](game::UIManager& u) { u.OpenInvestments(); }},
      {"skills", [](game::UIManager& u) { u.OpenSkills(); }},
      {"market", [](game::UIManager& u) { u.OpenMarket(); }},
      {"store", [](game::UIManager& u) { u.OpenStore(); }},
      {"statistics", [](game::UIManager& u) { u.IstatistikPaneliniAcKapat(); }},
      {"achievements", [](game::UIManager& u) { u.BasarimlarPaneliniAcKapat(); }},
      {"settings", [](game::UIManager& u) { u.AyarlarPaneliniAcKapat(); }},
      {"capsule menu", [](game::UIManager& u) { u.OpenCapsuleMenu(); }},
      {"offline panel", [](game::UIManager& u) { u.offlinePanel->SetActive(true); }},
      {"investments and statistics",
       [](game::UIManager& u) {
         u.OpenInvestments();
         u.IstatistikPaneliniAcKapat();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.scenes().LoadSceneNow(1);
    engine.Step(1.0f / 60);
    c.open(ui());
    for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);
    ui().MesajYaz("Yetersiz Nakit!");
    engine.Step(1.0f / 60);

    const ui::Label& line = *ui().durumYazisi;
    const Box box = BoxOf(line.gameObject());
    EXPECT_GE(box.y0, 0);
    EXPECT_LE(box.y1, 1920);
    std::vector<const ui::Graphic*> drawn;
    DrawOrder(Named("Canvas"), drawn);
    auto self = std::find(drawn.begin(), drawn.end(), &line);
    ASSERT_NE(self, drawn.end()) << "the status line is not drawn";
    for (auto it = self + 1; it != drawn.end(); ++it)
      EXPECT_FALSE(BoxOf((*it)->gameObject()).Overlaps(box))
          << (*it)->gameObject().name() << " is drawn over the status line";
    for (const char* cover :
         {"Canvas/PencereKatmani/PencereAlani/Kart", "Canvas/OfflinePanel/Kutu"}) {
      if (Named(cover).activeInHierarchy()) {
        EXPECT_FALSE(BoxOf(Named(cover)).Overlaps(box)) << cover;
      }
    }
  }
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
