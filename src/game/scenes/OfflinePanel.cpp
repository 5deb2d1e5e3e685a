#include "game/scenes/OfflinePanel.h"

#include <string_view>

#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

constexpr engine::Color kKaraPerde{0.02f, 0.03f, 0.08f, 0.78f};
constexpr engine::Color kBeyaz{1, 1, 1, 1};
constexpr engine::Color kKoyuLacivert{0.04f, 0.07f, 0.16f, 1};

// A new child centred on its parent's middle, moved by konum.
engine::GameObject& Kutu(engine::GameObject& parent, const char* ad, engine::Vec2 konum,
                         engine::Vec2 boyut) {
  return screen::MakeRect(parent, ad,
                          screen::Place::At(0.5f, 0.5f, konum.x, konum.y, boyut.x, boyut.y))
      .gameObject();
}

ui::Label& Yazi(engine::GameObject& parent, const char* ad, std::string_view metin, float boyut,
                engine::Vec2 konum, engine::Vec2 alan, engine::Color renk, bool kalin) {
  return screen::MakeLabel(parent, ad,
                           screen::Place::At(0.5f, 0.5f, konum.x, konum.y, alan.x, alan.y), metin,
                           {.size = boyut, .color = renk, .bold = kalin, .wrap = true});
}

// The pictures carry their own colours: a tint would only darken them.
ui::Button& Dugme(engine::GameObject& parent, const char* ad, const char* metin, engine::Vec2 konum,
                  const char* resim, engine::Color yaziRengi, void (MoneyManager::*islem)()) {
  engine::GameObject& o = Kutu(parent, ad, konum, {380, 150});
  auto& zemin = o.AddComponent<ui::Image>();
  zemin.sprite = resim;
  screen::SetSliced(zemin, screen::kButtonBorder);
  auto& b = o.AddComponent<ui::Button>();
  // The economy is reached when pressed, so a reloaded scene's new manager is the one paid.
  b.onClick.AddPersistentListener([islem] {
    if (MoneyManager* m = MoneyManager::instance.get()) (m->*islem)();
  });
  Yazi(o, "Yazi", metin, 46, {0, 0}, {360, 140}, yaziRengi, true);
  return b;
}

}  // namespace

void BuildOfflinePanel(engine::GameObject& canvas, UIManager& ekran) {
  // A full-screen veil: taps meant for the screen below stop here while the panel is up.
  engine::GameObject& panel = canvas.CreateChild("OfflinePanel");
  panel.AddComponent<ui::RectTransform>().StretchToParent();
  panel.AddComponent<ui::Image>().SetColor(kKaraPerde);

  engine::GameObject& kutu = Kutu(panel, "Kutu", {0, 40}, {920, 760});
  auto& zemin = kutu.AddComponent<ui::Image>();
  zemin.sprite = "panel_bg";
  screen::SetSliced(zemin, screen::kPanelBorder);

  engine::GameObject& altin = Kutu(kutu, "Altin", {0, 250}, {150, 150});
  auto& resim = altin.AddComponent<ui::Image>();
  resim.sprite = "coin";
  resim.raycastTarget = false;

  Yazi(kutu, "Baslik", "Tekrar Hoş Geldin Patron!", 54, {0, 120}, {860, 80},
       screen::colors::kGoldBright, true);
  ui::Label& tutar =
      Yazi(kutu, "OfflineKazancYazisi", "Siz Yokken: ", 48, {0, 10}, {860, 120}, kBeyaz, false);
  Yazi(kutu, "Aciklama", "İşletmelerin sen yokken de çalıştı.", 34, {0, -80}, {860, 60},
       {0.75f, 0.8f, 0.9f, 1}, false);

  Dugme(kutu, "NormalAlButonu", "TOPLA", {-210, -250}, "button_bg", kBeyaz,
        &MoneyManager::OfflineKazanciNormalAl);
  Dugme(kutu, "IkiyeKatlaButonu", "2 KATI AL", {210, -250}, "button_gold", kKoyuLacivert,
        &MoneyManager::OfflineKazanciIkiyeKatla);

  // Hidden until there is something to collect.
  panel.SetActive(false);
  ekran.offlinePanel = panel.ref();
  ekran.offlineKazancYazisi = tutar.ref<ui::Label>();
}

}  // namespace game
