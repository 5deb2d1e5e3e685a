#include <cmath>
#include <limits>
#include <string>

#include "engine/DateTime.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/TarihDegeri.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/skills/PremiumYetenekManager.h"
#include "game/store/AdMobManager.h"
#include "game/store/NotificationManager.h"
#include "ui/Label.h"

namespace game {

void MoneyManager::OfflineKontrolSistemi() {
  StartRoutine(OfflineKontrolRutini());
}

engine::Routine MoneyManager::OfflineKontrolRutini() {
  // After every other manager's first-frame set-up (the multiplier's factors, the panel).
  co_await engine::WaitForSeconds{0.1f};
  if (!engine::PlayerPrefs::HasKey("SonCikis")) co_return;
  auto deger = TarihDegeriOku(engine::PlayerPrefs::GetString("SonCikis"));
  if (!deger) co_return;
  // The stored ticks are UTC; a value written without the local flag is turned local too.
  engine::DateTime t = engine::DateTime::FromBinary(*deger).ToLocal();
  double s = engine::DateTime::Now().SecondsSince(t);
  s = std::fmin(s, static_cast<double>(OfflineKasaLimitiSaniye()));
  // Also stops a clock turned back (negative time away) and an unreadable moment (NaN).
  if (!(s >= 10)) co_return;
  double e = s * (toplamPasifGelir * ToplamNetCarpan());
  if (!(e >= 1) || !std::isfinite(e)) co_return;
  bekleyenOfflineKazanc = e;
  if (UIManager* ekran = UIManager::instance.get()) {
    if (engine::GameObject* panel = ekran->offlinePanel.get()) {
      panel->SetActive(true);
      if (ui::Label* yazi = ekran->offlineKazancYazisi.get())
        yazi->SetText("Siz Yokken: " + ParaFormatla(e));
    }
  }
}

int64_t MoneyManager::OfflineKasaLimitiSaniye() {
  // Two hours, plus one an "Offline İmparatorluk" level.
  int64_t seviye = 0;
  if (auto* pm = PremiumYetenekManager::instance.get())
    seviye = pm->PasifSeviye(PremiumYetenekManager::kOfflineImparatorluk).value_or(0);
  return 7200 + 3600 * seviye;
}

void MoneyManager::NakitEkleVeKaydet(double verilecekPara) {
  nakit += verilecekPara;
  toplamKazanilanNakit += verilecekPara;
  XPEkle(verilecekPara);
  if (auto* st = StatisticsManager::instance.get()) {
    st->data.toplamKazanilanServet += verilecekPara;
    st->data.cevrimdisiKazanilanNakit += verilecekPara;
    st->VerileriKaydet();
  }
  SaveData();
}

void MoneyManager::OfflineKazanciNormalAl() {
  if (!(bekleyenOfflineKazanc > 0)) return;
  NakitEkleVeKaydet(bekleyenOfflineKazanc);
  bekleyenOfflineKazanc = 0;
  if (auto* ui = UIManager::instance.get()) ui->OfflinePaneliKapat();
}

void MoneyManager::OfflineKazanciIkiyeKatla() {
  if (!(bekleyenOfflineKazanc > 0)) return;
  if (AdMobManager* reklam = AdMobManager::instance.get()) {
    // The offer stays open while the ad plays; the reward doubles what is pending then.
    reklam->OdulluReklamGoster([para = ref<MoneyManager>()] {
      MoneyManager* m = para.get();
      if (!m || !(m->bekleyenOfflineKazanc > 0)) return;
      m->IkiKatOde();
      if (auto* ui = UIManager::instance.get()) {
        ui->MesajYaz("<color=#00FF00>Tebrikler! Kazancın 2'ye Katlandı!</color>");
        ui->OfflinePaneliKapat();
      }
    });
    return;
  }
  // Without the rewarded-ad service the doubled amount is paid at once.
  IkiKatOde();
  if (auto* ui = UIManager::instance.get()) ui->OfflinePaneliKapat();
}

void MoneyManager::IkiKatOde() {
  // An offer near the largest double would double to infinity, which no save can hold: it
  // stays at the largest.
  NakitEkleVeKaydet(std::fmin(bekleyenOfflineKazanc * 2, std::numeric_limits<double>::max()));
  bekleyenOfflineKazanc = 0;
}

void MoneyManager::ArkaPlanVeCikisKaydi() {
  // A window can report going to the background before the first frame; the stored game has
  // not been read yet then, and saving would overwrite it with a fresh one. Neither are the
  // skill levels that set the reminder's delay.
  if (!veriYuklendi) return;
  // The cash box is full once the offline cap has passed.
  NotificationManager* bildirim = NotificationManager::instance.get();
  PremiumYetenekManager* yetenekler = PremiumYetenekManager::instance.get();
  if (bildirim && yetenekler)
    bildirim->KasaDolduBildirimiKur(
        static_cast<double>(yetenekler->GetOfflineKasaLimitSuresiSaat()));
  SaveData();
}

void MoneyManager::OnApplicationPause(bool paused) {
  if (paused) ArkaPlanVeCikisKaydi();
}

void MoneyManager::OnApplicationQuit() {
  ArkaPlanVeCikisKaydi();
}

}  // namespace game
