/*
 * Prepares the statistics panel by giving StatisticsManager a factory for its rows and a reference
 * to the list they go under, then hooking the menu entry up to open the panel. Nothing is filled
 * in here: the manager holds the factory. The objects are found by name, so renaming one in the
 * scene silently drops that link.
 */
#include "game/scenes/StatisticsPanelBuilder.h"

#include "game/progress/StatItemUI.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Button.h"
#include "ui/Find.h"

namespace game {

namespace {

using screen::Place;
namespace colors = screen::colors;

// A title on the left and its value on the right, one line high.
engine::GameObject& MakeStatRow(engine::GameObject& parent) {
  ui::RectTransform& rt = screen::MakeRect(parent, "StatSatiri", Place::Top(0, 68));
  engine::GameObject& row = rt.gameObject();
  auto& view = row.AddComponent<StatItemUI>();
  // Title and value fill the same area of the row, 16 in from either side; their opposite
  // alignments alone keep them apart, so a long title can run into the value.
  view.baslikYazisi =
      screen::MakeLabel(row, "Baslik", Place::Fill(16, 0, 16, 0), "",
                        {.size = 36, .color = colors::kNavyDark, .h = ui::HAlign::Left})
          .ref<ui::Label>();
  view.degerYazisi =
      screen::MakeLabel(
          row, "Deger", Place::Fill(16, 0, 16, 0), "",
          {.size = 36, .color = colors::kGoldDeep, .bold = true, .h = ui::HAlign::Right})
          .ref<ui::Label>();
  return row;
}

}  // namespace

void BuildStatisticsPanel(engine::Scene& scene) {
  auto* stats = scene.root().GetComponentInChildren<StatisticsManager>(true);
  if (!stats) return;
  stats->statItemPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
    return MakeStatRow(parent);
  };
  if (auto* list = ui::FindObjectNamed(scene.root(), "IstatistikListesiIcerik"))
    stats->scrollContent = list->ref();
  if (auto* menu = ui::FindObjectNamed(scene.root(), "KapsulMenu"))
    if (auto* entry = ui::FindObjectNamed(*menu, "Istatistik"))
      if (auto* button = entry->GetComponent<ui::Button>())
        button->onClick.AddPersistentListener([] {
          // The manager is looked up at click time, so the handler holds no pointer to it.
          if (auto* s = StatisticsManager::instance.get()) s->IstatistikPaneliniAc();
        });
}

}  // namespace game
