/*
 * Drives the settings window of the real game with mouse and keyboard and checks what reaches the
 * save file. ReadPlaces first builds the same screen in the test process to learn where the
 * controls are; the fixture then clicks those rectangles in the launched game and compares
 * captured pixels to know when a panel has arrived. One test kills the game right after a promo
 * code is redeemed, the other resets a prepared save and starts the game again on the same folder.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Culture.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "game/interface/UIManager.h"
#include "game/startup/SettingsManager.h"
#include "process.h"
#include "screen_places.h"
#include "stored_values.h"
#include "ui/Find.h"
#include "virtual_display.h"
#include "wait_until.h"
#include "window_fixture.h"

namespace {

using engine::Rect;

// Where the settings controls are, read from the game's own screen with the window open.
struct Places {
  Rect menu, settingsEntry, promoButton, promoInput, redeem, resetButton, confirm;
  bool ok = false;
};

// Opens the menu and the settings window by calling their handlers directly, then steps one second
// of game time (60 frames of 1/60 s) so that the boxes are measured after the opening movement.
Places ReadPlaces() {
  Places p;
  e2e::WithGameScreen([&p](engine::Engine& engine, engine::Scene& scene) {
    auto* s = game::SettingsManager::instance.get();
    auto* ui = game::UIManager::instance.get();
    if (!s || !ui) return;
    ui->UstMenuAcKapat();
    ui->AyarlarPaneliniAcKapat();
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
    auto box = [&](const char* name, Rect& out) {
      engine::GameObject* o = ui::FindObjectNamed(scene.root(), name);
      if (!o) return false;
      out = e2e::BoxOf(*o, 12);
      return true;
    };
    // The entry is looked up inside the capsule menu, so an object named "Ayarlar" elsewhere in
    // the scene is not taken for it.
    engine::GameObject* capsule = ui::FindObjectNamed(scene.root(), "KapsulMenu");
    engine::GameObject* entry = capsule ? ui::FindObjectNamed(*capsule, "Ayarlar") : nullptr;
    if (!entry) return;
    p.settingsEntry = e2e::BoxOf(*entry, 12);
    // The chain stops at the first control that is missing; ok then stays false and the remaining
    // rectangles stay unset, so callers check ok before using any of them.
    p.ok = box("SagUstAnaButon", p.menu) && box("PromoKoduButonu", p.promoButton) &&
           box("PromoInput", p.promoInput) && box("PromoKullan", p.redeem) &&
           box("SifirlamaButonu", p.resetButton) && box("SifirlamaEvet", p.confirm);
  });
  return p;
}

engine::Vec2 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

class SettingsWindow : public e2e::WindowFixture {
 protected:
  SettingsWindow() : WindowFixture("zentara-settings-") {}
  std::string db() const { return data() + "/prefs.db"; }

  bool Click(const Rect& r) {
    engine::Vec2 c = Centre(r);
    return game_->ClickCanvas(c.x, c.y);
  }
  // Clicks `control` and waits until what it brings up has come to rest over `appears`.
  bool ClickAndWaitFor(const Rect& control, const Rect& appears) {
    // Captured before the click: taken later, the picture might already show part of the change
    // that the wait looks for.
    auto before = game_->CaptureCanvas(appears.x, appears.y, appears.width, appears.height);
    if (!before || !Click(control)) return false;
    return game_->WaitUntilStill(appears, *before, 30);
  }
  // Opens the capsule menu and the settings window from it.
  void OpenSettings(const Places& at) {
    ASSERT_TRUE(ClickAndWaitFor(at.menu, at.settingsEntry)) << "the menu never opened\n" << log();
    ASSERT_TRUE(ClickAndWaitFor(at.settingsEntry, at.promoButton))
        << "the settings window never opened\n"
        << log();
  }
  // Opens the store anew on each call, so the value comes from the file as it is now. A missing
  // key reads as "?", which is no number and gives -1.
  double StoredAmount(const char* key) {
    engine::PreferenceStore store(db());
    return engine::text::ParseDouble(store.GetString(key, "?"), engine::Culture::FromName("en-US"))
        .value_or(-1);
  }
};

TEST_F(SettingsWindow, ARedeemedCodeKeepsItsCashWhenTheGameIsKilledRightAfter) {
  Places at = ReadPlaces();
  ASSERT_TRUE(at.ok) << "the settings window lacks a control";
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();
  OpenSettings(at);
  ASSERT_TRUE(ClickAndWaitFor(at.promoButton, at.promoInput)) << "no promo panel\n" << log();

  // Typed in lower case with a blank in front, as a player might.
  ASSERT_TRUE(Click(at.promoInput));
  // Taken after the click and before the typing, so the wait below compares with the field while
  // it is still without the text.
  auto typedBefore = game_->CaptureCanvas(at.promoInput.x, at.promoInput.y, at.promoInput.width,
                                          at.promoInput.height);
  ASSERT_TRUE(typedBefore.has_value());
  ASSERT_TRUE(game_->XDoTool({"type", "--delay", "30", " mavizarf"}).has_value());
  // The caret blinks in the field, so its pixels hold only between blinks.
  ASSERT_TRUE(game_->WaitUntilStill(at.promoInput, *typedBefore, 30, 0.1)) << "nothing typed\n"
                                                                           << log();
  ASSERT_TRUE(Click(at.redeem));
  // The kill must wait for this flag; sent earlier, it could end the game before the code was
  // handled at all.
  ASSERT_TRUE(e2e::WaitForStoredInt(db(), "Kod_MAVIZARF", 1, 30)) << "never redeemed\n" << log();
  // SIGKILL cannot be caught, so no save on quitting can add the cash afterwards.
  game_->process().Signal(SIGKILL);
  auto code = game_->WaitExit(15);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 128 + SIGKILL);

  // The flag never reaches the file without the cash it paid.
  EXPECT_EQ(e2e::StoredInt(db(), "Kod_MAVIZARF"), 1);
  EXPECT_GE(StoredAmount("Nakit"), 50000);
  // The upper bound leaves room for a little income but not for a second payout: 50300 passes,
  // 100000 does not.
  EXPECT_LT(StoredAmount("Nakit"), 50000 + 1000);
}

TEST_F(SettingsWindow, AConfirmedFullResetGivesANewGameAfterARestart) {
  Places at = ReadPlaces();
  ASSERT_TRUE(at.ok) << "the settings window lacks a control";
  std::filesystem::create_directories(data());
  {
    // The values differ from what a new game is expected to hold, so a leftover shows up after the
    // restart. The block closes the store before the game opens the file.
    engine::PreferenceStore store(db());
    store.SetString("Nakit", "123456");
    store.SetString("TotalNakit", "200000");
    store.SetInt("YatL_0", 7);
    store.SetInt("Kod_MAVIZARF", 1);
    store.SetInt("Ayar_Muzik", 0);
    ASSERT_TRUE(store.Save());
  }
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();
  OpenSettings(at);
  ASSERT_TRUE(ClickAndWaitFor(at.resetButton, at.confirm)) << "no confirmation\n" << log();
  ASSERT_TRUE(Click(at.confirm));
  // The store empties at once.
  ASSERT_TRUE(e2e::WaitUntil([&] { return !e2e::StoredInt(db(), "YatL_0").has_value(); })) << log();
  // A normal quit, unlike the kill in the other test, so whatever the game saves on its way out
  // must not bring the old values back.
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(20);
  ASSERT_TRUE(code.has_value()) << log();
  ASSERT_EQ(*code, 0) << log();

  // Started again, it plays a new game.
  std::string out = dir_ + "/restart.txt";
  // Runs without a window on the same folder; its output goes to a file of its own, apart from the
  // first run's log.
  auto again = e2e::RunProgram(
      ZENTARA_EXE, {"--headless", "--quit-after", "1", "--data-dir", data(), "--culture", "en-US"},
      60, out);
  ASSERT_TRUE(again.has_value());
  ASSERT_EQ(*again, 0) << e2e::ReadFile(out);
  EXPECT_LT(StoredAmount("Nakit"), 100);
  // The row must be there again and hold 0; an absent one would fail here.
  EXPECT_EQ(e2e::StoredInt(db(), "YatL_0"), 0);
  EXPECT_FALSE(e2e::StoredInt(db(), "Kod_MAVIZARF").has_value());
  // Passes when the row is absent as well as when it holds another value; only the stored 0 from
  // before the reset fails.
  EXPECT_NE(e2e::StoredInt(db(), "Ayar_Muzik"), 0);
}

}  // namespace
