#pragma once

#include <functional>
#include <vector>

#include "game/interface/UIManager.h"

// A still screen through what a player does to it: panels slide, windows open and close,
// effects come and go. After each stage, a screen repainted in parts must show what the same
// screen drawn whole shows.
struct RepaintStage {
  const char* name;
  std::function<void()> act;
  int frames;  // stepped and drawn after the act
};

inline std::vector<RepaintStage> RepaintStages(game::UIManager& ui) {
  return {
      {"the investments panel half open", [&ui] { ui.OpenInvestments(); }, 6},
      {"the investments panel open", [] {}, 90},
      {"the panel half closed", [&ui] { ui.ClosePanel(); }, 6},
      {"the panel closed", [] {}, 90},
      {"the statistics window open", [&ui] { ui.IstatistikPaneliniAcKapat(); }, 60},
      {"the statistics window closed", [&ui] { ui.IstatistikPaneliniAcKapat(); }, 60},
      {"coins and tap texts flying",
       [&ui] {
         ui.JackpotEfektiniTetikleDisaridan();
         for (int i = 0; i < 5; ++i) ui.EfektOlustur(1000.0 * (i + 1));
       },
       20},
      {"every effect ended", [] {}, 240},
  };
}
