#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/scenes/Scenes.h"
#include "process.h"
#include "screen_places.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "virtual_display.h"
#include "wait_until.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// Where the controls of a fresh game are, in canvas units.
struct Places {
  Vec2 tapButton, investmentsButton, firstBuyButton;
  bool ok = false;
};

Places ReadPlaces() {
  Places p;
  const std::string nav = "Canvas/NavBar/NavButon0";
  e2e::WithPanelOpen(nav, [&p, &nav](engine::Scene& scene) {
    engine::GameObject* tap = scene.Find("Canvas/AnaButon");
    auto* ui = game::UIManager::instance.get();
    engine::GameObject* list = ui ? ui->yatirimListesiParent.get() : nullptr;
    if (!tap || !list) return;
    p.tapButton = e2e::CentreOf(*tap);
    p.investmentsButton = e2e::CentreOf(*scene.Find(nav));
    for (auto& row : list->children()) {
      if (!row->GetComponent<game::YatirimItemUI>()) continue;
      if (engine::GameObject* buy = row->Find("SatinAl")) {
        p.firstBuyButton = e2e::CentreOf(*buy);
        p.ok = true;
      }
      break;
    }
  });
  return p;
}

class Playing : public e2e::WindowFixture {
 protected:
  Playing() : WindowFixture("zentara-play-") {}
};

using e2e::WaitUntil;

// The colour at a canvas point once it has changed from `before` and then kept one colour for a
// second: what slid there has come to rest.
bool WaitUntilSettled(e2e::GameWindow& game, Vec2 at, std::optional<unsigned> before) {
  int x = 0, y = 0;
  if (!game.CanvasToWindow(at.x, at.y, x, y)) return false;
  std::optional<unsigned> last;
  auto since = std::chrono::steady_clock::now();
  return WaitUntil([&] {
    auto now = game.PixelAt(x, y);
    if (now != last) {
      last = now;
      since = std::chrono::steady_clock::now();
    }
    return now && now != before &&
           std::chrono::steady_clock::now() - since >= std::chrono::seconds(1);
  });
}

// An integer of the game's save file, read beside the running game (a reader never holds up its
// writes); nullopt while it is not there.
std::optional<long long> StoredInt(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  std::optional<long long> value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int64(s, 0);
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return value;
}

TEST_F(Playing, TapsBuyTheFirstInvestmentAndTheStoreKeepsIt) {
  Places at = ReadPlaces();
  ASSERT_TRUE(at.ok) << "the main screen has no tap button, investments button or rows";
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScene()) << "the loading screen never gave way\n" << log();

  // Three taps of 10 $ each pay for the lemonade stand (15 $).
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game_->ClickCanvas(at.tapButton.x, at.tapButton.y));
  int bx = 0, by = 0;
  ASSERT_TRUE(game_->CanvasToWindow(at.firstBuyButton.x, at.firstBuyButton.y, bx, by));
  const std::optional<unsigned> beforePanel = game_->PixelAt(bx, by);
  ASSERT_TRUE(game_->ClickCanvas(at.investmentsButton.x, at.investmentsButton.y));
  ASSERT_TRUE(WaitUntilSettled(*game_, at.firstBuyButton, beforePanel)) << "the panel never came";
  ASSERT_TRUE(game_->ClickCanvas(at.firstBuyButton.x, at.firstBuyButton.y));
  // A purchase saves at once.
  const std::string db = data() + "/prefs.db";
  EXPECT_TRUE(WaitUntil([&] { return StoredInt(db, "YatL_0") == 1; })) << log();
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(20);
  ASSERT_TRUE(code.has_value()) << "still running after the close button\n" << log();
  ASSERT_EQ(*code, 0) << log();

  ASSERT_TRUE(fs::is_regular_file(data() + "/prefs.db"));
  engine::PreferenceStore store(data() + "/prefs.db");
  EXPECT_EQ(store.GetInt("TotalTik", -1), 3) << "taps counted";
  EXPECT_EQ(store.GetInt("YatL_0", -1), 1) << "the lemonade stand bought once";
  EXPECT_EQ(store.GetInt("YatL_1", -1), 0);
  EXPECT_EQ(store.GetInt("TikLvl", -1), 1) << "tap power not upgraded";
  auto en = engine::Culture::FromName("en-US");
  auto cash = engine::text::ParseDouble(store.GetString("Nakit"), en);
  auto earned = engine::text::ParseDouble(store.GetString("TotalNakit"), en);
  ASSERT_TRUE(cash && earned) << store.GetString("Nakit") << " / " << store.GetString("TotalNakit");
  // Whatever the taps gave (a rare one pays 100 times), the stand cost 15 $ of it and the stand
  // earned a little since.
  EXPECT_GE(*earned, 30.0);
  EXPECT_GE(*cash, *earned - 15.0 - 0.01);
  EXPECT_LE(*cash, *earned - 15.0 + 10.0);
}

}  // namespace
