// Set-up, the refresh of the main screen ten times a second, the statistics texts and the
// status line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Culture.h"
#include "engine/NumberText.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/market/BorsaManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

namespace game {

namespace {

std::string Para(double amount) {
  return MoneyManager::ParaFormatla(amount);
}

// Every " $" of a money text removed: XP is shown as a plain quantity.
std::string DolarsizPara(double amount) {
  std::string s = Para(amount);
  for (size_t at; (at = s.find(" $")) != std::string::npos;) s.erase(at, 2);
  return s;
}

// Only gun grows without bound; the other parts wrap at 24, 60 and 60.
struct SureParcalari {
  int64_t gun = 0, saat = 0, dakika = 0, saniye = 0;
};

// Whole days, hours, minutes and seconds of a play time, taken to the millisecond first.
// A time that is not finite or would not fit counts as zero rather than showing garbage.
SureParcalari SureyiBol(double saniyeler) {
  SureParcalari p;
  // The limit leaves room for the scaling below: 9.0e14 s is 9.0e17 ms, under the 64-bit maximum
  // of about 9.2e18.
  if (!std::isfinite(saniyeler) || std::fabs(saniyeler) > 9.0e14) return p;
  // Rounding before splitting keeps the parts consistent: 59.9996 s becomes 60000 ms and reads as
  // one minute and zero seconds.
  auto ms = static_cast<int64_t>(std::llround(saniyeler * 1000.0));
  // Each unit is divided out of the full total and then wrapped: 90061.5 s is 90061500 ms, giving
  // 1 day, 1 hour, 1 minute and 1 second.
  p.gun = ms / 86400000;
  p.saat = ms / 3600000 % 24;
  p.dakika = ms / 60000 % 60;
  p.saniye = ms / 1000 % 60;
  return p;
}

std::string SirketYasiUstPanel(double saniyeler) {
  SureParcalari p = SureyiBol(saniyeler);
  return "Sirket Yasi\n" + std::to_string(p.gun) + "g " + engine::text::TwoDigits(p.saat) + "s " +
         engine::text::TwoDigits(p.dakika) + "d";
}

std::string SirketYasiIstatistik(double saniyeler) {
  SureParcalari p = SureyiBol(saniyeler);
  return "Sirket Yasi: " + std::to_string(p.gun) + "g " + engine::text::TwoDigits(p.saat) + "s " +
         engine::text::TwoDigits(p.dakika) + "d " + engine::text::TwoDigits(p.saniye) + "sn";
}

}  // namespace

// An empty label reference is skipped, so callers can write to screen elements without checking
// that the scene has them.
void UIManager::Yaz(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->SetText(text);
}

// Zero reads "+1 Al" because the row then shows the price of a single unit; 25 reads "+25 Al".
std::string UIManager::AlimMiktariYazisi(int adet) {
  return adet <= 0 ? std::string("+1 Al") : "+" + std::to_string(adet) + " Al";
}

void UIManager::Start() {
  for (const auto* label : {&statNetServet, &statToplamKazanc, &statToplamTiklama, &statSirketYasi,
                            &statPasifGelir, &statEnYuksekNakit})
    IstatistikGorselAyarla(*label);

  for (const auto* obj : {&offlinePanel, &istatistikPanelObjesi, &ayarlarPopUpGolgeliArkaplan,
                          &basarimlarAnaPaneli, &basarimlarIcerikPaneli, &yeniAyarlarAnaPaneli})
    if (engine::GameObject* o = obj->get()) o->SetActive(false);

  if (ui::RectTransform* window = ayarlarPopUpPencere.get()) {
    // The full height has to be read before the window is collapsed: it is the height
    // KapsulAcilisAnimasyonu later opens to, and after SetHeight(0) it would be lost.
    kapsulMaksimumYukseklik = window->size().y;
    window->SetHeight(0);
    window->gameObject().SetActive(false);
  }

  if (ui::RectTransform* panel = slidingPanel.get()) {
    // Target and position are set together; with only one of them, LateUpdate would slide the
    // panel across the screen at start.
    mevcutHedefY = panelKapaliY;
    panel->anchoredPosition = {0, panelKapaliY};
  }

  if (!navbarIkonlari.empty())
    ikonHedefBuyuklukleri.assign(navbarIkonlari.size(), engine::Vec3{1, 1, 1});
  PanelBasliklariniBildir();
}

void UIManager::Update() {
  // The first frame already shows the texts of the first refresh, so they are prepared with
  // it, instead of the whole screen's being laid out and rasterized at once at 0.1 s. The
  // refresh still comes every 0.1 s, and the closed panels' rows still wait for the first one,
  // so the first frame builds none.
  if (!ilkKareYenilendi) {
    ilkKareYenilendi = true;
    EkraniGuncelle(false);
  }
  uiGuncellemeZamanlayicisi += engine::Time::deltaTime();
  if (uiGuncellemeZamanlayicisi >= uiGuncellemeAraligi) {
    EkraniGuncelle();
    // The timer is zeroed rather than reduced by the interval, so a frame of 0.35 s brings one
    // refresh and not three in a row.
    uiGuncellemeZamanlayicisi = 0;
  }
}

// Rewrites the main screen from MoneyManager's current state and does nothing without one. Passing
// false leaves out the rows of closed panels; the rest is refreshed either way.
void UIManager::EkraniGuncelle(bool kapaliSatirlar) {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;
  const engine::Culture& culture = engine::Culture::current();
  const double pasifGelir = mm->toplamPasifGelir * mm->ToplamNetCarpan();

  Yaz(nakitYazisi, Para(mm->nakit));
  Yaz(isletmeGeliriYazisi, "İşletme Geliri: " + Para(pasifGelir) + "/s");
  Yaz(tiklamaGeliriYazisi, "Tıklama Geliri: " + Para(mm->anlikTiklamaGeliri) + "/s");
  Yaz(toplamGelirYazisi,
      "Toplam Kazanç: <color=#00FF00>" + Para(pasifGelir + mm->anlikTiklamaGeliri) + "/s</color>");

  std::string yp = engine::text::General(mm->harcanabilirPrestijParasi, culture);
  Yaz(pParaYazisi, "YP: " + yp);
  Yaz(yetenekPaneliYpYazisi, "Mevcut YP: " + yp);

  // In 64 bits: a level read from a damaged store may be the lowest int.
  int64_t hedef = std::clamp<int64_t>(static_cast<int64_t>(mm->mevcutSeviye) - 1, 0,
                                      static_cast<int64_t>(hedefIsimleri.size()) - 1);
  // Levels count from 1 and names from 0. With five names, level 1 shows the first, and level 9 is
  // held at the last.
  Yaz(seviyeYazisi, "Hedef: " + hedefIsimleri[hedef]);
  Yaz(sirketSeviyeYazisi, "Sirket Lvl: " + std::to_string(mm->sirketLeveli));

  if (ui::Slider* bar = xpBar.get()) {
    float hedefF = static_cast<float>(mm->hedefXP), mevcutF = static_cast<float>(mm->mevcutXP);
    // A double past about 3.4e38 does not fit a float, so both ends are tested after narrowing.
    if (std::isfinite(hedefF) && std::isfinite(mevcutF)) {
      bar->SetMaxValue(hedefF);
      bar->SetValue(mevcutF);
    } else {
      // Past the range of a float the bar would keep a stale fill: it shows the share instead.
      bar->SetMaxValue(1);
      // The division is done in double and only the share is narrowed: 1e40 of 4e40 still gives
      // 0.25.
      bar->SetValue(static_cast<float>(mm->mevcutXP / mm->hedefXP));
    }
  }
  Yaz(xpYazisi, DolarsizPara(mm->mevcutXP) + " / " + DolarsizPara(mm->hedefXP) + " XP");

  // Net worth adds three parts: the crypto held in MoneyManager, every market position at its
  // current price, and the cash added below. Ten units at 15 and 50 in cash make 200.
  double servet = mm->sahipOlunanKripto * mm->kriptoFiyati;
  if (BorsaManager* bm = BorsaManager::instance.get())
    for (const HisseSenedi& h : bm->borsaHisseleri) servet += h.sahipOlunanMiktar * h.mevcutFiyat;
  Yaz(ustPanelNetServetYazisi,
      "Net Servet\n<color=#00FF00>" + Para(servet + mm->nakit) + "</color>");
  Yaz(ustPanelSaniyelikGelirYazisi,
      "Toplam Gelir\n<color=#00FFFF>" + Para(pasifGelir) + "/s</color>");
  Yaz(ustPanelTiklamaGucuYazisi, "Tiklama Gucu\n" + Para(mm->MevcutTiklamaGucu()));
  Yaz(ustPanelSirketYasiYazisi, SirketYasiUstPanel(mm->toplamOyunSuresi));

  // Work is limited to what can be seen: open-panel rows only while a panel is open, and
  // statistics only while the capsule menu is.
  if (PanelAcikMi()) ButonlariGuncelle();
  if (kapaliSatirlar) KapaliPanelSatirlariniHazirla();
  if (popUpAcikMi) IstatistikPaneliniGuncelle();

  TiklamaSatiriniGuncelle();

  ui::Button* arzButonu = halkaArzButonu.get();
  ui::Image* arzDolum = halkaArzDolumImaj.get();
  if (arzButonu && arzDolum) {
    // Button and fill share one reading of the target, so they agree: 250000 earned of 1000000
    // fills a quarter and keeps the button off.
    double hedefArz = mm->GuncelHalkaArzHedefi();
    arzButonu->SetInteractable(mm->toplamKazanilanNakit >= hedefArz);
    // The image clamps the fill itself.
    arzDolum->SetFillAmount(static_cast<float>(mm->toplamKazanilanNakit / hedefArz));
  }

  std::string mod = "x" + mm->mevcutMod;
  for (const auto& ref : cokluAlimModuYazilari) {
    ui::Label* label = ref.get();
    // The label's own text serves as the memory of the last mode. Without this comparison the pop
    // effect would restart at every refresh instead of once per change.
    if (!label || label->text() == mod) continue;
    label->SetText(mod);
    // The effect runs on over later frames, so it is handed a reference rather than a raw pointer.
    StartRoutine(YaziPirtlamaEfekti(label->gameObject().GetRef<ui::RectTransform>()));
  }
}

void UIManager::TiklamaSatiriniGuncelle() {
  MoneyManager* mm = MoneyManager::instance.get();
  engine::GameObject* rowObj = tiklamaUstButonObjesi.get();
  if (!mm || !rowObj) return;
  YatirimItemUI* row = rowObj->GetComponent<YatirimItemUI>();
  if (!row) return;

  const float r = MoneyManager::kTiklamaMaliyetArtisi;
  int b = mm->GetMiktar(mm->nakit, mm->tiklamaGelistirmeMaliyeti, r);
  // b is how many levels the cash covers in the current mode. When it is 0 the row still shows the
  // price and gain of one level, while b itself keeps the button off.
  int n = b > 0 ? b : 1;
  double cost = mm->ToplamMaliyetHesapla(mm->tiklamaGelistirmeMaliyeti, r, n);
  double now = mm->MevcutTiklamaGucu();
  // Summed in double: n may be the largest int when "MAX" can afford without end.
  double next = mm->TiklamaGucu(static_cast<double>(n) + mm->tiklamaSeviyesi);

  Yaz(row->isimVeSeviyeYazisi, "<b>Tiklama Gucu</b> Lvl " + std::to_string(mm->tiklamaSeviyesi));
  Yaz(row->getiriYazisi, "Guc: " + Para(now) + " -> <color=#00FF00>" + Para(next) + "</color>");
  Yaz(row->fiyatYazisi, Para(cost));
  Yaz(row->miktarYazisi, AlimMiktariYazisi(b));
  // The count alone is not relied on: the summed cost is checked against the cash as well, so the
  // button matches the price shown.
  if (ui::Button* btn = row->satinAlButonu.get())
    btn->SetInteractable(b > 0 && MoneyManager::Karsilar(mm->nakit, cost));
}

// Runs when the capsule menu or the statistics window is opened, and at each timed refresh while
// the menu is open.
void UIManager::IstatistikPaneliniGuncelle() {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;
  SetStatText(statNetServet,
              "Net Servet: " + Para(mm->nakit + mm->sahipOlunanKripto * mm->kriptoFiyati));
  SetStatText(statToplamKazanc, "Toplam Kazanc: " + Para(mm->toplamKazanilanNakit));
  SetStatText(statToplamTiklama, "Toplam Tiklama: " + std::to_string(mm->toplamTiklamaSayisi));
  // Stays empty without a YatirimManager, so the income line just ends after "/s". A multiplier of
  // 0.125 is shown as 12.5 percent.
  std::string sinerji;
  if (YatirimManager* ym = YatirimManager::instance.get())
    sinerji = "(Sinerji: +%" +
              engine::text::Fixed(ym->ToplamSinerjiCarpani() * 100, 1, engine::Culture::current()) +
              ")";
  SetStatText(statPasifGelir, "Pasif Gelir: " + Para(mm->toplamPasifGelir * mm->ToplamNetCarpan()) +
                                  "/s " + sinerji);
  SetStatText(statEnYuksekNakit, "Zirve Nakit: " + Para(mm->enYuksekNakit));
  SetStatText(statSirketYasi, SirketYasiIstatistik(mm->toplamOyunSuresi));
}

// Unlike Yaz, this also asks for the layout immediately after the text is set.
void UIManager::SetStatText(const engine::Ref<ui::Label>& hedefMetin,
                            const std::string& gosterilecekYazi) {
  ui::Label* label = hedefMetin.get();
  if (!label) return;
  label->SetText(gosterilecekYazi);
  label->ForceLayout();
}

void UIManager::IstatistikGorselAyarla(const engine::Ref<ui::Label>& hedefMetinObjesi) {
  ui::Label* label = hedefMetinObjesi.get();
  if (!label) return;
  label->SetColor({0, 0, 0, 1});
  // The texts take no pointer hits, so they do not block what lies behind them.
  label->raycastTarget = false;
}

void UIManager::MesajYaz(std::string gosterilecekMesaj) {
  ui::Label* label = durumYazisi.get();
  if (!label) return;
  // The previous message's timer must be stopped first. With messages at 0 s and 2 s, the old
  // timer would erase the second at 3 s; restarted, it stays until 5 s.
  if (durumMesajiCoroutine) {
    StopRoutine(durumMesajiCoroutine);
    durumMesajiCoroutine = {};
  }
  label->SetText(gosterilecekMesaj);
  durumMesajiCoroutine = StartRoutine(MesajSil());
}

// Waits three seconds, empties the status line and then clears its own handle, so that the next
// MesajYaz does not try to stop a routine that has already finished.
engine::Routine UIManager::MesajSil() {
  co_await engine::WaitForSeconds{3.0f};
  Yaz(durumYazisi, "");
  durumMesajiCoroutine = {};
}

void UIManager::OfflinePaneliKapat() {
  if (engine::GameObject* panel = offlinePanel.get()) panel->SetActive(false);
}

}  // namespace game
