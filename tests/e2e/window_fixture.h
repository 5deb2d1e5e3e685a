#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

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

  std::string prefix_;
  std::string dir_;
  VirtualDisplay display_;
  std::unique_ptr<GameWindow> game_;
};

}  // namespace e2e
