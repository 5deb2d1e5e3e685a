#pragma once

#include <string>

#include "economy_fixture.h"
#include "game/interface/UIManager.h"
#include "game/market/BorsaManager.h"
#include "ui/Label.h"

// The market in the whole game scene (the status line is the main screen's), in Turkish
// unless a test picks another culture.
struct Market : EconomyFixture {
  Market() { wholeGameScene = true; }
  game::BorsaManager& bm() { return *game::BorsaManager::instance; }
  game::HisseSenedi& s(size_t i) { return bm().borsaHisseleri[i]; }
  std::string Status() { return game::UIManager::instance->durumYazisi->text(); }
  void Culture(const char* name) { engine.SetCulture(engine::Culture::FromName(name)); }
  // One instrument's position, as a test sets it up.
  void Position(size_t i, double price, double owned, double average) {
    s(i).mevcutFiyat = price;
    s(i).sahipOlunanMiktar = owned;
    s(i).alisOrtalamasi = average;
  }
};
