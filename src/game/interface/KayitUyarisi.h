#pragma once

#include "engine/Component.h"

namespace game {

// Tells the player on the status line when the save could not be read and was set aside, when
// it cannot be written this session, and whenever a save fails. Each frame after the others,
// so the news is not overwritten at once by the frame that caused it.
class KayitUyarisi : public engine::Component {
 public:
  static constexpr const char* kKayitAyrildi =
      "Kayıt Okunamadı! Eski Kayıt Yedeklendi, Yeni Oyun Başladı.";
  static constexpr const char* kKayitYazilamiyor =
      "Kayıt Dosyasına Yazılamıyor! İlerleme Şimdilik Kaydedilmiyor.";
  static constexpr const char* kKayitBasarisiz = "Kayıt Başarısız! İlerleme Kaydedilemedi.";

  void Awake() override;
  void LateUpdate() override;

 private:
  int bilinenHatalar = 0;
};

}  // namespace game
