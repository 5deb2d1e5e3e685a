/*
 * Checks the statistics record from its JSON text through loading and saving to the entries of the
 * panel. The first tests convert a StatisticsData to JSON and back without a game. The fixture
 * tests put a text in the preference store, load the game so that the manager reads it, and then
 * look at the manager's data, the log, the store or the panel entries. What the store holds must
 * therefore be set before LoadGame, while changes to sm().data afterwards show in the next call of
 * PanelGirdileri.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy_fixture.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

using game::StatisticsData;
using game::StatisticsManager;

// The 30 member names in the order the JSON text must have them. The list is compared as a
// sequence, so a moved member fails just as a missing one does, and its size also tells whether a
// saved record is whole.
const std::vector<std::string> kMemberOrder = {
    "toplamKazanilanServet",    "zirveSaniyelikGelir",
    "anlikEnYuksekKasa",        "halkaArzSayisi",
    "tiklamadanGelenNakit",     "pasifUretimdenGelenNakit",
    "cevrimdisiKazanilanNakit", "enBuyukTekTikKazanci",
    "binalaraHarcananPara",     "yukseltmelereHarcananPara",
    "zentaraKurulusTarihi",     "aktifCEOMesaisiSaniye",
    "toplamTiklamaSayisi",      "buTurTiklamaSayisi",
    "enHizliHalkaArzSuresi",    "sahipOlunanToplamBina",
    "maksimumBinaSeviyesi",     "kullanilanToplamYetenek",
    "enCokKullanilanYetenek",   "zamanMakinesiKullanimi",
    "borsaToplamKari",          "borsaToplamZarari",
    "enBuyukBorsaVurgunu",      "borsaBasariliIslem",
    "borsaToplamIslem",         "izlenenToplamReklam",
    "reklamdanDusenGC",         "kazanilanToplamGC",
    "harcananToplamGC",         "satinAlinanMagazaUrunu",
};

// A record whose values are hard to carry through text: fractions with no exact binary form,
// numbers at the edges of their types, and a text with Turkish letters and quotation marks that
// need escaping.
StatisticsData Filled() {
  StatisticsData d;
  d.toplamKazanilanServet = 1234567.891;
  d.zirveSaniyelikGelir = 0.1;
  d.anlikEnYuksekKasa = 1e300;
  d.halkaArzSayisi = 3;
  d.tiklamadanGelenNakit = 2.0 / 3;
  // The smallest positive double; a writer with a fixed number of decimals would turn it into 0.
  d.pasifUretimdenGelenNakit = 5e-324;
  d.cevrimdisiKazanilanNakit = 7;
  d.enBuyukTekTikKazanci = 1000;
  d.binalaraHarcananPara = 263.2310321120025;
  d.yukseltmelereHarcananPara = 921.5683717320766;
  d.zentaraKurulusTarihi = "01.06.2026 15:00";
  d.aktifCEOMesaisiSaniye = 90061.123456789;
  d.toplamTiklamaSayisi = 9007199254740993LL;  // beyond the integers a double holds
  // A detour through double would round this up to 2^63, which no longer fits the type.
  d.buTurTiklamaSayisi = std::numeric_limits<int64_t>::max();
  d.enHizliHalkaArzSuresi = 1.1f;
  d.sahipOlunanToplamBina = 250;
  d.maksimumBinaSeviyesi = 19;
  d.kullanilanToplamYetenek = -4;
  d.enCokKullanilanYetenek = "Hızlı İşlemler \"özel\"";
  d.zamanMakinesiKullanimi = 2;
  d.borsaToplamKari = 10.5;
  d.borsaToplamZarari = 3.25;
  d.enBuyukBorsaVurgunu = 8;
  d.borsaBasariliIslem = 1;
  d.borsaToplamIslem = 3;
  d.izlenenToplamReklam = 12;
  d.reklamdanDusenGC = 5;
  d.kazanilanToplamGC = 105;
  d.harcananToplamGC = 60;
  d.satinAlinanMagazaUrunu = std::numeric_limits<int32_t>::min();
  return d;
}

// Compares through JSON so that a failure names the member. The direct comparisons below add what
// JSON cannot show: a loss made in the conversion would be the same on both sides and go unnoticed
// there.
void ExpectSame(const StatisticsData& a, const StatisticsData& b) {
  engine::Json ja = game::StatisticsDataToJson(a), jb = game::StatisticsDataToJson(b);
  for (auto it = ja.begin(); it != ja.end(); ++it) EXPECT_EQ(*it, jb[it.key()]) << it.key();
  EXPECT_EQ(a.aktifCEOMesaisiSaniye, b.aktifCEOMesaisiSaniye);
  EXPECT_EQ(a.enHizliHalkaArzSuresi, b.enHizliHalkaArzSuresi);
  EXPECT_EQ(a.toplamTiklamaSayisi, b.toplamTiklamaSayisi);
  EXPECT_EQ(a.pasifUretimdenGelenNakit, b.pasifUretimdenGelenNakit);
}

TEST(StatisticsJson, MembersInDeclarationOrderAsCompactText) {
  std::string text = game::StatisticsDataToJson(Filled()).dump();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // This works because no text in the filled record has a colon followed by a space; the time
  // 15:00 has a digit after it.
  EXPECT_EQ(text.find(": "), std::string::npos);
  EXPECT_EQ(text.substr(0, 25), "{\"toplamKazanilanServet\":");
  engine::Json j = engine::Json::parse(text);
  std::vector<std::string> names;
  for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
  EXPECT_EQ(names, kMemberOrder);
  // A count written as 3.0 would parse as a floating-point number and fail here.
  EXPECT_TRUE(j["halkaArzSayisi"].is_number_integer());
  EXPECT_TRUE(j["toplamTiklamaSayisi"].is_number_integer());
  EXPECT_TRUE(j["zentaraKurulusTarihi"].is_string());
  // A fresh record: numbers at 0, texts empty.
  engine::Json fresh = game::StatisticsDataToJson(StatisticsData{});
  EXPECT_EQ(fresh["enCokKullanilanYetenek"], "");
  EXPECT_EQ(fresh["toplamKazanilanServet"], 0);
}

TEST(StatisticsJson, EveryValueReadsBackEqual) {
  StatisticsData d = Filled();
  std::string text = game::StatisticsDataToJson(d).dump();
  StatisticsData back = game::StatisticsDataFromJson(engine::Json::parse(text));
  ExpectSame(d, back);
}

// JSON has no form for infinity or NaN. Infinity has to come back as the largest double and NaN as
// 0, with no null in the text.
TEST(StatisticsJson, NonFiniteValuesAreStoredAsNumbers) {
  StatisticsData d;
  d.toplamKazanilanServet = std::numeric_limits<double>::infinity();
  d.borsaToplamZarari = std::nan("");
  std::string text = game::StatisticsDataToJson(d).dump();
  EXPECT_EQ(text.find("null"), std::string::npos);
  StatisticsData back = game::StatisticsDataFromJson(engine::Json::parse(text));
  EXPECT_EQ(back.toplamKazanilanServet, std::numeric_limits<double>::max());
  EXPECT_EQ(back.borsaToplamZarari, 0);
}

TEST(StatisticsJson, UnknownMembersIgnoredMissingOnesAtDefaults) {
  // Integers are accepted by value, not by spelling: 1.0 is whole and reads as 1, while 2.5 is not
  // whole and 3e10 exceeds the 32-bit maximum of 2147483647, so both leave 0.
  const char* text =
      R"({"yeniAlan":5,"halkaArzSayisi":4,"zentaraKurulusTarihi":null,)"
      R"("toplamTiklamaSayisi":"çok","borsaToplamIslem":1.0,"maksimumBinaSeviyesi":3e10,)"
      R"("enCokKullanilanYetenek":"Hız","reklamdanDusenGC":2.5,"iç":{"a":1}})";
  StatisticsData d = game::StatisticsDataFromJson(engine::Json::parse(text));
  EXPECT_EQ(d.halkaArzSayisi, 4);
  EXPECT_EQ(d.borsaToplamIslem, 1);
  EXPECT_EQ(d.enCokKullanilanYetenek, "Hız");
  // Wrong types and values that do not fit keep the default.
  EXPECT_EQ(d.toplamTiklamaSayisi, 0);
  EXPECT_EQ(d.maksimumBinaSeviyesi, 0);
  EXPECT_EQ(d.reklamdanDusenGC, 0);
  EXPECT_EQ(d.zentaraKurulusTarihi, "");
  EXPECT_EQ(d.toplamKazanilanServet, 0);
  EXPECT_EQ(d.satinAlinanMagazaUrunu, 0);
}

using Statistics = EconomyFixture;

TEST_F(Statistics, StoredRecordLoadsAtCreation) {
  prefs().SetString(StatisticsManager::kKey, game::StatisticsDataToJson(Filled()).dump());
  LoadGame();
  StatisticsData expected = Filled();
  // Loading counts one frame of play time. The comparison is exact, so the step has to be the
  // float 1.0f / 60; the double 1.0 / 60 would differ in the last digits.
  expected.aktifCEOMesaisiSaniye += 1.0f / 60;
  ExpectSame(sm().data, expected);
  // A stored founding date is never replaced.
  EXPECT_EQ(sm().data.zentaraKurulusTarihi, "01.06.2026 15:00");
}

// A damaged text leaves a fresh record, is logged, and loses nothing else.
TEST_F(Statistics, DamagedTextsLeaveAFreshRecord) {
  // Three texts that do not parse, then four that are valid JSON but not an object.
  const char* texts[] = {"",          "not json", "{\"halkaArzSayisi\":", "[1,2,3]", "42",
                         "\"metin\"", "null"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The passes share one store, so what the previous pass left there has to go first.
    prefs().DeleteAll();
    prefs().SetString("Nakit", "250");
    prefs().SetString(StatisticsManager::kKey, text);
    engine::LogCapture log;
    LoadGame();
    EXPECT_TRUE(log.Contains("İstatistik"));
    EXPECT_EQ(sm().data.halkaArzSayisi, 0);
    EXPECT_EQ(sm().data.toplamTiklamaSayisi, 0);
    // A fresh record has no founding date, so loading fills in the current one.
    EXPECT_FALSE(sm().data.zentaraKurulusTarihi.empty());
    EXPECT_EQ(mm().nakit, 250);
    // Counting goes on and the next save writes a whole record.
    mm().ElleParaKazan();
    EXPECT_EQ(sm().data.toplamTiklamaSayisi, 1);
    sm().VerileriKaydet();
    auto j = engine::Json::parse(prefs().GetString(StatisticsManager::kKey));
    EXPECT_EQ(j["toplamTiklamaSayisi"], 1);
  }
}

// A record that cannot be used (valid JSON followed by garbage, one far larger than the game
// writes, a value of another type) starts the record afresh, and the store keeps a copy of the
// old text before the next save overwrites it.
TEST_F(Statistics, UnusableRecordsAreKeptInACopyBeforeTheFreshOneIsSaved) {
  namespace fs = std::filesystem;
  // mkdtemp replaces the six X characters in place, so the path below can be put together only
  // after the call.
  std::string dir = (fs::temp_directory_path() / "zentara-stats-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.db";
  std::string huge = "{";
  // Builds {"m0":1,"m1":1 and so on; the comma is left out before the first member. The result is
  // valid JSON, so its size is what makes it unusable.
  for (int i = 0; i < 100000; ++i) huge += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":1";
  huge += "}";
  struct Case {
    const char* what;
    std::function<void(engine::PreferenceStore&)> store;
  };
  const Case cases[] = {
      {"garbage after the record",
       [](auto& p) { p.SetString(StatisticsManager::kKey, "{\"halkaArzSayisi\":3} x"); }},
      {"a hundred thousand members", [&](auto& p) { p.SetString(StatisticsManager::kKey, huge); }},
      {"an integer", [](auto& p) { p.SetInt(StatisticsManager::kKey, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without the file of the case before it.
    fs::remove(path);
    {
      // This store lives only in the inner block, so it is closed before the engine opens the same
      // file.
      engine::PreferenceStore store(path);
      store.SetString("Nakit", "250");
      c.store(store);
      ASSERT_TRUE(store.Save());
    }
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>(path));
    engine::LogCapture log;
    LoadGame();
    EXPECT_TRUE(log.Contains("İstatistik"));
    EXPECT_EQ(sm().data.halkaArzSayisi, 0);
    EXPECT_EQ(mm().nakit, 250);
    sm().VerileriKaydet();
    ASSERT_FALSE(prefs().copyPath().empty());
    // The copy is itself a preference store, opened here on its own to see that the old entry is
    // in it.
    EXPECT_TRUE(engine::PreferenceStore(prefs().copyPath()).HasKey(StatisticsManager::kKey));
    auto j = engine::Json::parse(prefs().GetString(StatisticsManager::kKey));
    EXPECT_EQ(j.size(), kMemberOrder.size());
    // Replaces the file-backed store with one in memory, so the file is no longer in use when it
    // is removed.
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  }
  fs::remove_all(dir);
}

TEST_F(Statistics, FoundingDateOfTheFirstStartInTheCulturesPattern) {
  // 2026-06-01 12:00 UTC, three hours ahead locally.
  clock->SetOffset(3 * 3600 * engine::kTicksPerSecond);
  LoadGame();
  EXPECT_EQ(sm().data.zentaraKurulusTarihi, "01.06.2026 15:00");
  engine.SetCulture(engine::Culture::FromName("en-US"));
  prefs().DeleteAll();
  LoadGame();
  // The day still comes first; the culture changes only the separator, from dots to slashes.
  EXPECT_EQ(sm().data.zentaraKurulusTarihi, "01/06/2026 15:00");
  // Not stored until the next save.
  EXPECT_FALSE(prefs().HasKey(StatisticsManager::kKey));
}

TEST_F(Statistics, SavedWhenGoingToTheBackgroundAndAtQuit) {
  LoadGame();
  mm().ElleParaKazan();
  engine.SetBackground(true);
  // With the fallback text a missing record parses as an empty object, so the check below fails
  // plainly instead of the parser throwing.
  auto j = engine::Json::parse(prefs().GetString(StatisticsManager::kKey, "{}"));
  EXPECT_EQ(j["toplamTiklamaSayisi"], 1);
  EXPECT_TRUE(prefs().HasKey("Nakit"));  // the economy saves too
  engine.SetBackground(false);
  mm().ElleParaKazan();
  // Clears what the save in the background wrote, so whatever is read after Quit must come from
  // the save at quit.
  prefs().DeleteAll();
  engine.Quit();
  j = engine::Json::parse(prefs().GetString(StatisticsManager::kKey, "{}"));
  EXPECT_EQ(j["toplamTiklamaSayisi"], 2);
  // Both clicks count, 10 each, because the totals live in memory and clearing the store does not
  // reset them.
  EXPECT_EQ(prefs().GetString("Nakit"), "20");
}

TEST(StatisticsTexts, PlayTime) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Seconds are never shown: 3725 is 1 hour, 2 minutes and 5 seconds and gives 01s 02dk. 59.9996
  // already shows a minute while 59 does not, so the value is rounded before it is split. The day
  // part appears from 86400 on, and negative or NaN input counts as 0.
  const Case cases[] = {
      {0, "00s 00dk"},        {59, "00s 00dk"},
      {59.9996, "00s 01dk"},  {3725, "01s 02dk"},
      {86399, "23s 59dk"},    {86400, "1g 00s 00dk"},
      {90061, "1g 01s 01dk"}, {12 * 86400.0, "12g 00s 00dk"},
      {-5, "00s 00dk"},       {std::nan(""), "00s 00dk"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StatisticsManager::ZamanFormatla(c.seconds), c.text) << c.seconds;
  // Absurdly long play times still give a number of days.
  std::string huge = StatisticsManager::ZamanFormatla(std::numeric_limits<double>::infinity());
  EXPECT_NE(huge.find("g "), std::string::npos);
}

TEST_F(Statistics, PanelEntriesOfAFirstStart) {
  LoadGame();
  auto entries = sm().PanelGirdileri();
  ASSERT_EQ(entries.size(), 31u);
  int headers = 0;
  // The flag adds 1 for each header; they stand at 0, 11 and 20, which fixes the row numbers used
  // in these tests.
  for (const auto& e : entries) headers += e.kategoriBasligiMi;
  EXPECT_EQ(headers, 3);
  EXPECT_EQ(entries[0].baslik, "--- FİNANSAL İMPARATORLUK ---");
  EXPECT_EQ(entries[1].deger, "0,0 $");
  EXPECT_EQ(entries[2].deger, "0,0 $ /sn");
  EXPECT_EQ(entries[4].deger, "0 Kez");
  EXPECT_EQ(entries[12].baslik, "Zentara Kuruluş Tarihi");
  EXPECT_EQ(entries[12].deger, sm().data.zentaraKurulusTarihi);
  EXPECT_EQ(entries[13].deger, "00s 00dk");
  EXPECT_EQ(entries[17].deger, "Lv. 0");
  EXPECT_EQ(entries[24].baslik, "Borsa Başarı Oranı");
  // With no trades yet the rate would be 0 divided by 0, so it has to be shown as zero.
  EXPECT_EQ(entries[24].deger, "%0");
  EXPECT_EQ(entries[28].deger, "0 GC");
  EXPECT_EQ(entries[30].baslik, "Satın Alınan Mağaza Ürünü");
}

// Every entry with its title and value: each field has a value of its own, so a row that
// shows another field's value, or the wrong form of its own, stands out.
TEST_F(Statistics, EveryPanelEntryWithItsTitleAndValue) {
  LoadGame(0.0f);
  // A reference to the manager's own record, so the values set below are what the panel entries
  // are built from.
  auto& d = sm().data;
  d.toplamKazanilanServet = 1234567;
  d.zirveSaniyelikGelir = 12.5;
  d.anlikEnYuksekKasa = 1e15;
  d.halkaArzSayisi = 3;
  // The unit is chosen before rounding: 999.96 is below 1000, so it stays without a K and rounds
  // to 1000,0, while the exact 1000 of the record click becomes 1,00 K.
  d.tiklamadanGelenNakit = 999.96;
  d.pasifUretimdenGelenNakit = 2500;
  d.cevrimdisiKazanilanNakit = 0.04;
  d.enBuyukTekTikKazanci = 1000;
  d.binalaraHarcananPara = 263.2310321120025;
  d.yukseltmelereHarcananPara = 921.5683717320766;
  d.zentaraKurulusTarihi = "01.06.2026 15:00";
  d.aktifCEOMesaisiSaniye = 90061;
  d.toplamTiklamaSayisi = 1234567;
  d.buTurTiklamaSayisi = 4321;
  d.sahipOlunanToplamBina = 250;
  d.maksimumBinaSeviyesi = 19;
  d.kullanilanToplamYetenek = 7;
  d.zamanMakinesiKullanimi = 2;
  d.borsaToplamKari = 10.5;
  // 3.25 is exact in binary, so this shows that a half is rounded up, to 3,3.
  d.borsaToplamZarari = 3.25;
  d.enBuyukBorsaVurgunu = 8;
  d.borsaBasariliIslem = 1;
  d.borsaToplamIslem = 3;
  d.izlenenToplamReklam = 12;
  d.reklamdanDusenGC = 5;
  d.kazanilanToplamGC = 105;
  d.harcananToplamGC = 60;
  d.satinAlinanMagazaUrunu = 9;
  d.enHizliHalkaArzSuresi = 77;  // shown nowhere
  d.enCokKullanilanYetenek = "Hız";

  struct Entry {
    const char* title;
    const char* value;  // nullptr for a section header
  };
  // In the order of the panel; the loop below compares by position, so a swapped pair of rows
  // fails too.
  const Entry expected[] = {
      {"--- FİNANSAL İMPARATORLUK ---", nullptr},
      {"Toplam Kazanılan Servet", "1,23 M $"},
      {"Zirve Saniyelik Gelir", "12,5 $ /sn"},
      {"Anlık En Yüksek Kasa", "1,00 aa $"},
      {"Halka Arz (Prestij)", "3 Kez"},
      {"Tıklama Geliri", "1000,0 $"},
      {"Pasif Gelir", "2,50 K $"},
      {"Çevrimdışı Kazanç", "0,0 $"},
      {"Rekor Tek Tık Kazancı", "1,00 K $"},
      {"Binalara Harcanan", "263,2 $"},
      {"Yükseltmelere Harcanan", "921,6 $"},
      {"--- OPERASYONEL GÜÇ ---", nullptr},
      {"Zentara Kuruluş Tarihi", "01.06.2026 15:00"},
      {"Aktif CEO Mesaisi", "1g 01s 01dk"},
      {"Toplam Tıklama", "1.234.567"},
      {"Bu Turdaki Tıklama", "4.321"},
      {"Toplam Bina Sayısı", "250"},
      {"Maksimum Bina Seviyesi", "Lv. 19"},
      {"Kullanılan Yetenekler", "7"},
      {"Zaman Makinesi Yolculuğu", "2 Kez"},
      {"--- TİCARİ ZEKA & ŞANS ---", nullptr},
      {"Borsa Net Kâr", "10,5 $"},
      {"Borsa Net Zarar", "3,3 $"},
      {"En Büyük Vurgun", "8,0 $"},
      {"Borsa Başarı Oranı", "%33,3"},
      {"Toplam Borsa İşlemi", "3"},
      {"İzlenen Reklamlar", "12"},
      {"Reklamdan Düşen GC", "5 GC"},
      {"Kazanılan Toplam GC", "105 GC"},
      {"Harcanan Toplam GC", "60 GC"},
      {"Satın Alınan Mağaza Ürünü", "9"},
  };
  auto entries = sm().PanelGirdileri();
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].baslik, expected[i].title);
    EXPECT_EQ(entries[i].kategoriBasligiMi, expected[i].value == nullptr);
    // A header must carry an empty value.
    EXPECT_EQ(entries[i].deger, expected[i].value ? expected[i].value : "");
  }
}

TEST_F(Statistics, PanelValuesFollowTheRecordAndTheCulture) {
  LoadGame();
  auto& d = sm().data;
  d.borsaBasariliIslem = 1;
  d.borsaToplamIslem = 3;
  d.toplamTiklamaSayisi = 1234567;
  d.toplamKazanilanServet = 1234567;
  auto entries = sm().PanelGirdileri();
  EXPECT_EQ(entries[24].deger, "%33,3");
  EXPECT_EQ(entries[14].deger, "1.234.567");
  EXPECT_EQ(entries[1].deger, "1,23 M $");
  // Without the economy, money is written with up to two decimals.
  engine::Scene::DestroyNow(*engine.scenes().active()->Find("Managers/MoneyManager"));
  // With the money manager gone, the amount loses its unit sign and its short form, but the
  // decimal comma still comes from the culture.
  d.toplamKazanilanServet = 1234.5;
  EXPECT_EQ(sm().PanelGirdileri()[1].deger, "1234,5");
  engine.SetCulture(engine::Culture::FromName("en-US"));
  // The culture is looked up at each call, so the same record now shows a decimal point without
  // loading again.
  EXPECT_EQ(sm().PanelGirdileri()[24].deger, "%33.3");
}

}  // namespace
