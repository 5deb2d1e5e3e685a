#include "game/scenes/MarketPanelBuilder.h"

#include <string>

#include "engine/Template.h"
#include "game/market/BorsaEkranAnimator.h"
#include "game/market/BorsaManager.h"
#include "game/market/ButonVerisi.h"
#include "game/scenes/MainScreenLayout.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Label.h"
#include "ui/RawImage.h"

namespace game {

namespace {

using screen::Place;
namespace colors = screen::colors;

constexpr float kModeHeight = 88;
// A market row holds two more lines than an investment row: price, average and result.
constexpr float kRowHeight = 236;
// Width over height of the content, so the backdrop keeps its shape (the picture is square).
constexpr float kBackdropAspect = 1032.0f / 991.0f;
constexpr engine::Color kTradeTint{0.85f, 0.9f, 1, 1};

void Apply(ui::RectTransform& rt, const Place& p) {
  rt.anchorMin = p.anchorMin;
  rt.anchorMax = p.anchorMax;
  rt.pivot = p.pivot;
  rt.anchoredPosition = p.position;
  rt.sizeDelta = p.size;
}

void Restyle(engine::GameObject* obj, const Place& p, float fontSize) {
  if (!obj) return;
  if (auto* rt = obj->GetComponent<ui::RectTransform>()) Apply(*rt, p);
  if (auto* label = obj->GetComponent<ui::Label>()) label->SetFontSize(fontSize);
}

// One market row from the list's row, with room for the three lines of its price text.
void MakeMarketRow(engine::GameObject& list) {
  engine::GameObject& row = MakeListRow(list);
  if (auto* rt = row.GetComponent<ui::RectTransform>()) rt->sizeDelta.y = kRowHeight;
  Restyle(row.Find("IsimVeSeviye"), Place::At(0, 1, 180, -12, 540, 88), 32);
  engine::GameObject* result = row.Find("Getiri");
  Restyle(result, Place::At(0, 0, 180, 12, 540, 128), 27);
  // A share of a price that ran far past its average is one long number: it is shown smaller
  // rather than running out of the row.
  if (ui::Label* text = result ? result->GetComponent<ui::Label>() : nullptr)
    text->SetShrinkToFit(true);
  engine::GameObject* trade = row.Find("SatinAl");
  if (!trade) return;
  // A dark button, so that the green "AL" and the red "SAT" read on it; while it cannot
  // trade it fades.
  if (auto* img = trade->GetComponent<ui::Image>()) {
    screen::SetPicture(*img, "row_bg", colors::kNavyDark, kTradeTint);
    screen::SetSliced(*img, screen::kRowBorder);
  }
  if (auto* button = trade->GetComponent<ui::Button>()) {
    button->disabledSprite.clear();
    button->RefreshTint();
  }
  if (engine::GameObject* quantity = trade->Find("Miktar"))
    if (auto* text = quantity->GetComponent<ui::Label>()) text->SetFontSize(34);
}

void BuildBackdrop(engine::GameObject& content) {
  ui::RectTransform& rt = screen::MakeRect(content, "BorsaArkaplan", Place::Fill());
  engine::GameObject& obj = rt.gameObject();
  auto& raw = obj.AddComponent<ui::RawImage>();
  raw.raycastTarget = false;
  if (screen::PictureExists("borsa_arkaplan"))
    raw.texture = "borsa_arkaplan";
  else
    raw.SetColor(colors::kNavy);
  raw.uvRect = {0, 0, kBackdropAspect, 1};
  obj.AddComponent<BorsaEkranAnimator>();
  obj.SetAsFirstSibling();  // behind the mode control and the rows
}

void BuildModeControl(engine::GameObject& content, BorsaManager& market) {
  ui::Button& mode = screen::MakeButton(
      content, "AlSatModu", Place::At(0, 1, 0, -4, 380, kModeHeight), "row_bg", colors::kNavyRow);
  if (auto* img = mode.gameObject().GetComponent<ui::Image>())
    screen::SetSliced(*img, screen::kRowBorder);
  ui::Label& text = screen::MakeLabel(mode.gameObject(), "Text", Place::Fill(), "MOD: AL",
                                      {.size = 40, .color = colors::kGold, .bold = true});
  mode.gameObject().AddComponent<ButonVerisi>().butonYazisi = text.ref<ui::Label>();
  market.alSatModuYazisi = text.ref<ui::Label>();
  mode.onClick.AddPersistentListener([] {
    if (BorsaManager* m = BorsaManager::instance.get()) m->BorsaIslemModunuDegistir();
  });
}

}  // namespace

void BuildMarketPanel(engine::Scene& scene) {
  auto* market = scene.root().GetComponentInChildren<BorsaManager>(true);
  engine::GameObject* content = scene.Find("Canvas/AltPanel/BorsaIcerik");
  if (!market || !content) return;
  if (engine::GameObject* note = content->Find("Yakinda")) engine::DestroyImmediate(*note);

  BuildBackdrop(*content);
  BuildModeControl(*content, *market);
  if (engine::GameObject* viewport = content->Find("BorsaListesi")) {
    if (auto* rt = viewport->GetComponent<ui::RectTransform>())
      Apply(*rt, Place::Fill(0, 0, 0, kModeHeight + 12));
    if (engine::GameObject* list = viewport->Find("BorsaListesiIcerik")) {
      for (size_t i = 0; i < BorsaManager::kEnstrumanSayisi; ++i) MakeMarketRow(*list);
      market->borsaListesiParent = list->ref();
    }
  }
  market->borsaIkonListesi.clear();
  for (size_t i = 0; i < BorsaManager::kEnstrumanSayisi; ++i) {
    std::string name = "mkt_" + std::to_string(i);
    market->borsaIkonListesi.push_back(screen::PictureExists(name) ? name : std::string());
  }
}

}  // namespace game
