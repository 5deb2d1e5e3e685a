#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

// The game's reminders as one-shot local notifications. One manager for the whole run: it stays
// alive across scene loads, and any later copy removes itself.
class NotificationManager : public engine::Component {
 public:
  static constexpr std::string_view kKanalId = "zentara_kanal";
  static constexpr std::string_view kKanalAdi = "Zentara Bildirimleri";
  static constexpr std::string_view kKanalAciklamasi = "Oyun içi hatırlatmalar";
  static constexpr std::string_view kKucukIkon = "zentara_ikon";
  static constexpr std::string_view kKasaDolduBaslik = "Kasa Ağzına Kadar Doldu! 💰";
  static constexpr std::string_view kKasaDolduMetin =
      "CEO, paralar taşıyor! Hemen gelip kasayı boşaltman lazım.";
  static constexpr std::string_view kReklamHakkiBaslik = "PR Departmanı Hazır! 📈";
  static constexpr std::string_view kReklamHakkiMetin =
      "Hızlı çekim ve x2 çarpan hakların yenilendi. Masaya dönme vakti!";
  // The notification switch of the settings screen.
  static constexpr std::string_view kAyarAnahtari = "Ayar_Bildirim";

  static engine::Ref<NotificationManager> instance;

  bool bildirimlerAktif = true;

  void Awake() override;
  void Start() override;

  void KanalOlustur();
  // Cancels every notification of the game, scheduled and shown.
  void BildirimleriTemizle();
  void KasaDolduBildirimiKur(double saatSonra);
  void ReklamHakkiYenilendiBildirimiKur(double saatSonra);
  // The settings switch: follows it, and switching off cancels everything at once. Switching
  // on again schedules nothing.
  void BildirimAyariniUygula(bool acik);

 private:
  void BildirimKur(std::string_view baslik, std::string_view metin, double saatSonra);
};

}  // namespace game
