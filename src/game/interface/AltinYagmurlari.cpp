#include "game/interface/AltinYagmurlari.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/RectTransform.h"

namespace game {

struct AltinYagmurlari::Yagmur {
  engine::Template kullanilacakPrefab;
  float sacilmaYaricapi = 0;
  int32_t i = 0;  // coins made
};

// Hidden copies of one template, and how a fresh copy of it stands.
struct AltinYagmurlari::Havuz {
  Sablon sablon = nullptr;
  engine::Vec2 konum;
  engine::Vec3 aci, boyut;
  std::vector<engine::Ref<ui::RectTransform>> kopyalar;
};

AltinYagmurlari::AltinYagmurlari() : havuz_(std::make_unique<Havuz>()) {}

AltinYagmurlari::~AltinYagmurlari() = default;

void AltinYagmurlari::Baslat(engine::Template kullanilacakPrefab, float sacilmaYaricapi,
                             ui::RectTransform& katman) {
  Is& is = isler_.emplace_back();
  is.yagmur = std::make_unique<Yagmur>();
  is.yagmur->kullanilacakPrefab = std::move(kullanilacakPrefab);
  is.yagmur->sacilmaYaricapi = sacilmaYaricapi;
  ++canli_;
  AltinYap(isler_.size() - 1, katman);
}

void AltinYagmurlari::AltinYap(size_t yagmur, ui::RectTransform& katman) {
  const float x = engine::Random::Range(-500.0f, 500.0f);
  const engine::Vec2 u = engine::Random::insideUnitCircle();
  Sablon sablon = nullptr;
  // The template's code may run here; entries are reached by index from now on.
  engine::GameObject* para = Kopya(isler_[yagmur].yagmur->kullanilacakPrefab, sablon, katman);
  const float d = engine::Random::Range(0.5f, 0.9f);
  const auto& zaman = engine::Engine::current().time();
  if (para) {
    if (auto* rt = para->GetComponent<ui::RectTransform>()) {
      const float r = isler_[yagmur].yagmur->sacilmaYaricapi;
      Is& a = isler_.emplace_back();
      a.para = rt->ref<ui::RectTransform>();
      a.baslangicPozisyonu = {x, 1000};
      a.hedefPozisyonu = {u.x * r, u.y * r};
      a.animasyonSuresi = d;
      a.sablon = sablon;
      ++canli_;
      rt->anchoredPosition = a.baslangicPozisyonu;
      if (!AltinUcmaAnimasyonu(a, zaman.deltaTime, zaman.frameCount)) {
        a.bitti = true;
        --canli_;
      }
    } else {
      // Nothing to fly: do not leave it lying on the screen.
      engine::Destroy(*para);
    }
  }
  Is& y = isler_[yagmur];
  y.sonrakiZaman = zaman.time + kAltinAraligi;
  y.sonrakiKare = zaman.frameCount + 1;
}

engine::GameObject* AltinYagmurlari::Kopya(const engine::Template& t, Sablon& sablon,
                                           ui::RectTransform& katman) {
  const Sablon* hedef = t ? t.target<Sablon>() : nullptr;
  const Sablon fonksiyon = hedef ? *hedef : nullptr;
  Havuz& h = *havuz_;
  if (fonksiyon && fonksiyon == h.sablon) {
    while (!h.kopyalar.empty()) {
      engine::Ref<ui::RectTransform> kopya = std::move(h.kopyalar.back());
      h.kopyalar.pop_back();
      ui::RectTransform* rt = kopya.get();
      if (!rt) continue;
      engine::GameObject& o = rt->gameObject();
      if (o.parent() != &katman.gameObject()) {
        engine::Destroy(o);  // left behind under a layer no longer in use
        continue;
      }
      // Drawn over everything before it and standing as a fresh copy does.
      rt->anchoredPosition = h.konum;
      rt->SetLocalEulerAngles(h.aci);
      rt->localScale = h.boyut;
      o.SetAsLastSibling();
      o.SetActive(true);
      sablon = fonksiyon;
      return &o;
    }
  }
  engine::GameObject* o = engine::Instantiate(t, katman.gameObject());
  if (!o || !fonksiyon || !o->activeSelf() || o->HasFrameHooks()) return o;
  const auto* rt = o->GetComponent<ui::RectTransform>();
  if (!rt) return o;
  if (fonksiyon != h.sablon) {
    // Copies of another template are of no more use.
    for (auto& k : h.kopyalar)
      if (auto* eski = k.get()) engine::Destroy(eski->gameObject());
    h.kopyalar.clear();
    h.sablon = fonksiyon;
    h.konum = rt->anchoredPosition;
    h.aci = rt->localEulerAngles();
    h.boyut = rt->localScale;
  }
  sablon = fonksiyon;
  return o;
}

bool AltinYagmurlari::AltinUcmaAnimasyonu(Is& a, float dt, int64_t kare) {
  ui::RectTransform* rt = a.para.get();
  if (!rt) return false;
  if (!a.kuculuyor) {
    if (a.gecenZaman < a.animasyonSuresi) {
      a.gecenZaman += dt;
      const float kalan = 1 - a.gecenZaman / a.animasyonSuresi;
      const float p = engine::Clamp01(1 - kalan * kalan * kalan);
      // At the end the coin sits on its target exactly, not one rounding away from it.
      rt->anchoredPosition =
          p >= 1 ? a.hedefPozisyonu
                 : a.baslangicPozisyonu + (a.hedefPozisyonu - a.baslangicPozisyonu) * p;
      rt->Rotate(engine::Random::Range(-500.0f, 500.0f) * dt);
      a.sonrakiKare = kare + 1;
      return true;
    }
    a.kuculuyor = true;
    a.kuculmeZamani = 0;
    a.orijinalBoyut = rt->localScale;
  }
  if (a.kuculmeZamani < kKuculmeSuresi) {
    a.kuculmeZamani += dt;
    const float k = 1 + 0.2f * std::sin(a.kuculmeZamani * 4 * std::numbers::pi_v<float>);
    const float f = engine::Clamp01(a.kuculmeZamani * 4);
    const float carpan = k * (1 - f);
    const engine::Vec3& o = a.orijinalBoyut;
    rt->localScale = {o.x * carpan, o.y * carpan, o.z * carpan};
    a.sonrakiKare = kare + 1;
    return true;
  }
  Bitir(a);
  return false;
}

void AltinYagmurlari::Bitir(Is& a) {
  ui::RectTransform* rt = a.para.get();
  if (!rt) return;
  engine::GameObject& o = rt->gameObject();
  Havuz& h = *havuz_;
  if (a.sablon && a.sablon == h.sablon && h.kopyalar.size() < kSaklananEnFazla) {
    o.SetActive(false);
    h.kopyalar.push_back(std::move(a.para));
    return;
  }
  engine::Destroy(o);
}

void AltinYagmurlari::Adim(const engine::Ref<ui::RectTransform>& canvasParent) {
  const auto& zaman = engine::Engine::current().time();
  const int64_t kare = zaman.frameCount;
  const double simdi = zaman.time;
  const float dt = zaman.deltaTime;
  // Those started during this step took their first step already.
  const size_t n = isler_.size();
  for (size_t k = 0; k < n; ++k) {
    Is& is = isler_[k];
    if (is.bitti || kare < is.sonrakiKare || simdi < is.sonrakiZaman) continue;
    bool surer;
    if (!is.yagmur) {
      surer = AltinUcmaAnimasyonu(is, dt, kare);
    } else if (++is.yagmur->i >= kYagmurdakiAltinSayisi) {
      surer = false;
    } else {
      ui::RectTransform* katman = canvasParent.get();
      surer = katman != nullptr;
      if (katman) AltinYap(k, *katman);
    }
    if (!surer) {
      isler_[k].bitti = true;
      isler_[k].yagmur.reset();
      --canli_;
    }
  }
  // Ended ones are taken out once they are half the list, so a frame seldom moves the others.
  if ((isler_.size() - canli_) * 2 > isler_.size())
    std::erase_if(isler_, [](const Is& is) { return is.bitti; });
}

}  // namespace game
