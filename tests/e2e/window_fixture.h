#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "process.h"
#include "virtual_display.h"

namespace e2e {

// A fresh virtual display and a temporary folder per test, for running the real program in a
// real window. Skips when Xvfb or xdotool is missing.
class WindowFixture : public testing::Test {
 protected:
  explicit WindowFixture(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    if (!VirtualDisplayAvailable())
      GTEST_SKIP() << "Xvfb or xdotool missing (scripts/install-deps.sh installs them)";
    dir_ = MakeTempDir(prefix_);
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    game_ = std::make_unique<GameWindow>(display_, dir_ + "/output.txt");
  }
  void TearDown() override {
    game_.reset();
    display_.Stop();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  std::string log() const { return ReadFile(dir_ + "/output.txt"); }
  std::string data() const { return dir_ + "/profile"; }
  // The game opens on its loading screen; controls of the game screen wait for this.
  bool WaitForGameScene(double seconds = 60) const {
    return WaitForScene(dir_ + "/output.txt", "Game", seconds);
  }
  // The game screen is up and its opening fade from black is over: a strip of the top panel
  // shows something and stands still between two looks.
  bool WaitForGameScreenShown(double seconds = 60) const {
    if (!WaitForGameScene(seconds)) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::optional<std::vector<unsigned>> last;
    while (std::chrono::steady_clock::now() < deadline) {
      auto now = game_->CaptureCanvas(40, 1800, 600, 80);
      bool dark = true;
      if (now)
        for (unsigned p : *now) dark = dark && ((p >> 16) & 0xFF) < 16 && ((p >> 8) & 0xFF) < 16;
      if (now && last && *now == *last && !dark) return true;
      last = now;
      // Polling interval of a condition wait.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  std::string prefix_;
  std::string dir_;
  VirtualDisplay display_;
  std::unique_ptr<GameWindow> game_;
};

}  // namespace e2e
