/*
 * Carries a tap from the price check to the grant. UrunuTetikle picks the path: GCIleOde charges
 * the balance, ReklamYolu goes through an ad unless VIP is owned, and other items without a price
 * are granted directly. The paths meet in SatinAlimBasarili, which applies the effect, counts it,
 * saves and redraws the labels. The message, money and statistics managers are looked up at each
 * use, and their part is skipped when they are absent.
 */
#include <cmath>
#include <limits>
#include <string>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/store/AdMobManager.h"
#include "game/store/MagazaGeliri.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

void Mesaj(const std::string& metin) {
  if (UIManager* ui = UIManager::instance.get()) ui->MesajYaz(metin);
}

StatisticsData* Istatistik() {
  StatisticsManager* st = StatisticsManager::instance.get();
  return st ? &st->data : nullptr;
}

// Counters of the record stop at their largest value instead of wrapping round.
void Say(int32_t& sayac, int64_t miktar) {
  // Only the top is limited, since the callers here pass positive amounts.
  int64_t v = static_cast<int64_t>(sayac) + miktar;
  if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
  sayac = static_cast<int32_t>(v);
}

// 0 marks a kind that is not a GC pack.
int32_t PaketGC(MagazaUrunTipi tip) {
  switch (tip) {
    case MagazaUrunTipi::GCPaket_Kucuk:
      return 10;
    case MagazaUrunTipi::GCPaket_Orta:
      return 55;
    case MagazaUrunTipi::GCPaket_Buyuk:
      return 120;
    case MagazaUrunTipi::GCPaket_Mega:
      return 650;
    case MagazaUrunTipi::GCPaket_Ultra:
      return 1500;
    default:
      return 0;
  }
}

// Pays the given seconds of passive income into the cash and the run earnings, and counts it
// as lifetime earnings; no XP.
void GeliriOde(double saniye) {
  MoneyManager* m = MoneyManager::instance.get();
  if (!m) return;
  // Worked out once, so the same figure goes into all three totals.
  double gelir = MagazaGeliri(*m, saniye);
  ParaEkle(m->nakit, gelir);
  ParaEkle(m->toplamKazanilanNakit, gelir);
  if (StatisticsData* d = Istatistik()) ParaEkle(d->toplamKazanilanServet, gelir);
}

bool AgErisilemez() {
  return engine::Engine::current().device().reachability ==
         engine::NetworkReachability::NotReachable;
}

}  // namespace

void StoreManager::UrunuTetikle(int32_t tip, int32_t bedel) {
  auto tur = static_cast<MagazaUrunTipi>(tip);
  if (tur == MagazaUrunTipi::HizliCekim) {
    // Checked before any payment, so a tap with no rights left costs neither GC nor an ad.
    if (kalanHizliCekimHakki <= 0) {
      // The whole hours of the time left, never a negative time.
      double kalan = PencereninKalanSaniyesi();
      // With 5400.9 seconds left, saniye is 5400 and the message reads "1s 30dk".
      int64_t saniye = kalan > 0 ? static_cast<int64_t>(kalan) : 0;
      Mesaj("Limit Dolu! " + std::to_string(saniye / 3600) + "s " +
            std::to_string(saniye / 60 % 60) + "dk sonra.");
      return;
    }
    if (bedel > 0)
      GCIleOde(tip, bedel);
    else
      ReklamYolu(tip);
    return;
  }
  if (bedel <= 0) {
    if (tur == MagazaUrunTipi::PRKampanyasi)
      ReklamYolu(tip);
    else
      SatinAlimBasarili(tip);
    return;
  }
  // An owned visa is not charged again. With too few coins the tap still goes on to GCIleOde,
  // which shows the usual message and takes nothing.
  if (tur == MagazaUrunTipi::AltinVize && altinVizeSatinAlindi && goldCoin >= bedel) return;
  GCIleOde(tip, bedel);
}

void StoreManager::GCIleOde(int32_t tip, int32_t bedel) {
  if (goldCoin < bedel) {
    Mesaj("Yetersiz Gold Coin!");
    return;
  }
  // The check above keeps the balance at 0 or more. The charge comes before the grant, because the
  // grant's save writes the lowered balance.
  goldCoin -= bedel;
  if (StatisticsData* d = Istatistik()) Say(d->harcananToplamGC, bedel);
  SatinAlimBasarili(tip);
}

void StoreManager::ReklamYolu(int32_t tip) {
  // Asked before the network, so a VIP player gets the grant offline too.
  if (vipSatinAlindi) {
    SatinAlimBasarili(tip);
    return;
  }
  if (AgErisilemez()) {
    Mesaj("İnternet bağlantısı yok! Ödül için bağlantı gereklidir.");
    return;
  }
  if (AdMobManager* reklam = AdMobManager::instance.get()) {
    // The grant comes with the reward, and only to this store: a store that is gone by then
    // gets nothing.
    reklam->OdulluReklamGoster([magaza = ref<StoreManager>(), tip] {
      if (StoreManager* m = magaza.get()) m->SatinAlimBasarili(tip);
    });
    return;
  }
  engine::Log::Warning("AdMobManager sahnede yok! Ödül test amaçlı direkt veriliyor.");
  SatinAlimBasarili(tip);
}

void StoreManager::SatinAlimBasarili(int32_t tip) {
  StatisticsData* d = Istatistik();
  if (d) Say(d->satinAlinanMagazaUrunu, 1);
  auto tur = static_cast<MagazaUrunTipi>(tip);
  switch (tur) {
    case MagazaUrunTipi::HizliCekim:
    case MagazaUrunTipi::PRKampanyasi:
      // A VIP grant comes without an ad, so it is not counted as a watched one.
      if (!vipSatinAlindi && d) Say(d->izlenenToplamReklam, 1);
      if (tur == MagazaUrunTipi::HizliCekim)
        Uygula_HizliCekim();
      else
        Uygula_PRKampanyasi();
      break;
    case MagazaUrunTipi::ZamanMakinesi:
      Uygula_ZamanMakinesi();
      break;
    case MagazaUrunTipi::YetenekSifirla:
      Uygula_YetenekSifirla();
      break;
    case MagazaUrunTipi::AltinVize:
      altinVizeSatinAlindi = true;
      break;
    case MagazaUrunTipi::VIPPaket:
      vipSatinAlindi = true;
      break;
    default:
      // The packs end up here, and so does an integer that matches no kind: for that PaketGC gives
      // 0 and the balance stays as it is.
      if (int32_t gc = PaketGC(tur); gc > 0) {
        GoldCoinEkle(gc);
        if (d) Say(d->kazanilanToplamGC, gc);
      }
      break;
  }
  // One flush holds the store's keys with the cash they paid out; the record follows with
  // every counter of this grant.
  VerileriYaz();
  if (MoneyManager* m = MoneyManager::instance.get()) m->SaveData();
  if (StatisticsManager* st = StatisticsManager::instance.get()) st->VerileriKaydet();
  engine::PlayerPrefs::Save();
  ArayuzuGuncelle();
}

void StoreManager::Uygula_HizliCekim() {
  // The window opens with the first right used, so this has to run before the count drops. Draws
  // at 10:00 and 11:00 in a four-hour window both come back at 14:00.
  if (kalanHizliCekimHakki == kTamHak) sonHizliCekimYenilenmeZamani_ = engine::DateTime::Now();
  kalanHizliCekimHakki -= 1;
  GeliriOde(1800);
  StatisticsData* d = Istatistik();
  // The draws 0 to 4 win, five values in all.
  if (engine::Random::Range(0, 100) <= 4) {
    GoldCoinEkle(1);
    if (d) {
      Say(d->reklamdanDusenGC, 1);
      Say(d->kazanilanToplamGC, 1);
    }
  }
  Mesaj("30 Dakikalık Gelir Alındı!");
  // The last right: the reminder comes when the rights do, at the end of the window.
  if (kalanHizliCekimHakki <= 0) ReklamHakkiHatirlat();
}

void StoreManager::Uygula_PRKampanyasi() {
  engine::DateTime simdi = engine::DateTime::Now();
  // A running campaign is extended, not replaced: with 1 hour left the new end is 5 hours away.
  // One that has ended counts from now.
  engine::DateTime taban = carpanBitisZamani_.ticks < simdi.ticks ? simdi : carpanBitisZamani_;
  carpanBitisZamani_ = taban.AddSeconds(4 * 3600.0);
  carpanAktifMi_ = true;
}

void StoreManager::Uygula_ZamanMakinesi() {
  GeliriOde(86400);
  if (StatisticsData* d = Istatistik()) Say(d->zamanMakinesiKullanimi, 1);
}

void StoreManager::Uygula_YetenekSifirla() {
  // Removing the last-use keys is the whole effect; the flush comes later, in SatinAlimBasarili.
  for (const char* yetenek : {"Zaman Bükücü", "Kafein Koması", "Agresif Pazarlama"})
    engine::PlayerPrefs::DeleteKey(std::string(yetenek) + "_SonKullanim");
}

}  // namespace game
