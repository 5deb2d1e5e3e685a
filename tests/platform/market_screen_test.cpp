/*
 * Loads the real game scene, writes extreme amounts straight into its money and market managers,
 * and measures whether the four texts of each market row fit their boxes. The fixture sets up the
 * text measurer, preferences, culture and screen size before any scene is loaded. Each case then
 * runs in a fixed order: load, open the market, write the amounts, choose the mode, refresh the
 * rows, draw, measure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/YatirimItemUI.h"
#include "game/market/BorsaManager.h"
#include "game/scenes/Scenes.h"
#include "platform/ImageCache.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

// The largest finite double; multiplying two of these gives infinity, so the texts are also tried
// past the finite range.
constexpr double kMax = std::numeric_limits<double>::max();

// The market panel of the real game scene, drawn at the window's default size with the game's
// font, in Turkish.
class MarketScreen : public testing::Test {
 protected:
  engine::Engine engine;
  platform::OffscreenTarget target{540, 960, platform::ImageCache::DefaultDirectory()};
  // Must stay declared after `target`, whose texts it is built from.
  platform::TtfTextMeasurer measurer{target.texts()};

  MarketScreen() {
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    engine.device().screenWidth = target.width();
    engine.device().screenHeight = target.height();
    game::RegisterScenes(engine.scenes());
  }
  // Runs before the members are destroyed, so the global pointer is cleared while the measurer
  // still exists.
  ~MarketScreen() override { ui::TextMeasurer::SetCurrent(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0f / 60);
      target.Paint(engine.scenes());
    }
  }
};

// Prices, positions and averages grow without bound; every text of every market row stays
// inside its box, in both modes.
TEST_F(MarketScreen, RowTextsFitTheirBoxesForAnyPosition) {
  struct Case {
    const char* what;
    std::function<void(game::BorsaManager&, game::MoneyManager&)> set;
  };
  const Case cases[] = {
      {"a new game", [](game::BorsaManager&, game::MoneyManager&) {}},
      {"large positions bought cheap",
       [](game::BorsaManager& b, game::MoneyManager& m) {
         m.nakit = 9.87e305;
         m.mevcutMod = "MAX";
         for (auto& h : b.borsaHisseleri) {
           // Times the amount below this is about 1.23e308, still under the largest double of
           // about 1.80e308.
           h.mevcutFiyat = 1.2345e300;
           h.sahipOlunanMiktar = 9.99e7;
           h.alisOrtalamasi = 1;
         }
       }},
      {"the largest price over the smallest average",
       [](game::BorsaManager& b, game::MoneyManager& m) {
         m.nakit = kMax;
         m.mevcutMod = "100";
         for (auto& h : b.borsaHisseleri) {
           h.mevcutFiyat = kMax;
           h.oncekiFiyat = kMax;
           h.sahipOlunanMiktar = kMax;
           // Dividing the price by this average overflows to infinity as well.
           h.alisOrtalamasi = 1e-300;
         }
       }},
      {"a crash from the largest average",
       [](game::BorsaManager& b, game::MoneyManager&) {
         for (auto& h : b.borsaHisseleri) {
           h.mevcutFiyat = 1;
           h.oncekiFiyat = 2;
           h.sahipOlunanMiktar = 1e200;
           h.alisOrtalamasi = kMax;
         }
       }},
  };
  for (const Case& c : cases) {
    for (bool buy : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (buy ? ", buy mode" : ", sell mode"));
      // A new load for every case and mode, because the toggle below gives sell mode only when the
      // screen starts in buy mode.
      engine.scenes().LoadSceneNow(game::kGameScene);
      Frames(1);
      auto* ui = game::UIManager::instance.get();
      auto* money = game::MoneyManager::instance.get();
      auto* market = game::BorsaManager::instance.get();
      ASSERT_TRUE(ui && money && market);
      ui->OpenMarket();
      c.set(*market, *money);
      if (!buy) market->BorsaIslemModunuDegistir();
      // The fields were written directly, so the rows are refreshed explicitly before drawing.
      market->BorsaButonlariniGuncelle();
      Frames(2);
      engine::GameObject& list = *market->borsaListesiParent;
      ASSERT_EQ(list.childCount(), market->borsaHisseleri.size());
      for (size_t i = 0; i < list.childCount(); ++i) {
        auto* view = list.child(i)->GetComponent<game::YatirimItemUI>();
        ASSERT_NE(view, nullptr);
        for (const engine::Ref<ui::Label>* label : {&view->isimVeSeviyeYazisi, &view->getiriYazisi,
                                                    &view->fiyatYazisi, &view->miktarYazisi}) {
          ASSERT_TRUE(*label);
          ui::Label& l = **label;
          // Lays the text out now, so that the size measured belongs to the current text and box.
          l.ForceLayout();
          engine::Vec2 box = l.rectTransform()->size();
          // Half a pixel is allowed for rounding: in a box 100 wide, a text of 100.4 passes and
          // one of 100.6 fails. A failure does not stop the loop, so one run lists every text that
          // is too large.
          EXPECT_LE(l.textSize().x, box.x + 0.5f) << "row " << i << ": " << l.text();
          EXPECT_LE(l.textSize().y, box.y + 0.5f) << "row " << i << ": " << l.text();
        }
      }
    }
  }
}

}  // namespace
