#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Culture.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/store/StoreManager.h"
#include "process.h"
#include "save_file.h"
#include "screen_places.h"
#include "ui/Button.h"
#include "ui/ScrollRect.h"
#include "virtual_display.h"
#include "window_fixture.h"

namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

// Notches of the mouse wheel that bring the golden visa's row into view.
constexpr int kWheelNotches = 6;

// Where the store's controls are once its panel has slid into place: the navigation button,
// the quick draw's button and the inside of its row, a point over the list, and the golden
// visa's button after the wheel has turned kWheelNotches down.
struct StorePlaces {
  Vec2 storeButton, quickDraw, listPoint, visa;
  engine::Rect firstRow;
  bool ok = false;
};

StorePlaces ReadStorePlaces() {
  StorePlaces p;
  const std::string nav = "Canvas/NavBar/NavButon3";
  e2e::WithPanelOpen(nav, [&p, &nav](engine::Scene& scene) {
    auto* store = game::StoreManager::instance.get();
    if (!store || store->uretilenUIBilesenleri().size() < 5) return;
    auto* quick = store->uretilenUIBilesenleri()[0].get();
    auto* visa = store->uretilenUIBilesenleri()[4].get();
    engine::GameObject* list = scene.Find("Canvas/AltPanel/MagazaIcerik/MagazaListesi");
    auto* scroll = list ? list->GetComponent<ui::ScrollRect>() : nullptr;
    if (!quick || !visa || !scroll) return;
    p.storeButton = e2e::CentreOf(*scene.Find(nav));
    p.quickDraw = e2e::CentreOf(quick->satinAlButonu->gameObject());
    p.firstRow = e2e::BoxOf(quick->gameObject(), 40);
    p.listPoint = e2e::CentreOf(quick->gameObject());
    scroll->ScrollBy(kWheelNotches * scroll->scrollSensitivity);
    p.visa = e2e::CentreOf(visa->satinAlButonu->gameObject());
    p.ok = true;
  });
  return p;
}

double Amount(const engine::PreferenceStore& store, const char* key) {
  return e2e::StoredAmount(store, key, "en-US");
}

// Waits until the save file holds `want` under `key`.
bool WaitForStored(const std::string& db, const char* key, const std::string& want,
                   double seconds) {
  for (auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
    if (e2e::StoredText(db, key) == want) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

class StoreWindow : public e2e::WindowFixture {
 protected:
  StoreWindow() : WindowFixture("zentara-store-") {}

  std::string db() const { return data() + "/prefs.db"; }
  // Quick ads: loaded in a fifth of a second, played in a second and a half.
  std::string QuickAdSettings() const {
    std::string path = dir_ + "/settings.json";
    std::ofstream(path) << R"({"adLoadDelaySeconds": 0.2, "adLengthSeconds": 1.5})";
    return path;
  }
  // Opens the store and waits until its first row stands still in its place.
  void OpenStore(const StorePlaces& at) {
    const engine::Rect& row = at.firstRow;
    auto closed = game_->CaptureCanvas(row.x, row.y, row.width, row.height);
    ASSERT_TRUE(closed.has_value());
    ASSERT_TRUE(game_->ClickCanvas(at.storeButton.x, at.storeButton.y));
    ASSERT_TRUE(game_->WaitUntilStill(row, *closed, 60)) << "the store never settled\n" << log();
  }
  // Income of the stored game over a headless run of 15 s of game time, per second.
  double IncomePerSecond() {
    double before, ran;
    {
      engine::PreferenceStore store(db());
      before = Amount(store, "Nakit");
      ran = -store.GetFloat("TotalSure", 0);
    }
    std::string out = dir_ + "/headless.txt";
    auto code = e2e::RunProgram(
        ZENTARA_EXE,
        {"--headless", "--quit-after", "15", "--data-dir", data(), "--culture", "en-US"}, 60, out);
    EXPECT_EQ(code, 0) << e2e::ReadFile(out);
    engine::PreferenceStore store(db());
    ran += store.GetFloat("TotalSure", 0);
    EXPECT_GT(ran, 14);
    return (Amount(store, "Nakit") - before) / ran;
  }
};

// A save with ten lemonade stands (about 10 $ a second) and 300 GC: a quick draw is watched to
// its end and the game is killed the moment its grant reaches the file, which holds the cash and
// the right it took; then the golden visa bought with GC doubles the income the game pays.
TEST_F(StoreWindow, AWatchedQuickDrawSurvivesAKillAndTheGoldenVisaDoublesTheIncome) {
  StorePlaces at = ReadStorePlaces();
  ASSERT_TRUE(at.ok) << "the main screen has no store button or store rows";
  {
    std::filesystem::create_directories(data());
    engine::PreferenceStore store(db());
    store.SetString("Nakit", "0");
    store.SetString("TotalNakit", "0");
    store.SetInt("YatL_0", 10);
    store.SetInt("GoldCoin", 300);
    ASSERT_TRUE(store.Save());
  }
  const std::string settings = QuickAdSettings();
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US", "--settings", settings})) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();
  OpenStore(at);

  // The ad is loaded a fifth of a second after the start; a tap before that only says so, so
  // the tap is repeated until an ad plays (its veil covers the row).
  bool granted = false;
  for (auto end = Clock::now() + std::chrono::seconds(60); !granted && Clock::now() < end;) {
    ASSERT_TRUE(game_->ClickCanvas(at.quickDraw.x, at.quickDraw.y));
    granted = WaitForStored(db(), "KalanHizliCekim", "5", 5);
  }
  game_->process().Signal(SIGKILL);
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 128 + SIGKILL);
  ASSERT_TRUE(granted) << "the quick draw never reached the file\n" << log();
  {
    engine::PreferenceStore store(db());
    EXPECT_EQ(store.GetInt("KalanHizliCekim", -1), 5);
    int gc = store.GetInt("GoldCoin", -1);
    EXPECT_TRUE(gc == 300 || gc == 301) << "a draw may add one GC: " << gc;
    // Thirty minutes of the stands' income, beside the few seconds they earned themselves.
    double cash = Amount(store, "Nakit");
    EXPECT_GT(cash, 10 * 1800.0);
    EXPECT_LT(cash, 10 * 1.1 * (1800 + 120));
  }
  const double perSecond = IncomePerSecond();
  EXPECT_GT(perSecond, 9.9);

  // The golden visa, bought with GC from its row further down the list.
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US", "--settings", settings})) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();
  OpenStore(at);
  int px, py;
  ASSERT_TRUE(game_->CanvasToWindow(at.listPoint.x, at.listPoint.y, px, py));
  ASSERT_TRUE(game_->XDoTool(
      {"mousemove", "--window", game_->windowId(), std::to_string(px), std::to_string(py)}));
  for (int i = 0; i < kWheelNotches; ++i) ASSERT_TRUE(game_->XDoTool({"click", "5"}));
  // The tap is repeated until the purchase is in the file, in case the wheel's frame is late.
  bool bought = false;
  for (auto end = Clock::now() + std::chrono::seconds(30); !bought && Clock::now() < end;) {
    ASSERT_TRUE(game_->ClickCanvas(at.visa.x, at.visa.y));
    bought = WaitForStored(db(), "AltinVizeSatinAlindi", "1", 3);
  }
  ASSERT_TRUE(bought) << "the golden visa was not bought\n" << log();
  ASSERT_TRUE(game_->Close());
  code = game_->WaitExit(20);
  ASSERT_TRUE(code.has_value()) << log();
  ASSERT_EQ(*code, 0) << log();
  {
    engine::PreferenceStore store(db());
    int gc = store.GetInt("GoldCoin", -1);
    EXPECT_TRUE(gc == 50 || gc == 51) << gc;
    EXPECT_EQ(store.GetInt("AltinVizeSatinAlindi", -1), 1);
  }
  EXPECT_NEAR(IncomePerSecond(), 2 * perSecond, 2 * perSecond * 1e-3);
}

}  // namespace
