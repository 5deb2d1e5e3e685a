#include "game/scenes/StatisticsPanelBuilder.h"

#include <string_view>

#include "game/progress/StatItemUI.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Button.h"

namespace game {

namespace {

using screen::Place;
namespace colors = screen::colors;

engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (auto* found = FindDeep(*child, name)) return found;
  return nullptr;
}

// A title on the left and its value on the right, one line high.
engine::GameObject& MakeStatRow(engine::GameObject& parent) {
  ui::RectTransform& rt = screen::MakeRect(parent, "StatSatiri", Place::Top(0, 68));
  engine::GameObject& row = rt.gameObject();
  auto& view = row.AddComponent<StatItemUI>();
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
  if (auto* list = FindDeep(scene.root(), "IstatistikListesiIcerik"))
    stats->scrollContent = list->ref();
  if (auto* menu = FindDeep(scene.root(), "KapsulMenu"))
    if (auto* entry = FindDeep(*menu, "Istatistik"))
      if (auto* button = entry->GetComponent<ui::Button>())
        button->onClick.AddPersistentListener([] {
          if (auto* s = StatisticsManager::instance.get()) s->IstatistikPaneliniAc();
        });
}

}  // namespace game
