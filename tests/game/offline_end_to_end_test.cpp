// The game scene as the player meets it after three hours away: a real scene, a store on disk,
// a clock that stands still and clicks through the event system.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/Scenes.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

using namespace engine;
using game::MoneyManager;

namespace {

// 2026-06-01 12:00 UTC, on a device three hours east of UTC.
constexpr int64_t kSimdi = kUnixEpochTicks + 1780315200LL * kTicksPerSecond;
constexpr int64_t kIstanbul = 3 * 3600 * kTicksPerSecond;
constexpr float kDt = 1.0f / 60;

struct Oturum {
  Engine engine;
  explicit Oturum(const std::string& dosya, int64_t simdi) {
    engine.SetCulture(Culture::FromName("tr-TR"));
    engine.SetClock(std::make_unique<FixedClock>(simdi, kIstanbul));
    engine.SetRandom(std::make_unique<SeededRandom>(11));
    engine.SetPrefs(std::make_unique<PreferenceStore>(dosya));
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
  }
  void Kareler(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
};

// Presses and releases the pointer over the middle of an object's rectangle.
void Tikla(GameObject& o) {
  auto* rt = o.GetComponent<ui::RectTransform>();
  ASSERT_NE(rt, nullptr);
  Vec2 k[4];
  rt->GetWorldCorners(k);
  const Vec2 orta = (k[0] + k[2]) * 0.5f;
  const Vec2 ekranda = rt->canvas()->CanvasToScreen(orta);
  ui::EventSystem olaylar;
  olaylar.PointerDown(ekranda);
  olaylar.PointerUp(ekranda);
}

GameObject* Bul(GameObject& kok, const std::string& ad) {
  if (kok.name() == ad) return &kok;
  for (auto& c : kok.children())
    if (GameObject* o = Bul(*c, ad)) return o;
  return nullptr;
}

struct GeciciKlasor {
  std::filesystem::path yol;
  GeciciKlasor() {
    yol =
        std::filesystem::temp_directory_path() / ("zentara_offline_" + std::to_string(::getpid()));
    std::filesystem::remove_all(yol);
    std::filesystem::create_directories(yol);
  }
  ~GeciciKlasor() { std::filesystem::remove_all(yol); }
};

TEST(OfflineEndToEnd, ThreeHoursAwayOpensThePanelCollectingPaysAndTheStoreKeepsIt) {
  GeciciKlasor klasor;
  const std::string dosya = (klasor.yol / "prefs.db").string();
  const int64_t ucSaatOnce = kSimdi - 3 * 3600 * kTicksPerSecond;

  // The last session, three hours ago: some cash and investments, then the game is closed.
  {
    Oturum o(dosya, ucSaatOnce);
    o.Kareler(2);
    ASSERT_TRUE(MoneyManager::instance);
    ASSERT_TRUE(game::YatirimManager::instance);
    MoneyManager& mm = *MoneyManager::instance;
    auto& ym = *game::YatirimManager::instance;
    mm.nakit = 250;
    ym.yatirimlar[0].seviye = 5;
    ym.yatirimlar[1].seviye = 2;
    mm.toplamPasifGelirGuncelle();
    o.engine.Quit();
  }

  double toplanan = 0;
  {
    Oturum o(dosya, kSimdi);
    o.Kareler(12);  // past the check's 0.1 s wait
    ASSERT_TRUE(MoneyManager::instance);
    ASSERT_TRUE(game::UIManager::instance);
    MoneyManager& mm = *MoneyManager::instance;
    game::UIManager& ekran = *game::UIManager::instance;
    ASSERT_GT(mm.toplamPasifGelir, 0);
    // Three hours away count as the two-hour cap.
    const double e = 7200 * mm.toplamPasifGelir * mm.ToplamNetCarpan();
    EXPECT_DOUBLE_EQ(mm.bekleyenOfflineKazanc, e);
    ASSERT_TRUE(ekran.offlinePanel);
    GameObject& panel = *ekran.offlinePanel;
    EXPECT_TRUE(panel.activeInHierarchy());
    ASSERT_TRUE(ekran.offlineKazancYazisi);
    EXPECT_EQ(ekran.offlineKazancYazisi->text(), "Siz Yokken: " + MoneyManager::ParaFormatla(e));

    const double once = mm.nakit;
    GameObject* topla = Bul(panel, "NormalAlButonu");
    ASSERT_NE(topla, nullptr);
    Tikla(*topla);
    EXPECT_DOUBLE_EQ(mm.nakit, once + e);
    EXPECT_EQ(mm.bekleyenOfflineKazanc, 0);
    EXPECT_FALSE(panel.activeSelf());
    toplanan = mm.nakit;
    o.engine.Quit();
  }

  // What is on disk after quitting holds the collected cash; a load at the same moment
  // finds nothing to offer.
  {
    PreferenceStore disk(dosya);
    auto nakit = text::ParseDouble(disk.GetString("Nakit"), Culture::FromName("tr-TR"));
    ASSERT_TRUE(nakit.has_value());
    EXPECT_NEAR(*nakit, toplanan, toplanan * 1e-14);
  }
  {
    Oturum o(dosya, kSimdi);
    o.Kareler(12);
    ASSERT_TRUE(MoneyManager::instance);
    ASSERT_TRUE(game::UIManager::instance);
    MoneyManager& mm = *MoneyManager::instance;
    // What was collected, plus the income of the twelve frames since this load.
    const double kareler = 12 * double(kDt) * mm.toplamPasifGelir * mm.ToplamNetCarpan();
    EXPECT_NEAR(mm.nakit, toplanan + kareler, toplanan * 1e-12);
    EXPECT_EQ(MoneyManager::instance->bekleyenOfflineKazanc, 0);
    EXPECT_FALSE(game::UIManager::instance->offlinePanel->activeSelf());
  }
}

}  // namespace
