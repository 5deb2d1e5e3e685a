#include <cmath>
#include <limits>

#include "game/interface/YatirimItemUI.h"
#include "screen_fixture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"

using game::MoneyManager;

namespace {

using RefreshTest = ScreenFixture;
using TurkishRefreshTest = TurkishScreenFixture;

TEST_F(RefreshTest, MainFiguresShowTheEconomy) {
  Load();
  mm().nakit = 250;
  mm().toplamPasifGelir = 4;
  mm().anlikTiklamaGeliri = 20;
  mm().harcanabilirPrestijParasi = 3;
  mm().sirketLeveli = 4;
  mm().mevcutXP = 120;
  mm().hedefXP = 500;
  mm().sahipOlunanKripto = 2;
  mm().kriptoFiyati = 50;
  Refresh();

  // No investments owned: the multiplier is exactly 1.
  ASSERT_DOUBLE_EQ(mm().ToplamNetCarpan(), 1.0);
  EXPECT_EQ(Text(ui().nakitYazisi), "250.0 $");
  EXPECT_EQ(Text(ui().isletmeGeliriYazisi), "İşletme Geliri: 4.0 $/s");
  EXPECT_EQ(Text(ui().tiklamaGeliriYazisi), "Tıklama Geliri: 20.0 $/s");
  EXPECT_EQ(Text(ui().toplamGelirYazisi), "Toplam Kazanç: <color=#00FF00>24.0 $/s</color>");
  EXPECT_EQ(Text(ui().pParaYazisi), "YP: 3");
  EXPECT_EQ(Text(ui().yetenekPaneliYpYazisi), "Mevcut YP: 3");
  EXPECT_EQ(Text(ui().sirketSeviyeYazisi), "Sirket Lvl: 4");
  EXPECT_EQ(Text(ui().xpYazisi), "120.0 / 500.0 XP");
  EXPECT_FLOAT_EQ(ui().xpBar->maxValue(), 500);
  EXPECT_FLOAT_EQ(ui().xpBar->value(), 120);
  // Crypto counts in the net worth: 2 x 50 + 250.
  EXPECT_EQ(Text(ui().ustPanelNetServetYazisi), "Net Servet\n<color=#00FF00>350.0 $</color>");
  EXPECT_EQ(Text(ui().ustPanelSaniyelikGelirYazisi),
            "Toplam Gelir\n<color=#00FFFF>4.0 $/s</color>");
  EXPECT_EQ(Text(ui().ustPanelTiklamaGucuYazisi), "Tiklama Gucu\n10.0 $");
}

// XP targets of late company levels lie beyond the range of a float; the bar keeps following.
TEST_F(RefreshTest, XpBarShowsTheShareAtEveryMagnitude) {
  struct Case {
    double xp, target, share;
  };
  const Case cases[] = {
      {120, 500, 0.24},  {1e30, 4e30, 0.25},   {3e38, 4e38, 0.75},
      {5e39, 1e40, 0.5}, {1e300, 1e302, 0.01}, {0, 1e302, 0},
  };
  Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    mm().mevcutXP = c.xp;
    mm().hedefXP = c.target;
    Refresh();
    EXPECT_NEAR(ui().xpBar->normalizedValue(), c.share, 1e-5);
  }
}

TEST_F(RefreshTest, RefreshComesEveryTenthOfASecondNotEveryFrame) {
  Load();
  Frames(10);
  mm().nakit = 777;
  float t = 0;
  int frames = 0;
  while (Text(ui().nakitYazisi) != "777.0 $" && frames < 30) {
    engine.Step(1.0f / 60);
    t += 1.0f / 60;
    ++frames;
  }
  EXPECT_EQ(Text(ui().nakitYazisi), "777.0 $");
  // The new cash shows within one interval rounded up to whole frames, never at once.
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, 7);
}

TEST_F(RefreshTest, WithoutTheEconomyNothingIsWritten) {
  Load();
  Frames(12);
  std::string before = Text(ui().nakitYazisi);
  MoneyManager::instance->gameObject().SetActive(false);
  engine::DestroyImmediate(MoneyManager::instance->gameObject());
  ASSERT_FALSE(MoneyManager::instance);
  ui().nakitYazisi->SetText("untouched");
  Frames(12);
  EXPECT_EQ(Text(ui().nakitYazisi), "untouched");
}

TEST_F(RefreshTest, GoalNameIsClampedToTheEightGoals) {
  Load();
  struct Case {
    int seviye;
    const char* text;
  };
  for (Case c : {Case{std::numeric_limits<int>::min(), "Hedef: Ogrenci Kredisi"},
                 Case{-5, "Hedef: Ogrenci Kredisi"}, Case{0, "Hedef: Ogrenci Kredisi"},
                 Case{1, "Hedef: Ogrenci Kredisi"}, Case{2, "Hedef: Banka Borcu"},
                 Case{7, "Hedef: Dunya Borcu"}, Case{8, "Hedef: Galaktik Vergi"},
                 Case{1000, "Hedef: Galaktik Vergi"}}) {
    mm().mevcutSeviye = c.seviye;
    Refresh();
    EXPECT_EQ(Text(ui().seviyeYazisi), c.text) << "mevcutSeviye " << c.seviye;
  }
}

TEST_F(RefreshTest, CompanyAgeInTheTopStripAndTheStatistics) {
  Load();
  struct Case {
    double seconds;
    const char* strip;
    const char* stats;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (Case c : {Case{90061, "Sirket Yasi\n1g 01s 01d", "Sirket Yasi: 1g 01s 01d 01sn"},
                 Case{59, "Sirket Yasi\n0g 00s 00d", "Sirket Yasi: 0g 00s 00d 59sn"},
                 // Taken to the millisecond first: 59.9996 s is a whole minute.
                 Case{59.9996, "Sirket Yasi\n0g 00s 01d", "Sirket Yasi: 0g 00s 01d 00sn"},
                 Case{86400 * 400.0 + 3600 * 23, "Sirket Yasi\n400g 23s 00d",
                      "Sirket Yasi: 400g 23s 00d 00sn"},
                 // A broken play time shows zero, never garbage.
                 Case{nan, "Sirket Yasi\n0g 00s 00d", "Sirket Yasi: 0g 00s 00d 00sn"}}) {
    mm().toplamOyunSuresi = c.seconds;
    Refresh();
    ui().OpenCapsuleMenu();  // the statistics texts are written when the capsule opens
    EXPECT_EQ(Text(ui().ustPanelSirketYasiYazisi), c.strip) << c.seconds;
    EXPECT_EQ(Text(ui().statSirketYasi), c.stats) << c.seconds;
    ui().OpenCapsuleMenu();
    Frames(20);
  }
}

TEST_F(RefreshTest, TapPowerRowFollowsTheBuyMode) {
  Load();
  auto* row = ui().tiklamaUstButonObjesi->GetComponent<game::YatirimItemUI>();
  ASSERT_NE(row, nullptr);

  // Mode "MAX" with less than one level's price: one level is previewed, the button is off.
  mm().mevcutMod = "MAX";
  mm().nakit = 10;
  Refresh();
  EXPECT_EQ(Text(row->isimVeSeviyeYazisi), "<b>Tiklama Gucu</b> Lvl 1");
  EXPECT_EQ(Text(row->miktarYazisi), "+1 Al");
  EXPECT_EQ(Text(row->fiyatYazisi), "50.0 $");
  EXPECT_EQ(Text(row->getiriYazisi), "Guc: 10.0 $ -> <color=#00FF00>11.5 $</color>");
  EXPECT_FALSE(row->satinAlButonu->interactable());

  // Mode "MAX" with cash for three levels (50 + 72.5 + 105.125): three are priced and
  // previewed.
  mm().nakit = 230;
  Refresh();
  EXPECT_EQ(Text(row->miktarYazisi), "+3 Al");
  EXPECT_EQ(Text(row->fiyatYazisi),
            MoneyManager::ParaFormatla(mm().ToplamMaliyetHesapla(50, 1.45f, 3)));
  EXPECT_EQ(Text(row->getiriYazisi), "Guc: 10.0 $ -> <color=#00FF00>" +
                                         MoneyManager::ParaFormatla(10 * std::pow(1.15, 3)) +
                                         "</color>");
  EXPECT_TRUE(row->satinAlButonu->interactable());

  // Mode "10" with cash for fewer than ten levels: the price of ten, still off.
  mm().mevcutMod = "10";
  mm().nakit = 500;
  Refresh();
  EXPECT_EQ(Text(row->miktarYazisi), "+10 Al");
  EXPECT_EQ(Text(row->fiyatYazisi),
            MoneyManager::ParaFormatla(mm().ToplamMaliyetHesapla(50, 1.45f, 10)));
  EXPECT_FALSE(row->satinAlButonu->interactable());

  // Mode "1" with enough cash: on.
  mm().mevcutMod = "1";
  mm().nakit = 60;
  Refresh();
  EXPECT_EQ(Text(row->miktarYazisi), "+1 Al");
  EXPECT_TRUE(row->satinAlButonu->interactable());

  // The row's button is the upgrade itself.
  row->satinAlButonu->Click();
  EXPECT_EQ(mm().tiklamaSeviyesi, 2);
}

TEST_F(RefreshTest, PublicOfferingButtonAndFill) {
  Load();
  double target = mm().GuncelHalkaArzHedefi();
  mm().toplamKazanilanNakit = target / 4;
  Refresh();
  EXPECT_FALSE(ui().halkaArzButonu->interactable());
  EXPECT_FLOAT_EQ(ui().halkaArzDolumImaj->fillAmount(), 0.25f);

  mm().toplamKazanilanNakit = target * 3;
  Refresh();
  EXPECT_TRUE(ui().halkaArzButonu->interactable());
  EXPECT_FLOAT_EQ(ui().halkaArzDolumImaj->fillAmount(), 1.0f);
}

TEST_F(RefreshTest, BuyModeLabelsChangeOnlyWhenTheModeDoes) {
  Load();
  Refresh();
  ASSERT_EQ(ui().cokluAlimModuYazilari.size(), 2u);
  for (auto& l : ui().cokluAlimModuYazilari) EXPECT_EQ(Text(l), "x1");

  mm().CokluAlimModunuCevir();
  Refresh();
  std::vector<uint64_t> versions;
  for (auto& l : ui().cokluAlimModuYazilari) {
    EXPECT_EQ(Text(l), "x10");
    l->ForceLayout();
    versions.push_back(l->version());
  }
  Refresh();
  Refresh();
  for (size_t i = 0; i < versions.size(); ++i) {
    ui().cokluAlimModuYazilari[i]->ForceLayout();
    EXPECT_EQ(ui().cokluAlimModuYazilari[i]->version(), versions[i]);
  }
}

TEST_F(RefreshTest, StatusLineKeepsTheNewestMessageForThreeSeconds) {
  Load(0.25f);
  ui().MesajYaz("first");
  EXPECT_EQ(Text(ui().durumYazisi), "first");
  Frames(8, 0.25f);  // 2 s
  ui().MesajYaz("second");
  EXPECT_EQ(Text(ui().durumYazisi), "second");
  Frames(11, 0.25f);  // 4.75 s after the first
  EXPECT_EQ(Text(ui().durumYazisi), "second");
  EXPECT_TRUE(ui().DurumMesajiBekliyor());
  Frames(1, 0.25f);  // 5 s: three seconds after the second
  EXPECT_EQ(Text(ui().durumYazisi), "");
  EXPECT_FALSE(ui().DurumMesajiBekliyor());

  // An empty message empties the line at once and still clears later.
  ui().MesajYaz("x");
  ui().MesajYaz("");
  EXPECT_EQ(Text(ui().durumYazisi), "");
  EXPECT_TRUE(ui().DurumMesajiBekliyor());
}

TEST_F(RefreshTest, MessageWithoutAStatusLineIsDropped) {
  sceneData = [](game::UIManager& ui) { ui.durumYazisi.reset(); };
  Load();
  ui().MesajYaz("lost");
  EXPECT_FALSE(ui().DurumMesajiBekliyor());
}

// The first frame shows the figures of a saved game in the device culture, not the screen's
// first texts, so the refresh at 0.1 s has nothing to lay out again; the closed panels' rows
// still come with that refresh.
TEST_F(TurkishRefreshTest, TheFirstFrameShowsTheSavedFiguresAndTheRowsComeWithTheFirstRefresh) {
  engine::PlayerPrefs::SetString("Nakit", "250");
  Load();
  EXPECT_EQ(Text(ui().nakitYazisi), "250,0 $");
  EXPECT_EQ(Text(ui().isletmeGeliriYazisi), "İşletme Geliri: 0,0 $/s");
  EXPECT_EQ(ui().yatirimListesiParent->childCount(), 0u);
  ui::Label& cash = *ui().nakitYazisi;
  cash.ForceLayout();
  Frames(6);  // 0.1 s
  EXPECT_EQ(ui().yatirimListesiParent->childCount(), 8u);
  EXPECT_EQ(Text(ui().nakitYazisi), "250,0 $");
  EXPECT_TRUE(cash.LaidOutFor(cash.rectTransform()->size()));
}

TEST_F(TurkishRefreshTest, StatisticsTextsInTheDeviceCulture) {
  Load();
  mm().nakit = 100;
  mm().toplamKazanilanNakit = 40;
  mm().toplamTiklamaSayisi = 12;
  mm().enYuksekNakit = 900;
  mm().harcanabilirPrestijParasi = 2.5;
  ym().yatirimlar[0].seviye = 1;
  mm().toplamPasifGelirGuncelle();
  ui().IstatistikPaneliniAcKapat();
  Refresh();

  // Set-up made the statistics black and transparent to the pointer.
  EXPECT_EQ(ui().statNetServet->color(), (engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(ui().statNetServet->raycastTarget);
  EXPECT_EQ(Text(ui().statNetServet), "Net Servet: " + MoneyManager::ParaFormatla(100));
  EXPECT_EQ(Text(ui().statToplamKazanc), "Toplam Kazanc: " + MoneyManager::ParaFormatla(40));
  EXPECT_EQ(Text(ui().statToplamTiklama), "Toplam Tiklama: 12");
  EXPECT_EQ(Text(ui().statEnYuksekNakit), "Zirve Nakit: " + MoneyManager::ParaFormatla(900));
  // One unit owned: synergy 0.001, shown as a percentage with one decimal in Turkish.
  EXPECT_EQ(Text(ui().statPasifGelir),
            "Pasif Gelir: " + MoneyManager::ParaFormatla(1 * mm().ToplamNetCarpan()) +
                "/s (Sinerji: +%0,1)");
  EXPECT_EQ(Text(ui().pParaYazisi), "YP: 2,5");
}

// The statistics sit in a hidden window when the capsule opens; their layout is rebuilt at
// once all the same, so the window shows the new texts the moment it appears.
TEST_F(RefreshTest, StatisticsAreLaidOutWhileHidden) {
  Load();
  mm().toplamTiklamaSayisi = 42;
  ui().OpenCapsuleMenu();
  ASSERT_FALSE(ui().statToplamTiklama->gameObject().activeInHierarchy());
  EXPECT_EQ(ui().statToplamTiklama->layoutText(), "Toplam Tiklama: 42");
  mm().toplamTiklamaSayisi = 43;
  Refresh();
  EXPECT_EQ(ui().statToplamTiklama->layoutText(), "Toplam Tiklama: 43");
}

TEST_F(RefreshTest, StatisticsWithoutInvestmentsHaveNoSynergy) {
  withInvestments = false;
  Load();
  ui().IstatistikPaneliniAcKapat();
  EXPECT_EQ(Text(ui().statPasifGelir), "Pasif Gelir: 0.0 $/s ");
}

}  // namespace
