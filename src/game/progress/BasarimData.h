#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What an achievement line measures; it also names the line.
enum class BasarimTipi : int32_t {
  ToplamNakit = 0,
  ToplamTiklama = 1,
  Senkronizasyon = 2,
  SektorLideri = 3,
  SaniyelikGelir = 4,
  OfflineKazanc = 5,
  BorsaKarYuzdesi = 6,
  ReklamIzleme = 7,
  YetenekKullanimi = 8,
  PrestijSayisi = 9,
};

// One tier of a line: the progress it asks for and its reward.
struct BasarimKademesi {
  double hedefDeger = 0;
  int32_t odulGC = 0;
};

// One achievement line: a ladder of five tiers and where the player stands on it.
struct BasarimData {
  BasarimTipi tip = BasarimTipi::ToplamNakit;
  std::string baslik;
  std::string aciklamaSablonu;
  std::vector<BasarimKademesi> kademeler;
  // 0 to 4 for the open tier, 5 once the line is complete.
  int32_t mevcutKademeIndex = 0;
  double anlikIlerleme = 0;
  bool odulBekliyorMu = false;
};

}  // namespace game
