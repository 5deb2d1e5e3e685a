#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/interface/UIManager.h"
#include "game/progress/AchievementManager.h"
#include "screen_places.h"
#include "stored_values.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "wait_until.h"
#include "window_fixture.h"

namespace {

// An object by name, optionally inside a named object: the test does not care where the layout
// puts them.
engine::GameObject* Named(engine::GameObject& root, std::string_view name,
                          std::string_view inside = {}) {
  engine::GameObject* from = inside.empty() ? &root : ui::FindObjectNamed(root, inside);
  return from ? ui::FindObjectNamed(*from, name) : nullptr;
}

engine::Rect BoxOf(const engine::GameObject* obj) {
  return obj ? e2e::BoxOf(*obj) : engine::Rect{-1, -1, 0, 0};
}

// Where the controls are, read from the game's own screen built here.
struct Places {
  engine::Rect tap, menu, achievementsEntry, claim, closeWindow, balance;
  bool ok = false;
};

Places ReadPlaces() {
  Places p;
  e2e::WithGameScreen([&](engine::Engine& engine, engine::Scene& scene) {
    auto* ui = game::UIManager::instance.get();
    auto* am = game::AchievementManager::instance.get();
    if (!ui || !am || am->uretilenUIBilesenleri.size() < 2) return;
    engine::GameObject& root = scene.root();
    p.tap = BoxOf(Named(root, "AnaButon"));
    p.menu = BoxOf(Named(root, "SagUstAnaButon"));
    p.balance = BoxOf(Named(root, "GoldCoin"));
    ui->UstMenuAcKapat();
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
    p.achievementsEntry = BoxOf(Named(root, "Basarimlar", "KapsulMenu"));
    ui->BasarimlarPaneliniAcKapat();
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
    auto* row = am->uretilenUIBilesenleri[1].get();
    p.claim = BoxOf(row && row->odulButonu ? &row->odulButonu->gameObject() : nullptr);
    p.closeWindow = BoxOf(Named(root, "Kapat", "PencereAlani"));
    p.ok = true;
    for (const engine::Rect* r :
         {&p.tap, &p.menu, &p.balance, &p.achievementsEntry, &p.claim, &p.closeWindow})
      p.ok &= r->x >= 0;
  });
  return p;
}

using e2e::WaitUntil;

class AchievementPlay : public e2e::WindowFixture {
 protected:
  AchievementPlay() : WindowFixture("zentara-achievement-") {}

  // The window pixels over a box of the canvas: what the player sees there.
  std::vector<unsigned> Look(const engine::Rect& b) {
    return game_->CaptureCanvas(b.x, b.y, b.width, b.height).value_or(std::vector<unsigned>{});
  }
  bool WaitForChange(const engine::Rect& b, const std::vector<unsigned>& before,
                     double seconds = 20) {
    return WaitUntil([&] { return Look(b) != before; }, seconds);
  }
  // Waits until the box has looked the same for a whole second: an animation there has ended.
  bool WaitUntilStill(const engine::Rect& b, double seconds = 20) {
    std::vector<unsigned> last = Look(b);
    auto since = std::chrono::steady_clock::now();
    return WaitUntil(
        [&] {
          std::vector<unsigned> now = Look(b);
          if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
          }
          return std::chrono::steady_clock::now() - since >= std::chrono::seconds(1);
        },
        seconds);
  }
  // The share of clearly green pixels: the emerald of a button that can be pressed.
  static double GreenShare(const std::vector<unsigned>& pixels) {
    if (pixels.empty()) return 0;
    int green = 0;
    for (unsigned p : pixels) {
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      green += g > r + 40 && g > b + 20;
    }
    return static_cast<double>(green) / pixels.size();
  }
  bool Click(const engine::Rect& b) {
    return game_->ClickCanvas(b.x + b.width / 2, b.y + b.height / 2);
  }
  std::string db() const { return data() + "/prefs.db"; }
};

TEST_F(AchievementPlay, OneTapReachesTheFirstTierAndItsClaimPaysOnce) {
  Places at = ReadPlaces();
  ASSERT_TRUE(at.ok) << "the screen lacks a control this test uses";
  {
    // One tap short of the first tier of "Parmak İdmanı".
    std::filesystem::create_directories(data());
    engine::PreferenceStore store(db());
    store.SetString("Nakit", "0");
    store.SetInt("TotalTik", 24999);
    ASSERT_TRUE(store.Save());
  }
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScreenShown()) << log();
  const std::vector<unsigned> balanceBefore = Look(at.balance);
  ASSERT_FALSE(balanceBefore.empty());

  ASSERT_TRUE(Click(at.tap));
  ASSERT_TRUE(e2e::WaitForStoredInt(db(), "BasarimOdulBekliyor_1", 1, 30))
      << "the check never flagged the tier\n"
      << log();

  std::vector<unsigned> entryBefore = Look(at.achievementsEntry);
  ASSERT_TRUE(Click(at.menu));
  ASSERT_TRUE(WaitForChange(at.achievementsEntry, entryBefore)) << "the menu did not open";
  ASSERT_TRUE(WaitUntilStill(at.achievementsEntry)) << "the menu never settled";
  ASSERT_TRUE(Click(at.achievementsEntry));
  // The claim button of the line shows green once the window is open with its reward waiting.
  ASSERT_TRUE(WaitUntil([&] { return GreenShare(Look(at.claim)) > 0.5; }, 20))
      << "the achievements window did not open with a claimable reward";

  ASSERT_TRUE(Click(at.claim));
  ASSERT_TRUE(e2e::WaitForStoredInt(db(), "GoldCoin", 5, 20)) << log();
  // The reward reaches the file in the same flush as the tier it paid for.
  EXPECT_EQ(e2e::StoredInt(db(), "BasarimKademe_1"), 1);
  EXPECT_EQ(e2e::StoredInt(db(), "BasarimOdulBekliyor_1"), 0);
  // The button turns to its locked look; a second press pays nothing.
  ASSERT_TRUE(WaitUntil([&] { return GreenShare(Look(at.claim)) < 0.1; }, 20));
  ASSERT_TRUE(Click(at.claim));

  std::vector<unsigned> windowOpen = Look(at.balance);
  ASSERT_TRUE(Click(at.closeWindow));
  ASSERT_TRUE(WaitForChange(at.balance, windowOpen)) << "the window did not close";
  ASSERT_TRUE(WaitUntilStill(at.balance));
  // With the window's veil gone, the balance shows the reward: no longer "0 GC".
  EXPECT_NE(Look(at.balance), balanceBefore) << "the balance on screen did not change";

  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(20);
  ASSERT_TRUE(code.has_value()) << log();
  ASSERT_EQ(*code, 0) << log();
  engine::PreferenceStore store(db());
  EXPECT_EQ(store.GetInt("GoldCoin", -1), 5);
  EXPECT_EQ(store.GetInt("BasarimKademe_1", -1), 1);
  EXPECT_EQ(store.GetInt("BasarimOdulBekliyor_1", -1), 0);
}

}  // namespace
