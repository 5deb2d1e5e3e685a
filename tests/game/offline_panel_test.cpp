// The offline panel as the scene builds it: when it shows, what it says, and its two buttons.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/ManagersBuilder.h"
#include "game/scenes/OfflinePanel.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

using namespace engine;
using game::MoneyManager;
using game::UIManager;

namespace {

// 2026-06-01 12:00 UTC, on a device three hours east of UTC.
constexpr int64_t kSimdi = kUnixEpochTicks + 1780315200LL * kTicksPerSecond;
constexpr int64_t kIstanbul = 3 * 3600 * kTicksPerSecond;

// The stored form of the local moment the given seconds before now.
std::string OncesininMetni(double saniye) {
  DateTime utc{kSimdi - static_cast<int64_t>(saniye * kTicksPerSecond), DateKind::Utc};
  return std::to_string(utc.ToLocal().ToBinary());
}

struct OfflinePanel : ::testing::Test {
  Engine engine;
  UIManager* ekran = nullptr;
  ui::Label* durum = nullptr;
  // False: the scene has no rewarded-ad manager.
  bool reklamYoneticisi = true;

  OfflinePanel() {
    engine.SetCulture(Culture::FromName("tr-TR"));
    engine.SetClock(std::make_unique<FixedClock>(kSimdi, kIstanbul));
    engine.SetRandom(std::make_unique<SeededRandom>(5));
    engine.scenes().Register(1, "Game", [this](Scene& s) {
      game::BuildManagers(s);
      if (GameObject* reklam = s.Find("Managers/AdMobManager"); reklam && !reklamYoneticisi)
        DestroyImmediate(*reklam);
      GameObject& tuval = s.CreateObject("Tuval");
      tuval.AddComponent<ui::RectTransform>();
      tuval.AddComponent<ui::Canvas>();
      ekran = &s.CreateObject("Ekran").AddComponent<UIManager>();
      GameObject& d = tuval.CreateChild("Durum");
      d.AddComponent<ui::RectTransform>();
      durum = &d.AddComponent<ui::Label>();
      ekran->durumYazisi = durum->ref<ui::Label>();
      game::BuildOfflinePanel(tuval, *ekran);
    });
  }

  // A save with lemonade stands (1 $ a second each) whose "SonCikis" is the given text.
  void Ac(std::optional<std::string> sonCikis, int limonata = 1) {
    PreferenceStore& p = engine.prefs();
    p.DeleteAll();
    p.SetString("Nakit", "0");
    p.SetInt("YatL_0", limonata);
    if (sonCikis) p.SetString("SonCikis", *sonCikis);
    engine.scenes().LoadSceneNow(1);
    for (int i = 0; i < 12; ++i) engine.Step(1.0f / 60);  // past the check's 0.1 s wait
  }

  MoneyManager& para() { return *MoneyManager::instance; }
  GameObject& panel() { return *ekran->offlinePanel; }
  void Bas(const char* dugme) {
    GameObject* o = panel().Find(std::string("Kutu/") + dugme);
    ASSERT_NE(o, nullptr) << dugme;
    o->GetComponent<ui::Button>()->Click();
  }
};

TEST_F(OfflinePanel, ShowsTheAmountOnlyWhenThereIsAnOffer) {
  struct Durum {
    const char* ad;
    std::optional<std::string> sonCikis;
    double saniye;  // time away that is paid; 0: no offer
  };
  const Durum durumlar[] = {
      {"an hour away", OncesininMetni(3600), 3600},
      // Written without the local flag: the ticks are still UTC, not Istanbul's time.
      {"a UTC moment an hour ago",
       std::to_string(DateTime{kSimdi - 3600 * kTicksPerSecond, DateKind::Utc}.ToBinary()), 3600},
      {"nine seconds away", OncesininMetni(9), 0},
      {"clock turned back a minute", OncesininMetni(-60), 0},
      {"saved thirty years in the future", OncesininMetni(-30.0 * 365 * 86400), 0},
      {"no moment stored", std::nullopt, 0},
      {"not an integer", "12.5", 0},
      {"past the range of a 64-bit integer", "-99999999999999999999", 0},
      // Ticks beyond the year 9999, without and with the local flag.
      {"ticks past the last date", "4611686018427387903", 0},
      {"local ticks past the last date", "-6067983060854775809", 0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Ac(d.sonCikis);
    const double e = para().bekleyenOfflineKazanc;
    const bool teklif = d.saniye > 0;
    EXPECT_EQ(e > 0, teklif);
    EXPECT_EQ(panel().activeSelf(), teklif);
    if (teklif) {
      EXPECT_DOUBLE_EQ(e, d.saniye * para().toplamPasifGelir * para().ToplamNetCarpan());
      EXPECT_EQ(ekran->offlineKazancYazisi->text(), "Siz Yokken: " + MoneyManager::ParaFormatla(e));
    }
    EXPECT_EQ(durum->text(), "") << "no message either way";
  }
}

TEST_F(OfflinePanel, CollectButtonPaysSavesAndHidesAndASecondPressDoesNothing) {
  Ac(OncesininMetni(600), 2);
  const double e = para().bekleyenOfflineKazanc;
  ASSERT_GT(e, 0);
  ASSERT_TRUE(panel().activeSelf());
  const double nakit = para().nakit;

  Bas("NormalAlButonu");
  EXPECT_DOUBLE_EQ(para().nakit, nakit + e);
  EXPECT_DOUBLE_EQ(game::StatisticsManager::instance->data.cevrimdisiKazanilanNakit, e);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_EQ(engine.prefs().GetString("SonCikis"), OncesininMetni(0)) << "saved at once";

  engine.prefs().DeleteKey("Nakit");
  Bas("NormalAlButonu");
  Bas("IkiyeKatlaButonu");
  EXPECT_DOUBLE_EQ(para().nakit, nakit + e);
  EXPECT_FALSE(engine.prefs().HasKey("Nakit")) << "nothing pending, nothing saved";
}

TEST_F(OfflinePanel, DoubleButtonWithoutTheAdServicePaysTwiceAndHidesWithoutAMessage) {
  reklamYoneticisi = false;
  Ac(OncesininMetni(600), 1);
  ASSERT_TRUE(panel().activeSelf());
  para().bekleyenOfflineKazanc = 300;  // little enough that no level-up message comes
  const double nakit = para().nakit;
  durum->SetText("");

  Bas("IkiyeKatlaButonu");
  EXPECT_DOUBLE_EQ(para().nakit, nakit + 600);
  EXPECT_EQ(para().bekleyenOfflineKazanc, 0);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_EQ(durum->text(), "");
}

// A window may report going to the background before the first frame, when the economy has not
// read its save yet; that must not write a fresh game over the stored one.
TEST_F(OfflinePanel, BackgroundOrQuitBeforeTheFirstFrameKeepsTheStoredGame) {
  const std::string sonCikis = OncesininMetni(3600);
  auto Kaydet = [&] {
    PreferenceStore& p = engine.prefs();
    p.DeleteAll();
    p.SetString("Nakit", "1234");
    p.SetInt("YatL_0", 5);
    p.SetString("SonCikis", sonCikis);
  };
  auto Saklanan = [&] {
    EXPECT_EQ(engine.prefs().GetString("Nakit"), "1234");
    EXPECT_EQ(engine.prefs().GetInt("YatL_0"), 5);
    EXPECT_EQ(engine.prefs().GetString("SonCikis"), sonCikis);
  };

  Kaydet();
  engine.scenes().LoadSceneNow(1);
  engine.SetBackground(true);
  Saklanan();
  engine.SetBackground(false);
  for (int i = 0; i < 12; ++i) engine.Step(1.0f / 60);
  EXPECT_GE(para().nakit, 1234);
  EXPECT_TRUE(panel().activeSelf()) << "the hour away is still offered";

  Kaydet();
  engine.scenes().LoadSceneNow(1);
  engine.Quit();
  Saklanan();
}

}  // namespace
