#pragma once

#include <string>

#include "economy_fixture.h"
#include "engine/DateTime.h"
#include "game/interface/UIManager.h"
#include "game/skills/PremiumYetenekManager.h"
#include "game/skills/SkillButtonController.h"
#include "ui/Label.h"

// The whole game scene (managers, main screen, skill shop and skill buttons) on the economy
// fixture's engine: in-memory store, Turkish culture, a clock that stands still.
struct SkillsFixture : EconomyFixture {
  SkillsFixture() { wholeGameScene = true; }

  game::PremiumYetenekManager& pm() { return *game::PremiumYetenekManager::instance; }
  game::AktifYetenekData& aktif(const std::string& ad) {
    for (auto& a : pm().aktifYetenekler)
      if (a.yetenekAdi == ad) return a;
    ADD_FAILURE() << "no active skill " << ad;
    return pm().aktifYetenekler.front();
  }
  // The status line's text.
  std::string Durum() {
    auto* ui = game::UIManager::instance.get();
    return ui && ui->durumYazisi ? ui->durumYazisi->text() : "<no status line>";
  }
  // The first skill button of the scene standing for the skill, hidden ones included.
  game::SkillButtonController* Buton(const std::string& ad) {
    for (auto* c :
         engine.scenes().active()->root().GetComponentsInChildren<game::SkillButtonController>(
             true))
      if (c->yetenekID == ad) return c;
    return nullptr;
  }
  // A save of the economy, so that the position family of the levels is read.
  void EconomySave() { prefs().SetString("Nakit", "0"); }
  void Stamp(const std::string& ad, double secondsAgo) {
    prefs().SetString(ad + "_SonKullanim",
                      std::to_string(engine::DateTime::Now().AddSeconds(-secondsAgo).ToBinary()));
  }
  static std::string Text(const engine::Ref<ui::Label>& l) { return l ? l->text() : "<missing>"; }
};
