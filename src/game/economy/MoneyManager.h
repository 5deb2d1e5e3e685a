#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

// The economy of the current run and of the player's lifetime, and the income loop.
class MoneyManager : public engine::Component {
 public:
  static engine::Ref<MoneyManager> instance;

  double nakit = 0;
  double toplamPasifGelir = 0;
  int mevcutSeviye = 1;
  double enYuksekNakit = 0;
  double geciciYetenekCarpani = 1;
  double kriptoFiyati = 100;
  double sahipOlunanKripto = 0;
  double bekleyenOfflineKazanc = 0;
  double anlikTiklamaGeliri = 0;
  int toplamTiklamaSayisi = 0;
  double toplamKazanilanNakit = 0;
  // Summed in double: a float sum of frame times stops growing after a few days of play.
  double toplamOyunSuresi = 0;
  int sirketLeveli = 1;
  double mevcutXP = 0;
  double hedefXP = 1000;
  double xpCarpani = 1;
  int tiklamaSeviyesi = 1;
  double temelTiklamaGucu = 10;
  double tiklamaGelistirmeMaliyeti = 50;
  double toplamPrestijPuani = 0;
  double harcanabilirPrestijParasi = 0;
  double siradakiHalkaArzHedefi = 1000000;
  std::string mevcutMod = "1";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Income loop.
  double ToplamNetCarpan() const;
  double MevcutTiklamaGucu() const;
  // Tap power at a tap level, with today's multiplier (also for the preview of a purchase).
  double TiklamaGucu(double seviye) const;
  // Each tap level costs this many times the one before.
  static constexpr float kTiklamaMaliyetArtisi = 1.45f;
  int GetMiktar(double guncelBakiye, double temelBirimMaliyeti, float artisCarpaniOrani) const;
  // Whether a balance pays a total: a total that is not finite (an infinite balance in "MAX")
  // is never paid, so the balance cannot turn into NaN.
  static bool Karsilar(double bakiye, double toplam) {
    return std::isfinite(toplam) && bakiye >= toplam;
  }
  double ToplamMaliyetHesapla(double tabanMaliyeti, float artisCarpani,
                              int satinAlinacakMiktar) const;
  void SeviyeKontrol();
  void toplamPasifGelirGuncelle();
  void ElleParaKazan();
  void TiklamaSeviyesiniYukselt();
  void CokluAlimModunuCevir();
  void XPEkle(double kazanilanMiktar);
  void KriptoFiyatiniGuncelle();

  // Money text shown to the player; never "inf" or "nan".
  static std::string ParaFormatla(double formatlanacakMiktar);

  // Storage, public offering and full reset.
  void LoadData();
  void SaveData();
  double GuncelHalkaArzHedefi() const;
  void PrestijYap();
  void TumVerileriSifirla();

  // Offline earnings.
  void OfflineKazanciNormalAl();
  void OfflineKazanciIkiyeKatla();

 private:
  void RastgeleOlayTetikle();
  void OfflineKontrolSistemi();
  engine::Routine OfflineKontrolRutini();
  void NakitEkleVeKaydet(double verilecekPara);
  // Pays twice the pending offer and clears it.
  void IkiKatOde();
  // How long the offline cash box fills: two hours and one more an "Offline İmparatorluk" level.
  static int64_t OfflineKasaLimitiSaniye();
  void ArkaPlanVeCikisKaydi();

  // False until LoadData has run: a save before then would write the defaults over the
  // player's stored game.
  bool veriYuklendi = false;
  // Set by the full reset: nothing of this run may be stored again.
  bool tumVerilerSilindi = false;
  double havuzdakiTiklamaGeliri = 0;
  float birSaniyeSayaci = 0;
  int modIndex = 0;
  // The frame of the last coin shower of a level-up: many level-ups in one frame get one.
  int64_t seviyeEfektiKaresi = -1;
  std::array<std::string, 4> modSecenekleri{"1", "10", "100", "MAX"};
};

}  // namespace game
