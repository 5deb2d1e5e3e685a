#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/scenes/HouseAdScreen.h"
#include "game/scenes/Scenes.h"
#include "game/startup/SettingsManager.h"
#include "game/store/HouseAd.h"
#include "game/store/StoreManager.h"
#include "platform/FramePainter.h"
#include "platform/IdlePreparer.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"
#include "repaint_stages.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

// The real game scene drawn by the software renderer at the window's default size.
class GameScreen : public testing::Test {
 protected:
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer{target.texts()};

  GameScreen() {
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
  }
  ~GameScreen() override { ui::TextMeasurer::SetCurrent(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  }
  // With ZENTARA_SCREENSHOT_DIR set, keeps a picture of the frame for a look by eye.
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("ZENTARA_SCREENSHOT_DIR"))
      target.SavePng(std::string(dir) + "/" + name + ".png");
  }
};

// The draw-list label of a label component, or null when it was not drawn.
const ui::DrawLabel* Drawn(const ui::DrawList& list, const ui::Label& label) {
  for (const ui::DrawLabel& d : list.labels)
    if (d.labelId == label.id()) return &d;
  return nullptr;
}

std::string TextOf(const ui::DrawList& list, const ui::DrawLabel& d) {
  std::string text;
  for (uint32_t i = 0; i < d.runCount; ++i) text += std::string(list.runs[d.firstRun + i].text);
  return text;
}

TEST_F(GameScreen, CashLabelShowsTheMoneyTextAndSteadyFramesRasterizeNothing) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  auto* money = game::MoneyManager::instance.get();
  ASSERT_TRUE(ui && money);
  ASSERT_TRUE(ui->nakitYazisi);
  money->nakit = 1234567.0;
  Frames(80);  // past the opening fade from black; the screen refreshes ten times a second
  Keep("main");

  const ui::DrawList& list = target.painter().drawList();
  EXPECT_GT(list.quads.size(), 10u);
  const ui::DrawLabel* cash = Drawn(list, *ui->nakitYazisi);
  ASSERT_NE(cash, nullptr) << "the cash label is not drawn";
  std::string shown = TextOf(list, *cash);
  std::string money_text = game::MoneyManager::ParaFormatla(money->nakit);
  EXPECT_NE(shown.find(money_text), std::string::npos) << shown << " / " << money_text;

  // Its glyphs are on screen, in the label's colour, inside its rectangle.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::Vec2& c : cash->corners) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  const engine::Color& col = ui->nakitYazisi->color();
  Pixel ink{int(col.r * 255 + 0.5f), int(col.g * 255 + 0.5f), int(col.b * 255 + 0.5f), 255};
  int inked = 0;
  for (int y = std::max(0, int(y0)); y < std::min(target.height(), int(y1)); ++y)
    for (int x = std::max(0, int(x0)); x < std::min(target.width(), int(x1)); ++x)
      if (Near(target.At(x, y), ink, 40)) ++inked;
  EXPECT_GT(inked, 100) << "no text of the cash label's colour in its rectangle";

  // Nothing changes on a steady screen, so nothing is rasterized again: the main screen, then
  // the investments panel once it has slid open.
  int64_t before = target.texts().rasterizations();
  Frames(60);
  EXPECT_EQ(target.texts().rasterizations() - before, 0);
  ui->OpenInvestments();
  Frames(90);
  Keep("investments");
  before = target.texts().rasterizations();
  Frames(60);
  EXPECT_EQ(target.texts().rasterizations() - before, 0);
}

TEST_F(GameScreen, TheStorePanelDrawsItsRowsAndTheBalance) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  auto* store = game::StoreManager::instance.get();
  ASSERT_TRUE(ui && store);
  ui->OpenStore();
  Frames(90);
  Keep("store");
  const ui::DrawList& list = target.painter().drawList();
  ASSERT_TRUE(store->goldCoinAnaYazisi);
  const ui::DrawLabel* balance = Drawn(list, *store->goldCoinAnaYazisi);
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(TextOf(list, *balance), "0 GC");
  // The first rows are on screen with their titles and prices.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* view = store->uretilenUIBilesenleri().at(i).get();
    const ui::DrawLabel* title = Drawn(list, *view->baslikYazisi);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(TextOf(list, *title), store->magazaUrunleri[i].urunAdi);
    EXPECT_NE(Drawn(list, *view->fiyatYazisi), nullptr);
  }
}

TEST_F(GameScreen, TheHouseAdCoversTheScreenWithItsCountdownAndClose) {
  Frames(2);
  // The ad reports its close when the scene goes at the end of the test too.
  auto closed = std::make_shared<bool>(false);
  game::HouseAd& ad = game::ShowHouseAd(
      *engine.scenes().active(), 15, [] {}, [closed] { *closed = true; });
  Frames(2);
  Keep("house_ad");
  const ui::DrawList& list = target.painter().drawList();
  ASSERT_TRUE(ad.geriSayimYazisi);
  const ui::DrawLabel* countdown = Drawn(list, *ad.geriSayimYazisi);
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(TextOf(list, *countdown), "Ödül 15 sn sonra");
  // The game's own cash label is hidden under the veil: the veil's colour covers its middle.
  auto* ui = game::UIManager::instance.get();
  ASSERT_TRUE(ui && ui->nakitYazisi);
  Pixel veil = target.At(target.width() / 2, target.height() / 4);
  EXPECT_LT(veil.r + veil.g + veil.b, 120) << "dark veil over the screen";
  EXPECT_FALSE(*closed);
}

}  // namespace

namespace {

// Brightness of a pixel, 0 to 1.
float Luma(Pixel p) {
  return (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255;
}

// Where an element's middle is, in engine::Input's lower-left pixels.
engine::Vec2 PointerAt(const engine::GameObject& o, float dx = 0, float dy = 0) {
  auto* rt = o.GetComponent<ui::RectTransform>();
  engine::Vec2 c[4];
  rt->GetWorldCorners(c);
  const ui::Canvas* canvas = rt->canvas();
  engine::Vec2 screen = canvas->CanvasToScreen((c[0] + c[2]) * 0.5f + engine::Vec2{dx, dy});
  return {screen.x, canvas->screenSize().y - screen.y};
}

// The tap text stands out from whatever lies under it: over the gold main button as over the
// dark desk and background, many of its pixels differ strongly from the picture without it
// (counting only where the background is of the case's kind: bright gold, or dark).
TEST_F(GameScreen, TapTextReadsOnEveryBackground) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  ASSERT_TRUE(ui && ui->canvasParent);
  const engine::GameObject& button = *engine.scenes().active()->Find("Canvas/AnaButon");
  struct Case {
    const char* what;
    engine::Vec2 pointer;
    bool brightUnder;
  };
  const Case cases[] = {
      {"the gold main button", PointerAt(button), true},
      {"the desk beside it", PointerAt(button, 0, 260), false},
      {"the background under the income lines", PointerAt(button, 0, 430), false},
  };
  engine.input().mousePresent = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frames(60);  // earlier texts are gone
    std::vector<Pixel> before(size_t(target.width()) * target.height());
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x)
        before[size_t(y) * target.width() + x] = target.At(x, y);

    engine.input().mousePosition = c.pointer;
    ui->EfektOlustur(123456.0);
    const engine::GameObject& copy = *ui->canvasParent->gameObject().children().back();
    const ui::Label* text = copy.GetComponentInChildren<ui::Label>();
    ASSERT_NE(text, nullptr);
    target.Paint(engine.scenes());
    Keep(std::string("tap_text_") + std::to_string(&c - cases));
    const ui::DrawLabel* drawn = Drawn(target.painter().drawList(), *text);
    ASSERT_NE(drawn, nullptr);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vec2& p : drawn->corners) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    int strong = 0;
    for (int y = std::max(0, int(y0)); y < std::min(target.height(), int(y1)); ++y)
      for (int x = std::max(0, int(x0)); x < std::min(target.width(), int(x1)); ++x) {
        const float under = Luma(before[size_t(y) * target.width() + x]);
        if ((under > 0.55f) != c.brightUnder) continue;
        if (std::abs(Luma(target.At(x, y)) - under) > 0.4f) ++strong;
      }
    EXPECT_GT(strong, 250) << "pixels that stand out from the background";
  }
}

// The top strip's figures grow without bound; every label of it keeps its text inside its box.
TEST_F(GameScreen, TopStripLabelsFitTheirBoxesForAnyValue) {
  struct Case {
    const char* what;
    void (*set)(game::MoneyManager&);
  };
  const Case cases[] = {
      {"a new game", [](game::MoneyManager&) {}},
      {"ten thousand days",
       [](game::MoneyManager& m) { m.toplamOyunSuresi = 10000 * 86400.0 + 23 * 3600 + 59 * 60; }},
      {"the largest figures",
       [](game::MoneyManager& m) {
         m.nakit = 1.7e308;
         m.toplamPasifGelir = 1e300;
         m.tiklamaSeviyesi = 5000;
         m.harcanabilirPrestijParasi = 1.2345678901234567e300;
         m.sirketLeveli = 2147483647;
         m.mevcutXP = 9e307;
         m.hedefXP = 1.7e308;
         m.toplamOyunSuresi = 9e11;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.scenes().LoadSceneNow(game::kGameScene);
    Frames(1);
    auto* ui = game::UIManager::instance.get();
    auto* money = game::MoneyManager::instance.get();
    ASSERT_TRUE(ui && money);
    c.set(*money);
    Frames(7);
    for (const engine::Ref<ui::Label>* label :
         {&ui->sirketSeviyeYazisi, &ui->pParaYazisi, &ui->xpYazisi, &ui->ustPanelNetServetYazisi,
          &ui->ustPanelSaniyelikGelirYazisi, &ui->ustPanelTiklamaGucuYazisi,
          &ui->ustPanelSirketYasiYazisi}) {
      ASSERT_TRUE(*label);
      ui::Label& l = **label;
      l.ForceLayout();
      engine::Vec2 box = l.rectTransform()->size();
      EXPECT_LE(l.textSize().x, box.x + 0.5f) << l.text();
      EXPECT_LE(l.textSize().y, box.y + 0.5f) << l.text();
    }
  }
}

}  // namespace

namespace {

// The painter repaints only what changed; what it keeps must be what a whole repaint draws.
class RepaintedScreen : public GameScreen {
 protected:
  std::vector<Pixel> Grab() const {
    std::vector<Pixel> out;
    out.reserve(size_t(target.width()) * target.height());
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x) out.push_back(target.At(x, y));
    return out;
  }
  // Whether the kept frame is the same frame drawn whole.
  ::testing::AssertionResult MatchesAWholeRepaint(const char* when) {
    std::vector<Pixel> kept = Grab();
    Keep(std::string(when) + " (kept)");
    target.painter().Invalidate();
    target.Paint(engine.scenes());
    Keep(std::string(when) + " (whole)");
    return SameAsWholeRepaint(kept, Grab(), target.width(), target.height(), when);
  }
  // Panels slide, windows open and close, effects come and go: at every stage the kept frame is
  // the frame.
  void ThroughTheStages(game::UIManager& ui) {
    for (const RepaintStage& s : RepaintStages(ui)) {
      s.act();
      Frames(s.frames);
      EXPECT_TRUE(MatchesAWholeRepaint(s.name));
    }
  }
};

TEST_F(RepaintedScreen, AChangedLabelIsRepaintedAndNothingStaysStale) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  auto* money = game::MoneyManager::instance.get();
  ASSERT_TRUE(ui && money && ui->nakitYazisi);
  // Past the opening fade. The ambient pieces (the breathing glow, the drifting decorations)
  // move in every frame by design; this test follows what the game's own changes repaint.
  Frames(80);
  for (const char* moving : {"NeonIsima", "GezginBulut", "GezginZeplin"})
    if (engine::GameObject* o = ui::FindObjectNamed(engine.scenes().active()->root(), moving))
      o->SetActive(false);
  Frames(30);
  EXPECT_TRUE(MatchesAWholeRepaint("the main screen"));

  // A still screen repaints nothing.
  Frames(1);
  Frames(1);
  EXPECT_TRUE(target.painter().damage().empty());

  // New cash: the cash label is repainted, and only a small part of the screen with it.
  money->nakit = 98765432.0;
  int repainted = 0;
  bool cashCovered = false;
  for (int i = 0; i < 12 && !cashCovered; ++i) {
    Frames(1);
    const ui::DrawLabel* cash = Drawn(target.painter().drawList(), *ui->nakitYazisi);
    ASSERT_NE(cash, nullptr);
    for (const platform::PixelBox& b : target.painter().damage()) {
      repainted += int(b.area());
      engine::Vec2 mid = (cash->corners[0] + cash->corners[2]) * 0.5f;
      if (mid.x >= b.x0 && mid.x < b.x1 && mid.y >= b.y0 && mid.y < b.y1) cashCovered = true;
    }
  }
  EXPECT_TRUE(cashCovered) << "the cash label changed and was not repainted";
  EXPECT_LT(repainted, target.width() * target.height() / 4);
  EXPECT_TRUE(MatchesAWholeRepaint("after the cash changed"));

  ThroughTheStages(*ui);
}

// Nobody touches the main screen: the glow breathes, so what lies under it is kept composed in a
// picture of its own. Whatever changes in there (a colour, a text, a decoration moved or
// hidden, a panel opened over it) the screen shows it as a whole repaint does.
TEST_F(RepaintedScreen, WhatLiesUnderTheBreathingGlowIsKeptComposedAndNeverStale) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  auto* money = game::MoneyManager::instance.get();
  ASSERT_TRUE(ui && money);
  engine::GameObject& root = engine.scenes().active()->root();
  // Frames until the painter draws from the picture under the glow, or a generous number.
  auto composedUnderTheGlow = [&] {
    for (int i = 0; i < 900; ++i) {
      Frames(1);
      const size_t split = target.painter().underSplit();
      const ui::DrawList& list = target.painter().drawList();
      if (split > 0 && split < list.commands.size() &&
          list.commands[split].kind == ui::DrawCommand::Kind::Quad &&
          list.quads[list.commands[split].index].texture == "neon_glow")
        return true;
    }
    return false;
  };
  ASSERT_TRUE(composedUnderTheGlow());
  EXPECT_TRUE(MatchesAWholeRepaint("the glow breathing"));
  ui::Image* desk = nullptr;
  for (ui::Image* image : root.GetComponentsInChildren<ui::Image>(true))
    if (image->sprite == "office_desk") desk = image;
  engine::GameObject* blimp = ui::FindObjectNamed(root, "GezginZeplin");
  engine::GameObject* cloud = ui::FindObjectNamed(root, "GezginBulut");
  ASSERT_TRUE(desk && blimp && cloud && blimp->GetComponent<ui::RectTransform>());
  struct Stage {
    const char* name;
    std::function<void()> act;
  } stages[] = {
      {"the desk under the glow tinted",
       [&] {
         desk->SetColor({0.6f, 0.8f, 1, 0.9f});
       }},
      {"the cash under the glow changed", [&] { money->nakit = 123456789.0; }},
      {"the blimp moved across the glow",
       [&] {
         auto* rt = blimp->GetComponent<ui::RectTransform>();
         rt->anchoredPosition = rt->anchoredPosition + engine::Vec2{-90, -40};
       }},
      {"the cloud hidden", [&] { cloud->SetActive(false); }},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    stage.act();
    Frames(3);
    EXPECT_TRUE(MatchesAWholeRepaint(stage.name));
    EXPECT_TRUE(composedUnderTheGlow()) << "the picture under the glow is used again";
    EXPECT_TRUE(MatchesAWholeRepaint(stage.name));
  }
  ThroughTheStages(*ui);
}

// The glow breathes and the decorations drift under the open investments panel: hidden by it,
// they repaint nothing there, and once it slides away they show as they are.
TEST_F(RepaintedScreen, TheAmbienceUnderAnOpenPanelRepaintsNothingAndShowsOnceItCloses) {
  Frames(2);
  auto* ui = game::UIManager::instance.get();
  ASSERT_TRUE(ui);
  ui->OpenInvestments();
  Frames(120);
  auto* glow = ui::FindObjectNamed(engine.scenes().active()->root(), "NeonIsima");
  ASSERT_TRUE(glow && glow->activeInHierarchy());
  const ui::DrawList& list = target.painter().drawList();
  auto glowBox = [&] {
    for (const ui::DrawQuad& q : list.quads)
      if (q.texture == "neon_glow") return q;
    return ui::DrawQuad{};
  };
  ASSERT_FALSE(glowBox().texture.empty()) << "the glow is drawn under the panel";
  long long repaintedUnderThePanel = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const ui::DrawQuad g = glowBox();
    const platform::PixelBox under{int(g.corners[1].x) + 1, int(g.corners[1].y) + 1,
                                   int(g.corners[3].x) - 1, int(g.corners[3].y) - 1};
    for (const platform::PixelBox& b : target.painter().damage())
      repaintedUnderThePanel += b.Intersect(under).area();
  }
  EXPECT_EQ(repaintedUnderThePanel, 0);
  EXPECT_TRUE(MatchesAWholeRepaint("the ambience under the open panel"));
  ui->ClosePanel();
  Frames(90);
  EXPECT_TRUE(MatchesAWholeRepaint("the panel closed over the moving ambience"));
}

}  // namespace

namespace {

int OpeningBrightness(platform::OffscreenTarget& target, int x, int y) {
  auto p = target.At(x, y);
  return p.r + p.g + p.b;
}

// Whether a label was drawn in the last frame, opaque, and its text fits its box.
bool DrawnWhole(platform::OffscreenTarget& target, const engine::Ref<ui::Label>& label) {
  if (!label) return false;
  label->ForceLayout();
  engine::Vec2 box = label->rectTransform()->size();
  if (label->textSize().x > box.x + 0.5f || label->textSize().y > box.y + 0.5f) return false;
  for (const ui::DrawLabel& d : target.painter().drawList().labels)
    if (d.labelId == label->id()) return d.alpha > 0.99f;
  return false;
}

TEST_F(GameScreen, TheGameScreenOpensFromBlackWithinItsFade) {
  Frames(1);
  Keep("opening_first_frame");
  // The curtain covers the whole screen in the first frame...
  for (auto [x, y] : {std::pair{270, 480}, std::pair{20, 20}, std::pair{520, 940}})
    EXPECT_LT(OpeningBrightness(target, x, y), 12) << x << "," << y;
  // ... and is gone 1.2 s later: the gold main button shows through.
  Frames(80);
  Keep("opening_after_fade");
  auto* ui = game::UIManager::instance.get();
  ASSERT_NE(ui, nullptr);
  EXPECT_GT(OpeningBrightness(target, 270, 960 - 330), 200) << "the main button is still dark";
}

TEST_F(GameScreen, TheSettingsWindowShowsItsSwitchesAndPanelsReadably) {
  Frames(80);
  auto* ui = game::UIManager::instance.get();
  auto* s = game::SettingsManager::instance.get();
  ASSERT_TRUE(ui && s);
  ui->AyarlarPaneliniAcKapat();
  Frames(5);
  Keep("settings_window");
  EXPECT_TRUE(DrawnWhole(target, s->muzikYazisi));
  EXPECT_TRUE(DrawnWhole(target, s->sesYazisi));
  EXPECT_TRUE(DrawnWhole(target, s->bildirimYazisi));
  s->MuzikDurumunuDegistir();
  Frames(2);
  EXPECT_EQ(s->muzikYazisi->text(), "Müzik: Kapalı");
  EXPECT_TRUE(DrawnWhole(target, s->muzikYazisi));

  s->PromoPaneliniAc();
  Frames(2);
  Keep("settings_promo");
  EXPECT_TRUE(DrawnWhole(target, s->promoMesajYazisi));
  s->PromoPaneliniKapat();
  s->SifirlamaPaneliniAc();
  Frames(2);
  Keep("settings_reset");
}

// Tapped as a player does, once idle time has prepared the hidden panels and windows: the
// frames of a first opening rasterize no label, with the window's rows built at the tap too,
// and decode no picture (the market's scrolling backdrop among them).
TEST_F(GameScreen, FirstOpeningsFindTheirLabelsAndPicturesPreparedAhead) {
  struct Case {
    const char* what;
    std::vector<std::string> taps;  // in order
  };
  const std::vector<Case> cases = {
      {"statistics", {"SagUstAnaButon", "Istatistik"}},
      {"achievements", {"SagUstAnaButon", "Basarimlar"}},
      {"settings", {"SagUstAnaButon", "Ayarlar"}},
      {"investments", {"NavButon0"}},
      {"market", {"NavButon2"}},
      {"skills", {"NavButon1"}},
      {"store", {"NavButon3"}},
      {"investments after the market", {"NavButon2", "NavButon0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.scenes().LoadSceneNow(game::kGameScene);
    target.texts().Clear();
    // Half a second in, inside a second of play, so that the company's age shows the same
    // all along.
    Frames(2);
    if (auto* money = game::MoneyManager::instance.get()) money->toplamOyunSuresi = 100.2;
    Frames(28);
    platform::IdlePreparer idle(target.painter(), target.texts());
    // Until a look that began after the last tap has prepared all it found.
    auto prepare = [&] {
      int looks = idle.lookedAt();
      auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      do {
        idle.Step(engine.scenes(), target.width(), target.height(),
                  platform::IdlePreparer::Now() + 1);
      } while (!(idle.done() && idle.lookedAt() > looks) &&
               std::chrono::steady_clock::now() < giveUp);
      return idle.done();
    };
    for (const std::string& name : c.taps) {
      ASSERT_TRUE(prepare());
      engine::GameObject* o = ui::FindObjectNamed(engine.scenes().active()->root(), name);
      ui::Button* button = o ? o->GetComponent<ui::Button>() : nullptr;
      ASSERT_NE(button, nullptr) << name;
      int64_t before = target.texts().rasterizations();
      const int loads = target.images().loads();
      ASSERT_TRUE(button->Click()) << name;
      Frames(10);
      EXPECT_EQ(target.texts().rasterizations() - before, 0) << "after tapping " << name;
      EXPECT_EQ(target.images().loads() - loads, 0) << "after tapping " << name;
    }
  }
}

}  // namespace
