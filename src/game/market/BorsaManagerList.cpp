// The market list: one row per instrument from the investment row template, bound to a trade
// of its instrument, with the price, the position and the next trade written into it.
#include <cmath>
#include <limits>
#include <string>

#include "engine/Culture.h"
#include "engine/NumberText.h"
#include "engine/Template.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/market/BorsaManager.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

namespace {

// A row whose template has no label for this text is skipped here, so its other labels still get
// filled.
void Yaz(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->SetText(text);
}

std::string Para(double miktar) {
  return MoneyManager::ParaFormatla(miktar);
}

}  // namespace

// Unit counts borrow the money format for its suffixes and then lose the trailing " $": "12 $"
// becomes "12". Text with another ending stays whole.
std::string BorsaManager::AdetYazisi(double miktar) {
  std::string s = Para(miktar);
  if (s.ends_with(" $")) s.resize(s.size() - 2);
  return s;
}

// Rows pair with instruments by index. Existing children are rebound, missing ones are made from
// the template, and surplus ones are destroyed: with 3 children and 5 instruments, rows 0 to 2 are
// reused and two are added.
void BorsaManager::BorsaListesiniOlustur() {
  engine::GameObject* parent = borsaListesiParent.get();
  UIManager* ui = UIManager::instance.get();
  if (!parent || !ui) return;
  const size_t mevcut = parent->childCount();
  const size_t n = borsaHisseleri.size();
  // The plain button template stands in when no row template is set. A row without a YatirimItemUI
  // gets at most its icon in the refresh.
  const engine::Template& sablon = ui->yatirimItemPrefab ? ui->yatirimItemPrefab : ui->butonPrefab;
  for (size_t idx = 0; idx < n; ++idx) {
    engine::GameObject* row =
        idx < mevcut ? parent->child(idx) : engine::Instantiate(sablon, *parent);
    // Without a template no row can be made; the refresh skips instruments without a row.
    if (!row) break;
    ui::Button* button = YatirimItemUI::SatirButonu(*row);
    if (!button) continue;
    // A reused row may still carry the listener of an earlier build; left in place, one click
    // would trade twice.
    button->onClick.RemoveAllListeners();
    const int32_t butonIndeksi = static_cast<int32_t>(idx);
    // The index is captured by value and the manager is looked up at click time, so the listener
    // keeps no pointer that could outlive the manager.
    button->onClick.AddListener([butonIndeksi] {
      if (BorsaManager* m = BorsaManager::instance.get()) m->BorsaIslemYap(butonIndeksi);
    });
  }
  // Starts from the child count taken before the loop, so rows just made are not touched. Going
  // backwards keeps the lower indices valid: with 5 children and 3 instruments, child 4 goes
  // first, then child 3.
  for (size_t i = mevcut; i > n; --i) engine::Destroy(*parent->child(i - 1));
  BorsaButonlariniGuncelle();
}

// A hidden list is skipped unless kapaliyken asks for the refresh anyway. The loop ends at the
// shorter of instruments and rows.
void BorsaManager::BorsaButonlariniGuncelle(bool kapaliyken) {
  engine::GameObject* parent = borsaListesiParent.get();
  if (!parent || (!parent->activeInHierarchy() && !kapaliyken)) return;
  MoneyManager* mm = MoneyManager::instance.get();
  const double nakit = mm ? mm->nakit : 0;
  const engine::Culture& culture = engine::Culture::current();

  for (size_t i = 0; i < borsaHisseleri.size() && i < parent->childCount(); ++i) {
    const HisseSenedi& s = borsaHisseleri[i];
    engine::GameObject& row = *parent->child(i);

    if (ui::Image* icon = ui::FindImageNamed(row, "Image"))
      if (i < borsaIkonListesi.size() && !borsaIkonListesi[i].empty())
        icon->sprite = borsaIkonListesi[i];

    YatirimItemUI* view = row.GetComponent<YatirimItemUI>();
    if (!view) continue;

    // An unchanged price counts as a rise. An instrument just loaded from the store has both
    // prices equal, so it starts green with an upward arrow.
    const bool yukselis = s.mevcutFiyat >= s.oncekiFiyat;
    const char* fiyatRengi = yukselis ? "#00FF00" : "#FF0000";
    const char* ok = yukselis ? "▲" : "▼";
    // With a price of 120, an average of 100 and 10 units, fark is 20, the profit 200 and the
    // share 20 percent. An average of 0 gives 0 percent instead of a division by zero.
    const double fark = s.mevcutFiyat - s.alisOrtalamasi;
    const double karZarar = fark * s.sahipOlunanMiktar;
    double yuzde = s.alisOrtalamasi > 0 ? fark / s.alisOrtalamasi * 100 : 0;
    // A price near the top of the range makes the share overflow: the row shows a number.
    if (std::isinf(yuzde)) yuzde = std::copysign(std::numeric_limits<double>::max(), yuzde);
    const bool kazanc = karZarar >= 0;
    const char* sonucRengi = kazanc ? "#00FF00" : "#FF0000";
    const char* isaret = kazanc ? "+" : "";

    Yaz(view->isimVeSeviyeYazisi,
        "<b>" + s.hisseAdi + "</b>\n(Cüzdan: " + AdetYazisi(s.sahipOlunanMiktar) + ")");

    std::string fiyat = std::string("Fiyat: <color=") + fiyatRengi + ">" + Para(s.mevcutFiyat) +
                        " " + ok + "</color>\n";
    std::string durum;
    if (s.sahipOlunanMiktar > 0)
      durum = "<size=80%>Ortalama: " + Para(s.alisOrtalamasi) + "\nDurum: <color=" + sonucRengi +
              ">" + isaret + "%" + engine::text::Fixed(yuzde, 1, culture) + " (" + isaret +
              Para(karZarar) + ")</color></size>";
    else
      durum = "<size=80%>Henüz alım yapılmadı.</size>";
    Yaz(view->getiriYazisi, fiyat + durum);

    double q, deger;
    bool yapilabilir;
    if (borsaAlimModu) {
      // Buying sizes the trade from the price and the cash; the total is then checked against the
      // cash again before the button is enabled.
      q = BorsaMiktarHesapla(s.mevcutFiyat, nakit);
      deger = q * s.mevcutFiyat;
      yapilabilir = q > 0 && MoneyManager::Karsilar(nakit, deger);
      Yaz(view->miktarYazisi, "<color=#00FF00>+" + AdetYazisi(q) + " AL</color>");
    } else {
      // Selling passes 0 as the price and the owned units in place of the cash. The button stays
      // off for an amount of 0 or one above the holding.
      q = BorsaMiktarHesapla(0, s.sahipOlunanMiktar);
      deger = q * s.mevcutFiyat;
      yapilabilir = q > 0 && q <= s.sahipOlunanMiktar;
      Yaz(view->miktarYazisi, "<color=#FF0000>-" + AdetYazisi(q) + " SAT</color>");
    }
    // When the next trade has no value, the label falls back to the price of one unit.
    Yaz(view->fiyatYazisi, Para(deger > 0 ? deger : s.mevcutFiyat));
    if (ui::Button* b = view->satinAlButonu.get()) b->SetInteractable(yapilabilir);
  }
}

}  // namespace game
