#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/economy_fixture.h"
#include "game/fake_ad_service.h"
#include "game/interface/UIManager.h"
#include "game/store/MagazaItemUI.h"
#include "game/store/StoreManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

// Integer draws come from their own script; without one they miss the quick draw's GC chance.
struct StoreRandom : ScriptedRandom {
  std::deque<int> intDraws;
  int Range(int, int max) override {
    if (intDraws.empty()) return max - 1;
    int v = intDraws.front();
    intDraws.pop_front();
    return v;
  }
  using ScriptedRandom::Range;
};

// The game scene's managers with the store, on the economy fixture's engine.
struct StoreFixture : EconomyFixture {
  StoreRandom* storeRandom = nullptr;
  // The rewarded-ad service the scene's ad manager finds.
  AdServiceScope ads;

  // Scene data of the store: a status line, the balance label, a list parent and a row
  // template with every reference set.
  ui::Label* durum = nullptr;
  ui::Label* bakiye = nullptr;
  engine::GameObject* liste = nullptr;

  StoreFixture() {
    auto r = std::make_unique<StoreRandom>();
    storeRandom = r.get();
    random = r.get();
    engine.SetRandom(std::move(r));
    extraSceneData = [this](engine::Scene& s) {
      engine::GameObject& tuval = s.CreateObject("Tuval");
      tuval.AddComponent<ui::RectTransform>();
      tuval.AddComponent<ui::Canvas>();
      auto& ekran = s.CreateObject("Ekran").AddComponent<game::UIManager>();
      durum = &Etiket(tuval, "Durum");
      ekran.durumYazisi = durum->ref<ui::Label>();
      bakiye = &Etiket(tuval, "Bakiye");
      liste = &tuval.CreateChild("Liste");
      liste->AddComponent<ui::RectTransform>();
      auto* m = s.Find("Managers/StoreManager")->GetComponent<game::StoreManager>();
      m->goldCoinAnaYazisi = bakiye->ref<ui::Label>();
      m->magazaContentYuvasi = liste->ref();
      m->magazaItemPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& row = parent.CreateChild("Satir");
        row.AddComponent<ui::RectTransform>();
        auto& v = row.AddComponent<game::MagazaItemUI>();
        engine::GameObject& ikon = row.CreateChild("Ikon");
        ikon.AddComponent<ui::RectTransform>();
        v.ikon = ikon.AddComponent<ui::Image>().ref<ui::Image>();
        v.baslikYazisi = Etiket(row, "Baslik").ref<ui::Label>();
        v.aciklamaYazisi = Etiket(row, "Aciklama").ref<ui::Label>();
        v.fiyatYazisi = Etiket(row, "Fiyat").ref<ui::Label>();
        engine::GameObject& b = row.CreateChild("Buton");
        b.AddComponent<ui::RectTransform>();
        b.AddComponent<ui::Image>();
        v.satinAlButonu = b.AddComponent<ui::Button>().ref<ui::Button>();
        return row;
      };
      if (storeSceneData) storeSceneData(*m);
    };
  }

  // More scene data for the store, before it wakes.
  std::function<void(game::StoreManager&)> storeSceneData;

  static ui::Label& Etiket(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<ui::RectTransform>();
    return o.AddComponent<ui::Label>();
  }
  std::string Status() const { return durum ? durum->text() : "<no status line>"; }
  game::MagazaItemUI& Row(size_t i) { return *store().uretilenUIBilesenleri().at(i).get(); }
  std::string PriceText(size_t i) { return Row(i).fiyatYazisi->text(); }
  // Taps the row's button.
  void Tap(size_t i) { Row(i).satinAlButonu->onClick.Invoke(); }
  FakeAdService& adService() { return *ads.service; }
  // An ad is loaded and brought to the manager.
  void AdArrives() {
    adService().CompleteLoad();
    Frames(1);
  }
  // Taps a row of the ad path with an ad ready and watches the ad to its end.
  void TapAndWatch(size_t i) {
    AdArrives();
    Tap(i);
    adService().PlayToTheEnd();
    Frames(1);
  }

  game::StoreManager& store() { return *game::StoreManager::instance; }
  // Ticks of the local moment now.
  int64_t NowTicks() const { return engine::DateTime::Now().ticks; }
  void SetNetwork(bool reachable) {
    engine.device().reachability = reachable ? engine::NetworkReachability::ViaLocalArea
                                             : engine::NetworkReachability::NotReachable;
  }
};
