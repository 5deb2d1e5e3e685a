#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/market/BorsaManager.h"
#include "save_file.h"
#include "screen_places.h"
#include "virtual_display.h"
#include "window_fixture.h"

namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

// Where the market controls are once the market panel has slid into place: the navigation
// button, the buy/sell switch, the first row's trade button, and the inside of the first row
// (its rounded corners show the scrolling backdrop, its inside stays still between ticks).
struct MarketPlaces {
  Vec2 marketButton, modeSwitch, tradeButton;
  engine::Rect firstRow;
  bool ok = false;
};

MarketPlaces ReadMarketPlaces() {
  MarketPlaces p;
  const std::string nav = "Canvas/NavBar/NavButon2";
  e2e::WithPanelOpen(nav, [&p, &nav](engine::Scene& scene) {
    engine::GameObject* content = scene.Find("Canvas/AltPanel/BorsaIcerik");
    auto* market = game::BorsaManager::instance.get();
    engine::GameObject* list = market ? market->borsaListesiParent.get() : nullptr;
    if (!content || !list || list->childCount() == 0) return;
    engine::GameObject* mode = content->Find("AlSatModu");
    engine::GameObject* trade = list->child(0)->Find("SatinAl");
    if (!mode || !trade) return;
    p.marketButton = e2e::CentreOf(*scene.Find(nav));
    p.modeSwitch = e2e::CentreOf(*mode);
    p.tradeButton = e2e::CentreOf(*trade);
    p.firstRow = e2e::BoxOf(*list->child(0), 40);
    p.ok = true;
  });
  return p;
}

double Amount(const engine::PreferenceStore& store, const char* key) {
  return e2e::StoredAmount(store, key, "en-US");
}

class MarketWindow : public e2e::WindowFixture {
 protected:
  MarketWindow() : WindowFixture("zentara-market-") {}
};

// A save with ten FruitCorp units: they load into the market rows, where one is sold from its
// row in sell mode; the game is killed outright the moment the sale reaches the file, and the
// file holds the smaller position together with the cash and run earnings it paid.
TEST_F(MarketWindow, StoredPositionSellsFromItsRowAndSurvivesAKill) {
  MarketPlaces at = ReadMarketPlaces();
  ASSERT_TRUE(at.ok) << "the main screen has no market button, mode switch or market rows";
  const std::string db = data() + "/prefs.db";
  {
    std::filesystem::create_directories(data());
    engine::PreferenceStore store(db);
    store.SetString("Nakit", "100");
    store.SetString("TotalNakit", "50");
    store.SetString("BorsaMiktar_0", "10");
    store.SetString("BorsaFiyat_0", "20");
    store.SetString("BorsaOrtalama_0", "15");
    ASSERT_TRUE(store.Save());
  }
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();

  // Open the market and wait until its first row stands still where the screen puts it.
  const engine::Rect& row = at.firstRow;
  auto closed = game_->CaptureCanvas(row.x, row.y, row.width, row.height);
  ASSERT_TRUE(closed.has_value());
  ASSERT_TRUE(game_->ClickCanvas(at.marketButton.x, at.marketButton.y));
  ASSERT_TRUE(game_->WaitUntilStill(row, *closed, 60)) << "the market panel never settled\n"
                                                       << log();

  // Sell mode, then one unit of FruitCorp from its row.
  ASSERT_TRUE(game_->ClickCanvas(at.modeSwitch.x, at.modeSwitch.y));
  ASSERT_TRUE(game_->ClickCanvas(at.tradeButton.x, at.tradeButton.y));
  std::optional<std::string> owned;
  for (auto end = Clock::now() + std::chrono::seconds(60); Clock::now() < end;) {
    owned = e2e::StoredText(db, "BorsaMiktar_0");
    if (owned && *owned != "10") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  game_->process().Signal(SIGKILL);
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 128 + SIGKILL);
  ASSERT_EQ(owned, "9") << "the sale did not reach the file\n" << log();

  engine::PreferenceStore store(db);
  EXPECT_EQ(store.GetString("BorsaMiktar_0"), "9");
  EXPECT_EQ(store.GetString("BorsaOrtalama_0"), "15");  // a sale keeps the average
  // The unit went at the price of the moment, which the same flush stored.
  double price = Amount(store, "BorsaFiyat_0");
  EXPECT_GT(price, 15);
  EXPECT_LT(price, 30);
  EXPECT_NEAR(Amount(store, "Nakit"), 100 + price, 1e-9);
  // Run earnings are stored as a whole number.
  EXPECT_NEAR(Amount(store, "TotalNakit"), 50 + price, 0.5 + 1e-9);
  for (int i = 1; i < 8; ++i)
    EXPECT_EQ(store.GetString("BorsaMiktar_" + std::to_string(i)), "0") << i;
}

}  // namespace
