// The toolkit's per-frame work on a main screen sized tree: building the draw list and
// routing a pointer press.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/DrawList.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

// canvas is a plain pointer into the engine's active scene, so it may be used only while this
// Screen lives and that scene stays loaded.
struct Screen {
  engine::Engine engine;
  ui::Canvas* canvas = nullptr;

  // Four lists of twelve rows, each row a backdrop, an icon, four labels and a button.
  Screen() {
    engine.scenes().Register(0, "bench", [](engine::Scene&) {});
    engine.scenes().LoadSceneNow(0);
    engine::Scene& s = *engine.scenes().active();
    auto& root = s.CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
    // Over the four panels this makes 48 rows with 192 labels, 48 buttons and 148 images: 4 panel
    // backdrops and 3 images in each row.
    for (int p = 0; p < 4; ++p) {
      auto& view = root.CreateChild("panel" + std::to_string(p));
      auto& vr = view.AddComponent<ui::RectTransform>();
      vr.sizeDelta = {1000, 1400};
      view.AddComponent<ui::Image>();
      view.AddComponent<ui::RectMask>();
      auto& content = view.CreateChild("content");
      auto& cr = content.AddComponent<ui::RectTransform>();
      // The anchors span the panel's full width at y 1, where the pivot sits too, so the list
      // hangs from that edge. Twelve rows of 180 ask for 2160 units against the panel's 1400,
      // which leaves the mask rows to cut.
      cr.anchorMin = {0, 1};
      cr.anchorMax = {1, 1};
      cr.pivot = {0.5f, 1};
      auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
      for (int r = 0; r < 12; ++r) {
        auto& row = content.CreateChild("row");
        row.AddComponent<ui::RectTransform>().sizeDelta = {0, 180};
        row.AddComponent<ui::Image>().sprite = "row";
        auto& icon = row.CreateChild("Image");
        icon.AddComponent<ui::RectTransform>().sizeDelta = {120, 120};
        icon.AddComponent<ui::Image>().sprite = "icon";
        for (int l = 0; l < 4; ++l) {
          auto& t = row.CreateChild("text");
          t.AddComponent<ui::RectTransform>().sizeDelta = {400, 50};
          t.AddComponent<ui::Label>().SetText(
              "<b>Limonata Standı</b> Lvl 12\nGetiri: <color=#00FF00>1.2K $/s</color>");
        }
        auto& b = row.CreateChild("button");
        b.AddComponent<ui::RectTransform>().sizeDelta = {200, 100};
        b.AddComponent<ui::Image>();
        b.AddComponent<ui::Button>();
      }
      // Needs all twelve rows in place. The benchmarks below never step the engine, so the rows
      // are laid out here, before any timing.
      layout.Rebuild();
    }
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  Screen screen;
  ui::DrawList list;
  for (auto _ : state) {
    // The list is reused over the iterations; without this, commands would pile up and the count
    // reported at the end would cover more than one build.
    list.Clear();
    ui::BuildDrawList(*screen.canvas, 540, 960, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_BuildDrawList);

void BM_PointerPress(benchmark::State& state) {
  Screen screen;
  ui::EventSystem events(&screen.engine.scenes());
  for (auto _ : state) {
    // The middle of the 540 x 960 view used above. Releasing in the same iteration keeps a press
    // from carrying over into the next.
    events.PointerDown({270, 480});
    events.PointerUp({270, 480});
  }
}
BENCHMARK(BM_PointerPress);

}  // namespace

namespace {

// A label whose text changes every frame, as the cash line does: parse and lay out once per
// frame, with rich text, then build the draw list.
void BM_ChangingLabel(benchmark::State& state) {
  Screen screen;
  auto& o = screen.canvas->gameObject().CreateChild("cash");
  o.AddComponent<ui::RectTransform>().sizeDelta = {900, 120};
  auto& label = o.AddComponent<ui::Label>();
  ui::DrawList list;
  std::string text;
  int64_t n = 0;
  for (auto _ : state) {
    // n grows by one per iteration, so the amount runs 1234567, 1234568 and so on, and no text
    // equals the one before.
    text = "<b>Nakit:</b> <color=#FFD700>" + std::to_string(1234567 + n++) + ",00 $</color>";
    label.SetText(text);
    label.ForceLayout();
    benchmark::DoNotOptimize(label.runs().data());
  }
}
BENCHMARK(BM_ChangingLabel);

}  // namespace
