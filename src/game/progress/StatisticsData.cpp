/*
 * Converts the statistics record to JSON and back through one shared walk over its fields. The
 * walk hands each field and its key to a visitor, which either writes the value into the object or
 * looks the key up and reads it. Reading starts from a default record, so a member that is missing
 * or has an unfit type or range leaves the default in place.
 */
#include "game/progress/StatisticsData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace game {

namespace {

// Every field with its member name, in declaration order; the one list both directions use.
template <class D, class F>
void AlanlariGez(D& d, F&& f) {
  // The names are the stored keys, so renaming one loses touch with values saved under the old
  // name. A field left out here is neither written nor read.
  f("toplamKazanilanServet", d.toplamKazanilanServet);
  f("zirveSaniyelikGelir", d.zirveSaniyelikGelir);
  f("anlikEnYuksekKasa", d.anlikEnYuksekKasa);
  f("halkaArzSayisi", d.halkaArzSayisi);
  f("tiklamadanGelenNakit", d.tiklamadanGelenNakit);
  f("pasifUretimdenGelenNakit", d.pasifUretimdenGelenNakit);
  f("cevrimdisiKazanilanNakit", d.cevrimdisiKazanilanNakit);
  f("enBuyukTekTikKazanci", d.enBuyukTekTikKazanci);
  f("binalaraHarcananPara", d.binalaraHarcananPara);
  f("yukseltmelereHarcananPara", d.yukseltmelereHarcananPara);
  f("zentaraKurulusTarihi", d.zentaraKurulusTarihi);
  f("aktifCEOMesaisiSaniye", d.aktifCEOMesaisiSaniye);
  f("toplamTiklamaSayisi", d.toplamTiklamaSayisi);
  f("buTurTiklamaSayisi", d.buTurTiklamaSayisi);
  f("enHizliHalkaArzSuresi", d.enHizliHalkaArzSuresi);
  f("sahipOlunanToplamBina", d.sahipOlunanToplamBina);
  f("maksimumBinaSeviyesi", d.maksimumBinaSeviyesi);
  f("kullanilanToplamYetenek", d.kullanilanToplamYetenek);
  f("enCokKullanilanYetenek", d.enCokKullanilanYetenek);
  f("zamanMakinesiKullanimi", d.zamanMakinesiKullanimi);
  f("borsaToplamKari", d.borsaToplamKari);
  f("borsaToplamZarari", d.borsaToplamZarari);
  f("enBuyukBorsaVurgunu", d.enBuyukBorsaVurgunu);
  f("borsaBasariliIslem", d.borsaBasariliIslem);
  f("borsaToplamIslem", d.borsaToplamIslem);
  f("izlenenToplamReklam", d.izlenenToplamReklam);
  f("reklamdanDusenGC", d.reklamdanDusenGC);
  f("kazanilanToplamGC", d.kazanilanToplamGC);
  f("harcananToplamGC", d.harcananToplamGC);
  f("satinAlinanMagazaUrunu", d.satinAlinanMagazaUrunu);
}

// JSON has no infinity or NaN (they would be written as null and read back as 0).
double Sonlu(double v) {
  // NaN is tested first because it fails both comparisons below and would pass through unchanged.
  if (std::isnan(v)) return 0;
  constexpr double m = std::numeric_limits<double>::max();
  return v > m ? m : (v < -m ? -m : v);
}

struct Yazici {
  engine::Json& j;
  void operator()(const char* ad, const double& v) { j[ad] = Sonlu(v); }
  void operator()(const char* ad, const float& v) { j[ad] = Sonlu(static_cast<double>(v)); }
  void operator()(const char* ad, const int32_t& v) { j[ad] = v; }
  void operator()(const char* ad, const int64_t& v) { j[ad] = v; }
  void operator()(const char* ad, const std::string& v) { j[ad] = v; }
};

// Reads an integer member that fits; anything else leaves the field alone.
template <class T>
void TamSayiOku(const engine::Json& m, T& alan) {
  using L = std::numeric_limits<T>;
  // Unsigned numbers are compared in their own 64-bit type, so one above the int64_t range is
  // refused instead of wrapping to a negative. For an int32_t field, 3000000000 is refused too.
  if (m.is_number_unsigned()) {
    auto u = m.get<uint64_t>();
    if (u <= static_cast<uint64_t>(L::max())) alan = static_cast<T>(u);
  } else if (m.is_number_integer()) {
    auto s = m.get<int64_t>();
    if (s >= static_cast<int64_t>(L::min()) && s <= static_cast<int64_t>(L::max()))
      alan = static_cast<T>(s);
  } else if (m.is_number_float()) {
    double d = m.get<double>();
    // A whole 5.0 is read as 5, while 5.5 is refused. The upper bound is the negated minimum
    // because that power of two is exact as a double, whereas the int64_t maximum would round up
    // and let an overflowing cast through.
    if (d == std::trunc(d) && d >= static_cast<double>(L::min()) &&
        d < -static_cast<double>(L::min()))
      alan = static_cast<T>(d);
  }
}

struct Okuyucu {
  const engine::Json& j;
  // Looks the member up without creating it and gives null when it is absent.
  const engine::Json* Uye(const char* ad) {
    auto it = j.find(ad);
    return it == j.end() ? nullptr : &*it;
  }
  void operator()(const char* ad, double& v) {
    // Integers are accepted as well, so a stored 5 fills a double field.
    if (auto* m = Uye(ad); m && m->is_number()) v = m->get<double>();
  }
  void operator()(const char* ad, float& v) {
    if (auto* m = Uye(ad); m && m->is_number()) {
      double d = m->get<double>();
      // Casting a double beyond the float range is undefined, so such a value leaves the field
      // alone.
      if (std::fabs(d) <= std::numeric_limits<float>::max()) v = static_cast<float>(d);
    }
  }
  void operator()(const char* ad, int32_t& v) {
    if (auto* m = Uye(ad)) TamSayiOku(*m, v);
  }
  void operator()(const char* ad, int64_t& v) {
    if (auto* m = Uye(ad)) TamSayiOku(*m, v);
  }
  void operator()(const char* ad, std::string& v) {
    if (auto* m = Uye(ad)) {
      // Null empties the text; other types leave it as it is.
      if (m->is_string())
        v = m->get<std::string>();
      else if (m->is_null())
        v.clear();
    }
  }
};

}  // namespace

engine::Json StatisticsDataToJson(const StatisticsData& d) {
  engine::Json j = engine::Json::object();
  AlanlariGez(d, Yazici{j});
  return j;
}

StatisticsData StatisticsDataFromJson(const engine::Json& j) {
  StatisticsData d;
  // Input that is not an object, such as null or an array, gives a default record.
  if (j.is_object()) AlanlariGez(d, Okuyucu{j});
  return d;
}

}  // namespace game
