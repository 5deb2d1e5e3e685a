/*
 * Runs the store's clocks. Each frame it renews the rights once their window is over, shows or
 * ends the x2 campaign and pays the campaign's extra income. Windows and campaigns are measured
 * against stored clock times, so time away from the game counts; the extra income follows frame
 * time.
 */
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/NumberText.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/store/MagazaGeliri.h"
#include "game/store/NotificationManager.h"
#include "game/store/StoreManager.h"
#include "ui/Label.h"

namespace game {

void StoreManager::Update() {
  ReklamHaklariniKontrolEt();
  // Comes before the income, so the frame that finds the campaign over pays no extra.
  CarpanSuresiniKontrolEt();
  EkstraCarpanGeliriniUygula();
}

void StoreManager::OnApplicationPause(bool paused) {
  if (paused) ReklamBildiriminiHesaplaVeKur();
}

void StoreManager::OnApplicationQuit() {
  ReklamBildiriminiHesaplaVeKur();
}

double StoreManager::PencereninKalanSaniyesi() const {
  return sonHizliCekimYenilenmeZamani_.AddSeconds(yenilenmeSuresiSaat * 3600.0)
      .SecondsSince(engine::DateTime::Now());
}

void StoreManager::ReklamHaklariniKontrolEt() {
  // With all rights left no window is running, and the next draw stamps a new one.
  if (kalanHizliCekimHakki > kTamHak - 1) return;
  engine::DateTime simdi = engine::DateTime::Now();
  // A window that starts after now (the clock was turned back) starts now: the rights are
  // never held back longer than one window.
  if (sonHizliCekimYenilenmeZamani_.ticks > simdi.ticks) {
    sonHizliCekimYenilenmeZamani_ = simdi;
    VerileriKaydet();
  }
  double gecenSaat = simdi.SecondsSince(sonHizliCekimYenilenmeZamani_) / 3600.0;
  // The full window is enough, and all rights return at once, however many windows have passed.
  if (gecenSaat < yenilenmeSuresiSaat) return;
  kalanHizliCekimHakki = kTamHak;
  ArayuzuGuncelle();
  VerileriKaydet();
}

void StoreManager::CarpanSuresiniKontrolEt() {
  if (!carpanAktifMi_) return;
  double kalan = carpanBitisZamani_.SecondsSince(engine::DateTime::Now());
  ui::Label* yazi = carpanSureAnaYazisi.get();
  if (kalan > 0) {
    if (!yazi) return;
    // Whole hours, a day and more included; parts of a second are dropped.
    auto saniye = static_cast<int64_t>(kalan);
    // 93784.6 seconds left shows as 26:03:04.
    yazi->SetText("x2 PR: " + engine::text::TwoDigits(saniye / 3600) + ":" +
                  engine::text::TwoDigits(saniye / 60 % 60) + ":" +
                  engine::text::TwoDigits(saniye % 60));
    return;
  }
  carpanAktifMi_ = false;
  if (yazi) yazi->SetText("");
}

void StoreManager::EkstraCarpanGeliriniUygula() {
  if (!carpanAktifMi_) return;
  MoneyManager* m = MoneyManager::instance.get();
  if (!m) return;
  // Never negative or NaN, so the extra can't lower the cash.
  double ek = MagazaGeliri(*m, static_cast<double>(engine::Time::deltaTime()));
  ParaEkle(m->nakit, ek);
  if (StatisticsManager* st = StatisticsManager::instance.get())
    ParaEkle(st->data.toplamKazanilanServet, ek);
}

void StoreManager::ReklamBildiriminiHesaplaVeKur() {
  if (kalanHizliCekimHakki > kTamHak - 1) return;
  ReklamHakkiHatirlat();
}

void StoreManager::ReklamHakkiHatirlat() {
  NotificationManager* bildirim = NotificationManager::instance.get();
  if (!bildirim) return;
  // The reminder takes hours, while the window is measured in seconds; a window already over sets
  // none.
  double kalanSaat = PencereninKalanSaniyesi() / 3600.0;
  if (kalanSaat > 0) bildirim->ReklamHakkiYenilendiBildirimiKur(kalanSaat);
}

}  // namespace game
