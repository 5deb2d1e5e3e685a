#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/interface/UIManager.h"
#include "game/market/BorsaManager.h"
#include "market_fixture.h"
#include "ui/Label.h"

namespace {

using game::BorsaManager;
using game::HisseSenedi;

constexpr double kMax = std::numeric_limits<double>::max();

TEST_F(Market, EightInstrumentsInTableOrderAndBuyMode) {
  LoadGame();
  struct Row {
    const char* name;
    double price;
    float volatility;
  };
  const Row table[] = {
      {"FruitCorp (Düşük Risk)", 15, 0.02f},    {"MegaTech (Orta Risk)", 150, 0.06f},
      {"EcoEnergy (Orta Risk)", 850, 0.09f},    {"Solana (Yüksek Risk)", 2500, 0.12f},
      {"Ethereum (Yüksek Risk)", 12000, 0.15f}, {"Bitcoin (Aşırı Risk)", 65000, 0.18f},
      {"DogeCoin (Çılgın Risk)", 5, 0.25f},     {"PepeCoin (Kumar)", 1, 0.4f},
  };
  ASSERT_EQ(bm().borsaHisseleri.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s(i).hisseAdi, table[i].name);
    EXPECT_EQ(s(i).mevcutFiyat, table[i].price);
    EXPECT_EQ(s(i).volatilite, table[i].volatility);
    EXPECT_EQ(s(i).sahipOlunanMiktar, 0);
    EXPECT_EQ(s(i).alisOrtalamasi, 0);
    EXPECT_EQ(s(i).oncekiFiyat, 0);
  }
  EXPECT_TRUE(bm().borsaAlimModu);
}

// One step of the tick: factor r + 1 in single precision, a floor of 1 and a ceiling at the
// largest finite price.
TEST_F(Market, TickStepsEveryPriceWithinItsRange) {
  LoadGame();
  struct Case {
    size_t index;
    double start;
    float step;
    double expected;
  };
  const Case cases[] = {
      {0, 15, -0.02f, 15 * static_cast<double>(1.0f - 0.02f)},
      {0, 15, 0.03f, 15 * static_cast<double>(0.03f + 1.0f)},
      {0, 15, 0.0f, 15},
      {7, 1, -0.4f, 1},        // PepeCoin at the floor stays there
      {6, 1.2, -0.25f, 1},     // a fall through the floor stops at 1
      {5, kMax, 0.19f, kMax},  // past the largest double it stays at the largest
      {4, 12000, 0.16f, 12000 * static_cast<double>(0.16f + 1.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.start << " step " << c.step);
    for (auto& h : bm().borsaHisseleri) h.mevcutFiyat = 100;
    s(c.index).mevcutFiyat = c.start;
    random->marketSteps.clear();
    for (size_t i = 0; i < 8; ++i) random->marketSteps.push_back(i == c.index ? c.step : 0.f);
    random->marketRanges.clear();
    bm().BorsaFiyatiniGuncelle();
    EXPECT_EQ(s(c.index).mevcutFiyat, c.expected);
    EXPECT_EQ(s(c.index).oncekiFiyat, c.start);
    EXPECT_TRUE(std::isfinite(s(c.index).mevcutFiyat));
    // Every instrument draws once, in list order, from [-v, v + 0.01].
    ASSERT_EQ(random->marketRanges.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
      float v = s(i).volatilite;
      EXPECT_EQ(random->marketRanges[i].first, -v);
      EXPECT_EQ(random->marketRanges[i].second, v + 0.01f);
    }
  }
}

// With real random numbers, a long run of ticks keeps every price finite, at least 1 and
// within one step's bounds of the price before.
TEST_F(Market, ManyRandomTicksStayInBounds) {
  engine.SetRandom(std::make_unique<engine::SeededRandom>(42));
  LoadGame();
  for (int t = 0; t < 3000; ++t) {
    bm().BorsaFiyatiniGuncelle();
    for (size_t i = 0; i < 8; ++i) {
      const HisseSenedi& h = s(i);
      ASSERT_TRUE(std::isfinite(h.mevcutFiyat));
      ASSERT_GE(h.mevcutFiyat, 1.0);
      double lo = std::fmax(1.0, h.oncekiFiyat * static_cast<double>(1.0f - h.volatilite));
      double hi = h.oncekiFiyat * static_cast<double>(h.volatilite + 0.01f + 1.0f);
      ASSERT_GE(h.mevcutFiyat, lo * (1 - 1e-7)) << h.hisseAdi << " tick " << t;
      ASSERT_LE(h.mevcutFiyat, hi * (1 + 1e-7)) << h.hisseAdi << " tick " << t;
    }
  }
}

TEST_F(Market, PricesTickFirstAfterTwoSecondsThenEveryTwo) {
  LoadGame(0.0f);
  RunUntil(1.75);
  EXPECT_TRUE(random->marketRanges.empty());
  RunUntil(2.0);
  EXPECT_EQ(random->marketRanges.size(), 8u);
  RunUntil(3.75);
  EXPECT_EQ(random->marketRanges.size(), 8u);
  RunUntil(4.0);
  EXPECT_EQ(random->marketRanges.size(), 16u);
}

TEST_F(Market, TradeQuantityByBuyMode) {
  LoadGame();
  struct Case {
    const char* mode;
    double price;
    double funds;
    double expected;
  };
  const Case cases[] = {
      {"1", 15, 0, 1},     {"1", 15, 1e9, 1},        {"weird", 15, 1e9, 1}, {"10", 15, 100, 6},
      {"10", 15, 1e9, 10}, {"100", 15, 450, 30},     {"100", 15, 1e9, 100}, {"MAX", 15, 100, 6},
      {"MAX", 15, 0, 0},   {"MAX", 0, 7, 7},         {"10", 0, 4, 4},       {"100", 0, 250, 100},
      {"MAX", 0, 0, 0},    {"MAX", 1, 2000.5, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.price << " " << c.funds);
    mm().mevcutMod = c.mode;
    EXPECT_EQ(bm().BorsaMiktarHesapla(c.price, c.funds), c.expected);
  }
}

// Buys and sales in every buy-quantity mode, in a point culture and in Turkish, with their
// status texts.
TEST_F(Market, TradesInEveryModeWithTheirMessages) {
  struct Case {
    const char* culture;
    bool buy;
    const char* mode;
    size_t index;
    double price, cash, owned, average;
    double cashAfter, ownedAfter, averageAfter;
    std::string message;
  };
  const std::string fruit = "FruitCorp (Düşük Risk)";
  const Case cases[] = {
      // Buying.
      {"en-US", true, "1", 0, 15, 10, 0, 0, 10, 0, 0, "Yetersiz Nakit!"},
      {"en-US", true, "1", 0, 15, 15, 0, 0, 0, 1, 15, "1.0 Adet " + fruit + " Alındı!"},
      {"tr-TR", true, "1", 0, 15, 15, 0, 0, 0, 1, 15, "1,0 Adet " + fruit + " Alındı!"},
      {"en-US", true, "MAX", 0, 15, 100, 0, 0, 10, 6, 15, "6.0 Adet " + fruit + " Alındı!"},
      {"tr-TR", true, "MAX", 0, 15, 100, 0, 0, 10, 6, 15, "6,0 Adet " + fruit + " Alındı!"},
      {"en-US", true, "MAX", 0, 15, 10, 0, 0, 10, 0, 0, "Yetersiz Nakit!"},
      {"en-US", true, "100", 0, 15, 455, 0, 0, 5, 30, 15, "30.0 Adet " + fruit + " Alındı!"},
      {"en-US", true, "10", 0, 15, 1000, 0, 0, 850, 10, 15, "10.0 Adet " + fruit + " Alındı!"},
      {"en-US", true, "10", 0, 15, 60, 0, 0, 0, 4, 15, "4.0 Adet " + fruit + " Alındı!"},
      {"tr-TR", true, "MAX", 7, 1, 2000.5, 0, 0, 0.5, 2000, 1,
       "2,00 K Adet PepeCoin (Kumar) Alındı!"},
      {"en-US", true, "MAX", 7, 1, 2000.5, 0, 0, 0.5, 2000, 1,
       "2.00 K Adet PepeCoin (Kumar) Alındı!"},
      // Selling.
      {"en-US", false, "1", 0, 15, 0, 0, 0, 0, 0, 0, "Yeterli Hisse Yok!"},
      {"en-US", false, "10", 0, 15, 0, 0, 0, 0, 0, 0, "Yeterli Hisse Yok!"},
      {"tr-TR", false, "100", 0, 15, 0, 0, 0, 0, 0, 0, "Yeterli Hisse Yok!"},
      {"tr-TR", false, "MAX", 0, 15, 0, 0, 0, 0, 0, 0, "Yeterli Hisse Yok!"},
      {"en-US", false, "10", 0, 20, 0, 4, 15, 80, 0, 0, "4.0 Adet " + fruit + " Satıldı!"},
      {"tr-TR", false, "1", 0, 20, 5, 5, 15, 25, 4, 15, "1,0 Adet " + fruit + " Satıldı!"},
      {"en-US", false, "MAX", 0, 20, 0, 7, 15, 140, 0, 0, "7.0 Adet " + fruit + " Satıldı!"},
      {"tr-TR", false, "100", 0, 2, 0, 250, 1, 200, 150, 1, "100,0 Adet " + fruit + " Satıldı!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.culture << (c.buy ? " buy " : " sell ") << c.mode << " " << c.message);
    Culture(c.culture);
    prefs().DeleteAll();
    LoadGame();
    mm().mevcutMod = c.mode;
    mm().nakit = c.cash;
    Position(c.index, c.price, c.owned, c.average);
    double earnings = mm().toplamKazanilanNakit, xp = mm().mevcutXP;
    int trades = sm().data.borsaToplamIslem;
    if (!c.buy) bm().BorsaIslemModunuDegistir();
    bm().BorsaIslemYap(static_cast<int32_t>(c.index));
    EXPECT_EQ(Status(), c.message);
    EXPECT_DOUBLE_EQ(mm().nakit, c.cashAfter);
    EXPECT_EQ(s(c.index).sahipOlunanMiktar, c.ownedAfter);
    EXPECT_EQ(s(c.index).alisOrtalamasi, c.averageAfter);
    EXPECT_EQ(s(c.index).mevcutFiyat, c.price);  // a trade never moves the price
    bool done = c.ownedAfter != c.owned;
    EXPECT_EQ(sm().data.borsaToplamIslem, trades + (done ? 1 : 0));
    // A purchase leaves the run earnings alone; a sale's proceeds count toward them.
    EXPECT_DOUBLE_EQ(mm().toplamKazanilanNakit,
                     earnings + (c.buy || !done ? 0 : c.cashAfter - c.cash));
    EXPECT_EQ(mm().mevcutXP, xp);  // no XP from trading
    // Every attempt stores the market, refused ones included.
    for (int i = 0; i < 8; ++i)
      for (const char* key : {"BorsaMiktar_", "BorsaFiyat_", "BorsaOrtalama_"})
        EXPECT_TRUE(prefs().HasKey(key + std::to_string(i))) << key << i;
    // The economy is stored with a trade that changed something, so that the cash and the
    // position always go to the store together.
    EXPECT_EQ(prefs().HasKey("Nakit"), done);
  }
}

TEST_F(Market, AveragePurchasePriceIsWeightedByUnits) {
  LoadGame();
  mm().mevcutMod = "10";
  mm().nakit = 3000;
  Position(2, 100, 0, 0);
  bm().BorsaIslemYap(2);
  s(2).mevcutFiyat = 200;
  bm().BorsaIslemYap(2);
  EXPECT_EQ(s(2).sahipOlunanMiktar, 20);
  EXPECT_EQ(s(2).alisOrtalamasi, 150);
  EXPECT_EQ(mm().nakit, 0);
  // A partial sale keeps the average; the last unit sold clears it.
  bm().BorsaIslemModunuDegistir();
  bm().BorsaIslemYap(2);
  EXPECT_EQ(s(2).alisOrtalamasi, 150);
  mm().mevcutMod = "MAX";
  bm().BorsaIslemYap(2);
  EXPECT_EQ(s(2).sahipOlunanMiktar, 0);
  EXPECT_EQ(s(2).alisOrtalamasi, 0);
}

// Profit and loss of sales booked into the statistics record.
TEST_F(Market, SalesBookTheirProfitOrLoss) {
  struct Case {
    double price;
    double profit, loss;
    int successes;
  };
  const Case cases[] = {{120, 200, 0, 1}, {80, 0, 200, 0}, {100, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    prefs().DeleteAll();
    LoadGame();
    sm().data = {};
    sm().data.borsaToplamKari = 50;
    sm().data.enBuyukBorsaVurgunu = 150;
    mm().mevcutMod = "10";
    mm().nakit = 5;
    double earnings = mm().toplamKazanilanNakit;
    double lifetime = sm().data.toplamKazanilanServet;
    Position(1, c.price, 10, 100);
    bm().BorsaIslemModunuDegistir();
    bm().BorsaIslemYap(1);
    EXPECT_EQ(mm().nakit, 5 + 10 * c.price);
    EXPECT_EQ(mm().toplamKazanilanNakit, earnings + 10 * c.price);
    EXPECT_EQ(sm().data.toplamKazanilanServet, lifetime);  // not a lifetime earning
    EXPECT_EQ(sm().data.borsaToplamIslem, 1);
    EXPECT_EQ(sm().data.borsaBasariliIslem, c.successes);
    EXPECT_EQ(sm().data.borsaToplamKari, 50 + c.profit);
    EXPECT_EQ(sm().data.borsaToplamZarari, c.loss);
    EXPECT_EQ(sm().data.enBuyukBorsaVurgunu, std::max(150.0, c.profit));
    EXPECT_EQ(s(1).sahipOlunanMiktar, 0);
    EXPECT_EQ(s(1).alisOrtalamasi, 0);
  }
}

TEST_F(Market, TradesRunWithoutTheStatisticsManager) {
  LoadGame();
  engine::DestroyImmediate(sm().gameObject());
  ASSERT_EQ(game::StatisticsManager::instance.get(), nullptr);
  mm().nakit = 100;
  bm().BorsaIslemYap(0);
  EXPECT_EQ(s(0).sahipOlunanMiktar, 1);
  bm().BorsaIslemModunuDegistir();
  bm().BorsaIslemYap(0);
  EXPECT_EQ(s(0).sahipOlunanMiktar, 0);
  EXPECT_EQ(mm().nakit, 100);
}

TEST_F(Market, APositionOutsideTheListTradesNothing) {
  LoadGame();
  mm().nakit = 1e6;
  for (int32_t i : {-1, 8, 1000}) bm().BorsaIslemYap(i);
  EXPECT_EQ(mm().nakit, 1e6);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(s(i).sahipOlunanMiktar, 0);
}

// Balances at the top of the range: a trade never turns cash, amounts or prices into
// infinities or NaN.
TEST_F(Market, TradesAtTheTopOfTheRangeStayFinite) {
  LoadGame();
  mm().mevcutMod = "MAX";
  mm().nakit = kMax;
  Position(5, kMax / 4, kMax, kMax / 8);
  bm().BorsaIslemYap(5);  // buys 4 units onto an amount at the top
  EXPECT_EQ(s(5).sahipOlunanMiktar, kMax);
  EXPECT_TRUE(std::isfinite(s(5).alisOrtalamasi));
  EXPECT_GT(s(5).alisOrtalamasi, 0);
  bm().BorsaIslemModunuDegistir();
  bm().BorsaIslemYap(5);  // sells everything: the proceeds overflow
  EXPECT_EQ(mm().nakit, kMax);
  EXPECT_EQ(mm().toplamKazanilanNakit, kMax);
  EXPECT_EQ(s(5).sahipOlunanMiktar, 0);
  for (double v :
       {sm().data.borsaToplamKari, sm().data.borsaToplamZarari, sm().data.enBuyukBorsaVurgunu})
    EXPECT_TRUE(std::isfinite(v));
  // Infinite cash buys nothing rather than turning into NaN.
  mm().nakit = std::numeric_limits<double>::infinity();
  bm().BorsaIslemModunuDegistir();
  bm().BorsaIslemYap(0);
  EXPECT_EQ(Status(), "Yetersiz Nakit!");
  EXPECT_EQ(s(0).sahipOlunanMiktar, 0);
}

// What the market stores and loads back, in both cultures.
TEST_F(Market, StorageRoundTripInBothCultures) {
  struct Case {
    const char* culture;
    const char* price;
    const char* average;
  };
  const Case cases[] = {{"tr-TR", "15,5", "12,25"}, {"en-US", "15.5", "12.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    Culture(c.culture);
    prefs().DeleteAll();
    LoadGame();
    Position(0, 15.5, 40, 12.25);
    Position(5, 1e20, 3, 7e19);
    bm().BorsaKaydet();
    EXPECT_EQ(prefs().GetString("BorsaMiktar_0"), "40");
    EXPECT_EQ(prefs().GetString("BorsaFiyat_0"), c.price);
    EXPECT_EQ(prefs().GetString("BorsaOrtalama_0"), c.average);
    EXPECT_EQ(prefs().GetString("BorsaFiyat_5"), "1E+20");
    EXPECT_EQ(prefs().GetString("BorsaMiktar_7"), "0");
    EXPECT_EQ(prefs().GetString("BorsaFiyat_7"), "1");

    LoadGame();  // a new load of the game scene
    EXPECT_EQ(s(0).sahipOlunanMiktar, 40);
    EXPECT_EQ(s(0).mevcutFiyat, 15.5);
    EXPECT_EQ(s(0).alisOrtalamasi, 12.25);
    EXPECT_EQ(s(5).mevcutFiyat, 1e20);
    EXPECT_EQ(s(5).alisOrtalamasi, 7e19);
    // Until the first tick every previous price is the loaded price.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(s(i).oncekiFiyat, s(i).mevcutFiyat) << i;
    EXPECT_TRUE(bm().borsaAlimModu);  // the mode is not stored
  }
}

TEST_F(Market, AnInstrumentWithoutItsStoredAmountKeepsItsBuiltInValues) {
  prefs().SetString("BorsaFiyat_3", "99");
  prefs().SetString("BorsaOrtalama_3", "50");
  prefs().SetString("BorsaMiktar_4", "2");  // no price or average stored
  LoadGame();
  EXPECT_EQ(s(3).mevcutFiyat, 2500);
  EXPECT_EQ(s(3).alisOrtalamasi, 0);
  EXPECT_EQ(s(3).oncekiFiyat, 0);
  EXPECT_EQ(s(4).sahipOlunanMiktar, 2);
  EXPECT_EQ(s(4).mevcutFiyat, 12000);
  EXPECT_EQ(s(4).alisOrtalamasi, 0);
}

// Damaged stored values load as sound ones, each with one warning naming its key, and the
// market plays on.
TEST_F(Market, DamagedStoredValuesLoadSoundly) {
  struct Case {
    const char* key;
    const char* text;
    double owned, price, average;
  };
  // The other two keys of instrument 2 hold 4 units at 900 with an average of 800.
  const Case cases[] = {
      {"BorsaMiktar_2", "abc", 0, 900, 800},   {"BorsaMiktar_2", "-5", 0, 900, 800},
      {"BorsaMiktar_2", "2,5", 2, 900, 800},   {"BorsaMiktar_2", "NaN", 0, 900, 800},
      {"BorsaMiktar_2", "1e999", 0, 900, 800}, {"BorsaMiktar_2", "", 0, 900, 800},
      {"BorsaFiyat_2", "xyz", 4, 850, 800},    {"BorsaFiyat_2", "Infinity", 4, 850, 800},
      {"BorsaFiyat_2", "0", 4, 1, 800},        {"BorsaFiyat_2", "-3", 4, 1, 800},
      {"BorsaFiyat_2", "0,5", 4, 1, 800},      {"BorsaOrtalama_2", "-1", 4, 900, 0},
      {"BorsaOrtalama_2", "nan", 4, 900, 0},   {"BorsaOrtalama_2", "1e999", 4, 900, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " = \"" << c.text << "\"");
    prefs().DeleteAll();
    prefs().SetString("BorsaMiktar_2", "4");
    prefs().SetString("BorsaFiyat_2", "900");
    prefs().SetString("BorsaOrtalama_2", "800");
    prefs().SetString(c.key, c.text);
    engine::LogCapture log;
    LoadGame();
    int warnings = 0;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Warning && line.text.find(c.key) != std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(s(2).sahipOlunanMiktar, c.owned);
    EXPECT_EQ(s(2).mevcutFiyat, c.price);
    EXPECT_EQ(s(2).alisOrtalamasi, c.average);
    // The market plays on with sound numbers.
    mm().nakit = 1e6;
    mm().mevcutMod = "MAX";
    bm().BorsaIslemYap(2);
    bm().BorsaFiyatiniGuncelle();
    bm().BorsaIslemModunuDegistir();
    bm().BorsaIslemYap(2);
    EXPECT_TRUE(std::isfinite(mm().nakit));
    EXPECT_TRUE(std::isfinite(s(2).mevcutFiyat));
    EXPECT_EQ(s(2).sahipOlunanMiktar, 0);
    EXPECT_EQ(Status().find("nan"), std::string::npos);
    EXPECT_EQ(Status().find("inf"), std::string::npos);
  }
}

TEST_F(Market, StoresItselfEveryThirtySeconds) {
  LoadGame(0.0f);
  RunUntil(29.75);
  EXPECT_FALSE(prefs().HasKey("BorsaMiktar_0"));
  s(1).sahipOlunanMiktar = 3;
  RunUntil(30.0);
  EXPECT_EQ(prefs().GetString("BorsaMiktar_1"), "3");
  s(1).sahipOlunanMiktar = 5;
  RunUntil(59.75);
  EXPECT_EQ(prefs().GetString("BorsaMiktar_1"), "3");
  RunUntil(60.0);
  EXPECT_EQ(prefs().GetString("BorsaMiktar_1"), "5");
}

// A trade goes to the file in one flush with the cash it moved: another reader of the file
// sees both at once.
TEST_F(Market, ATradeReachesTheFileWithItsCash) {
  std::string dir = (std::filesystem::temp_directory_path() / "zentara-market-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.db";
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>(path));
  Culture("en-US");
  LoadGame();
  mm().nakit = 100;
  mm().mevcutMod = "MAX";
  bm().BorsaIslemYap(0);  // 6 units for 90
  {
    engine::PreferenceStore file(path);
    EXPECT_EQ(file.GetString("BorsaMiktar_0"), "6");
    EXPECT_EQ(file.GetString("BorsaOrtalama_0"), "15");
    EXPECT_EQ(file.GetString("Nakit"), "10");
  }
  bm().BorsaIslemModunuDegistir();
  s(0).mevcutFiyat = 20;
  bm().BorsaIslemYap(0);  // 6 units for 120
  {
    engine::PreferenceStore file(path);
    EXPECT_EQ(file.GetString("BorsaMiktar_0"), "0");
    EXPECT_EQ(file.GetString("Nakit"), "130");
    EXPECT_EQ(file.GetString("TotalNakit"), "120");
  }
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST_F(Market, PublicOfferingEmptiesPositionsAndKeepsPrices) {
  LoadGame();
  mm().toplamKazanilanNakit = mm().GuncelHalkaArzHedefi();
  Position(0, 17, 10, 14);
  Position(6, 3, 500, 4);
  s(6).oncekiFiyat = 2.5;
  mm().PrestijYap();
  // Before the reload the market is emptied and stored.
  EXPECT_EQ(s(0).sahipOlunanMiktar, 0);
  EXPECT_EQ(s(0).alisOrtalamasi, 0);
  EXPECT_EQ(s(0).mevcutFiyat, 17);
  EXPECT_EQ(s(6).oncekiFiyat, 2.5);
  EXPECT_EQ(sm().data.borsaToplamIslem, 0);  // nothing booked, nothing paid out
  EXPECT_EQ(mm().nakit, 0);
  Frames(2);  // the reloaded scene
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(s(i).sahipOlunanMiktar, 0) << i;
    EXPECT_EQ(s(i).alisOrtalamasi, 0) << i;
  }
  EXPECT_EQ(s(0).mevcutFiyat, 17);
  EXPECT_EQ(s(6).mevcutFiyat, 3);
  EXPECT_EQ(s(1).mevcutFiyat, 150);
}

// The full reset in the frame in which the market's 30-second save falls due: nothing of the
// wiped market comes back.
TEST_F(Market, FullResetIsNotUndoneByTheMarketsSave) {
  LoadGame(0.0f);
  mm().nakit = 1000;
  bm().BorsaIslemYap(3);
  RunUntil(29.75);
  mm().TumVerileriSifirla();
  bm().BorsaIslemYap(0);  // a click in the same frame stores nothing either
  engine.Step(0.25f);
  EXPECT_FALSE(prefs().HasKey("BorsaMiktar_3"));
  EXPECT_FALSE(prefs().HasKey("BorsaMiktar_0"));
  Frames(1);
  EXPECT_EQ(s(3).sahipOlunanMiktar, 0);
}

TEST_F(Market, NetWorthInTheTopStripCountsThePositions) {
  Culture("en-US");
  LoadGame();
  mm().nakit = 100;
  Position(3, 50, 2, 40);
  game::UIManager::instance->EkraniGuncelle();
  EXPECT_EQ(game::UIManager::instance->ustPanelNetServetYazisi->text(),
            "Net Servet\n<color=#00FF00>200.0 $</color>");
}

}  // namespace
