/*
 * Holds the statistics record in memory, loaded from the preference store in Awake and written
 * back as JSON on pause and on quit. Update adds the play time, and other subsystems add to the
 * fields directly, so what happened since the last VerileriKaydet exists only in memory. For the
 * panel, PanelGirdileri turns the record into an ordered list of texts and IstatistikPaneliniAc
 * replaces the rows under scrollContent with one row for each entry. Start depends on Awake having
 * run, because it stamps the founding date only when the loaded record has none.
 */
#include "game/progress/StatisticsManager.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/economy/KayitliDeger.h"
#include "game/economy/MoneyManager.h"
#include "game/progress/StatItemUI.h"

namespace game {

engine::Ref<StatisticsManager> StatisticsManager::instance;

void StatisticsManager::Awake() {
  auto* current = instance.get();
  // A live holder of the slot is left in place; an empty slot or one whose component is destroyed
  // goes to this component, so a rebuilt scene does not keep pointing at the old one.
  if (!current || current->isDestroyed()) instance = ref<StatisticsManager>();
  VerileriYukle();
}

void StatisticsManager::Start() {
  // Stamped once: a later start finds the date in the loaded record and keeps it. It is stored as
  // finished text, so a change of culture does not reformat it.
  if (data.zentaraKurulusTarihi.empty())
    data.zentaraKurulusTarihi = KurulusTarihiFormatla(engine::DateTime::Now().ticks);
  // Built now too, while the window is closed, so that the texts its first opening shows are
  // laid out and rasterized ahead; the opening builds them again with the record of its moment.
  IstatistikPaneliniAc();
}

void StatisticsManager::Update() {
  // Memory only; the total reaches the store with the next pause or quit.
  data.aktifCEOMesaisiSaniye += engine::Time::deltaTime();
}

void StatisticsManager::OnApplicationPause(bool paused) {
  // Saved on the way into the background, because mobile systems may end a paused app without a
  // quit call. Coming back has nothing new to store.
  if (paused) VerileriKaydet();
}

void StatisticsManager::OnApplicationQuit() {
  VerileriKaydet();
}

void StatisticsManager::VerileriKaydet() {
  engine::PlayerPrefs::SetString(kKey, StatisticsDataToJson(data).dump());
  engine::PlayerPrefs::Save();
}

void StatisticsManager::VerileriYukle() {
  // A first run has no key: the default record stays and nothing is reported as damaged.
  if (!engine::PlayerPrefs::HasKey(kKey)) return;
  std::optional<std::string> metin = engine::PlayerPrefs::FindString(kKey);
  // A damaged record must not take the game down: the fresh record stays, and the store keeps a
  // copy before the next save replaces the text. A record far larger than any the game writes
  // is damage too; reading it would stall the start.
  if (!metin) {
    KayitliDegerOkunamadi(kKey, "İstatistik kaydı metin değil; yeni kayıt başlatılıyor");
    return;
  }
  // Tested before the parse so that the limit bounds the parser's work. A text of exactly 16384
  // bytes still passes.
  if (metin->size() > kEnUzunKayit) {
    KayitliDegerOkunamadi(kKey, "İstatistik kaydı " + std::to_string(metin->size()) +
                                    " bayt, hiçbir kayıt bu kadar büyük olmaz; yeni kayıt "
                                    "başlatılıyor");
    return;
  }
  // With exceptions off, broken text comes back as a discarded value. The object test also turns
  // away valid JSON of another shape, such as a bare number or an array.
  engine::Json j = engine::Json::parse(*metin, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    KayitliDegerOkunamadi(kKey, "İstatistik kaydı okunamadı, yeni kayıt başlatılıyor: " +
                                    (metin->size() > 200 ? metin->substr(0, 200) + "..." : *metin));
    return;
  }
  // Replaces the whole record: a field the text lacks goes to its default, and counts made since
  // the last save are dropped. Call it before play adds anything.
  data = StatisticsDataFromJson(j);
}

std::string StatisticsManager::Formatla(double miktar) const {
  // Without a money manager the amount still shows, as a plain number with up to two decimals.
  if (MoneyManager::instance) return MoneyManager::ParaFormatla(miktar);
  return engine::text::UpToTwoDecimals(miktar, engine::Culture::current());
}

// Splits whole minutes into days, hours and minutes and drops the seconds. 93784 seconds are 1563
// minutes, so 26 hours and 3 minutes, shown as "1g 02s 03dk"; 3661 seconds stay under a day and
// show as "01s 01dk".
std::string StatisticsManager::ZamanFormatla(double saniye) {
  // Rounded to the millisecond like a time span; nonsense values show as no time at all.
  if (!(saniye > 0)) saniye = 0;
  constexpr double kEnFazlaMs = 9.0e18;
  double msD = std::round(saniye * 1000.0);
  // Converting a double beyond the int64_t range is undefined, so huge values and infinity stop at
  // 9.0e18, just under the limit of about 9.22e18.
  int64_t ms = msD >= kEnFazlaMs ? static_cast<int64_t>(kEnFazlaMs) : static_cast<int64_t>(msD);
  int64_t dakikaToplam = ms / 60000;
  int64_t dakika = dakikaToplam % 60;
  int64_t saatToplam = dakikaToplam / 60;
  int64_t saat = saatToplam % 24;
  int64_t gun = saatToplam / 24;
  if (gun < 1) return engine::text::TwoDigits(saat) + "s " + engine::text::TwoDigits(dakika) + "dk";
  return std::to_string(gun) + "g " + engine::text::TwoDigits(saat) + "s " +
         engine::text::TwoDigits(dakika) + "dk";
}

std::string StatisticsManager::BorsaOranHesapla() const {
  // No trades yet: the division below would be 0 / 0.
  if (data.borsaToplamIslem == 0) return "%0";
  // Cast first, since whole numbers would divide to 0. 3 good trades of 8 give 37.5.
  float oran = static_cast<float>(data.borsaBasariliIslem) /
               static_cast<float>(data.borsaToplamIslem) * 100.0f;
  return "%" + engine::text::Fixed(oran, 1, engine::Culture::current());
}

std::string StatisticsManager::KurulusTarihiFormatla(int64_t localTicks) {
  const engine::Culture& c = engine::Culture::current();
  const std::string& tarihAyiraci = c.dateSeparator();
  const std::string& saatAyiraci = c.timeSeparator();
  engine::DateTime t{localTicks, engine::DateKind::Local};
  // The number carries no leading zeros; the loop below brings a year such as 987 to "0987".
  std::string yil = std::to_string(t.year());
  while (yil.size() < 4) yil = "0" + yil;
  return engine::text::TwoDigits(t.day()) + tarihAyiraci + engine::text::TwoDigits(t.month()) +
         tarihAyiraci + yil + " " + engine::text::TwoDigits(t.hour()) + saatAyiraci +
         engine::text::TwoDigits(t.minute());
}

std::vector<StatisticsManager::PanelGirdisi> StatisticsManager::PanelGirdileri() const {
  const auto& d = data;
  const auto& c = engine::Culture::current();
  auto sayi = [](int64_t v) { return std::to_string(v); };
  auto grup = [&](int64_t v) { return engine::text::Grouped(v, c); };
  // Rows are appended in this order, so moving an entry moves it on screen. The values are texts
  // made now; later changes of the record show only after a rebuild.
  return {
      {"--- FİNANSAL İMPARATORLUK ---", "", true},
      {"Toplam Kazanılan Servet", Formatla(d.toplamKazanilanServet), false},
      {"Zirve Saniyelik Gelir", Formatla(d.zirveSaniyelikGelir) + " /sn", false},
      {"Anlık En Yüksek Kasa", Formatla(d.anlikEnYuksekKasa), false},
      {"Halka Arz (Prestij)", sayi(d.halkaArzSayisi) + " Kez", false},
      {"Tıklama Geliri", Formatla(d.tiklamadanGelenNakit), false},
      {"Pasif Gelir", Formatla(d.pasifUretimdenGelenNakit), false},
      {"Çevrimdışı Kazanç", Formatla(d.cevrimdisiKazanilanNakit), false},
      {"Rekor Tek Tık Kazancı", Formatla(d.enBuyukTekTikKazanci), false},
      {"Binalara Harcanan", Formatla(d.binalaraHarcananPara), false},
      {"Yükseltmelere Harcanan", Formatla(d.yukseltmelereHarcananPara), false},
      {"--- OPERASYONEL GÜÇ ---", "", true},
      {"Zentara Kuruluş Tarihi", d.zentaraKurulusTarihi, false},
      {"Aktif CEO Mesaisi", ZamanFormatla(d.aktifCEOMesaisiSaniye), false},
      {"Toplam Tıklama", grup(d.toplamTiklamaSayisi), false},
      {"Bu Turdaki Tıklama", grup(d.buTurTiklamaSayisi), false},
      {"Toplam Bina Sayısı", sayi(d.sahipOlunanToplamBina), false},
      {"Maksimum Bina Seviyesi", "Lv. " + sayi(d.maksimumBinaSeviyesi), false},
      {"Kullanılan Yetenekler", sayi(d.kullanilanToplamYetenek), false},
      {"Zaman Makinesi Yolculuğu", sayi(d.zamanMakinesiKullanimi) + " Kez", false},
      {"--- TİCARİ ZEKA & ŞANS ---", "", true},
      {"Borsa Net Kâr", Formatla(d.borsaToplamKari), false},
      {"Borsa Net Zarar", Formatla(d.borsaToplamZarari), false},
      {"En Büyük Vurgun", Formatla(d.enBuyukBorsaVurgunu), false},
      {"Borsa Başarı Oranı", BorsaOranHesapla(), false},
      {"Toplam Borsa İşlemi", sayi(d.borsaToplamIslem), false},
      {"İzlenen Reklamlar", sayi(d.izlenenToplamReklam), false},
      {"Reklamdan Düşen GC", sayi(d.reklamdanDusenGC) + " GC", false},
      {"Kazanılan Toplam GC", sayi(d.kazanilanToplamGC) + " GC", false},
      {"Harcanan Toplam GC", sayi(d.harcananToplamGC) + " GC", false},
      {"Satın Alınan Mağaza Ürünü", sayi(d.satinAlinanMagazaUrunu), false},
  };
}

void StatisticsManager::IstatistikPaneliniAc() {
  engine::GameObject* icerik = scrollContent.get();
  if (!icerik) return;
  // Removed at once, so that a second press in the same frame still leaves one set of rows.
  std::vector<engine::Ref<engine::GameObject>> eskiler;
  // References are gathered first, because destroying a child changes the list being walked.
  for (const auto& child : icerik->children()) eskiler.push_back(child->ref());
  for (auto& eski : eskiler)
    if (auto* o = eski.get()) engine::DestroyImmediate(*o);
  for (const auto& g : PanelGirdileri()) {
    if (g.kategoriBasligiMi)
      BaslikOlustur(g.baslik);
    else
      SatirOlustur(g.baslik, g.deger);
  }
}

namespace {

// A header and an entry are the same template, set up as one or the other.
void PanelSatiriEkle(const StatisticsManager& sm, const std::string& baslik,
                     const std::string& deger, bool kategoriBasligiMi) {
  engine::GameObject* icerik = sm.scrollContent.get();
  // No row until a scene builder has set both the list object and the template.
  if (!icerik || !sm.statItemPrefab) return;
  engine::GameObject* satir = engine::Instantiate(sm.statItemPrefab, *icerik);
  if (!satir) return;
  // Last place for each new row keeps the panel in the order of PanelGirdileri.
  satir->SetAsLastSibling();
  if (auto* view = satir->GetComponent<StatItemUI>()) view->Kur(baslik, deger, kategoriBasligiMi);
}

}  // namespace

void StatisticsManager::BaslikOlustur(const std::string& baslik) {
  PanelSatiriEkle(*this, baslik, "", true);
}

void StatisticsManager::SatirOlustur(const std::string& baslik, const std::string& deger) {
  PanelSatiriEkle(*this, baslik, deger, false);
}

}  // namespace game
