#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace game {

// Lifetime counters of the company. Several subsystems add to the fields directly.
// The member order is the order of the stored JSON text.
struct StatisticsData {
  double toplamKazanilanServet = 0;
  double zirveSaniyelikGelir = 0;
  double anlikEnYuksekKasa = 0;
  int32_t halkaArzSayisi = 0;
  double tiklamadanGelenNakit = 0;
  double pasifUretimdenGelenNakit = 0;
  double cevrimdisiKazanilanNakit = 0;
  double enBuyukTekTikKazanci = 0;
  double binalaraHarcananPara = 0;
  double yukseltmelereHarcananPara = 0;
  std::string zentaraKurulusTarihi;  // empty: unset
  // Summed in double so that it keeps growing after days of play.
  double aktifCEOMesaisiSaniye = 0;
  int64_t toplamTiklamaSayisi = 0;
  int64_t buTurTiklamaSayisi = 0;
  float enHizliHalkaArzSuresi = 0;
  int32_t sahipOlunanToplamBina = 0;
  int32_t maksimumBinaSeviyesi = 0;
  int32_t kullanilanToplamYetenek = 0;
  std::string enCokKullanilanYetenek;  // empty: unset
  int32_t zamanMakinesiKullanimi = 0;
  double borsaToplamKari = 0;
  double borsaToplamZarari = 0;
  double enBuyukBorsaVurgunu = 0;
  int32_t borsaBasariliIslem = 0;
  int32_t borsaToplamIslem = 0;
  int32_t izlenenToplamReklam = 0;
  int32_t reklamdanDusenGC = 0;
  int32_t kazanilanToplamGC = 0;
  int32_t harcananToplamGC = 0;
  int32_t satinAlinanMagazaUrunu = 0;
};

// The record as one JSON object, members in declaration order.
engine::Json StatisticsDataToJson(const StatisticsData& d);
// Reads the members that name a field and have a fitting type; every other field keeps its
// default. Unknown members are ignored.
StatisticsData StatisticsDataFromJson(const engine::Json& j);

}  // namespace game
