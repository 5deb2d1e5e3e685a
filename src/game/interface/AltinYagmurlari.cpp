#include "game/interface/AltinYagmurlari.h"

#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/Image.h"
#include "ui/ImageCopies.h"
#include "ui/RectTransform.h"

namespace game {

struct AltinYagmurlari::Yagmur {
  engine::Template kullanilacakPrefab;
  float sacilmaYaricapi = 0;
  int32_t i = 0;  // coins made
};

namespace {

// What a coin's step changes, on the coin's own object or on its copy in a group.
struct NesneYeri {
  ui::RectTransform& rt;
  void Konum(engine::Vec2 p) { rt.anchoredPosition = p; }
  void Dondur(float derece) { rt.Rotate(derece); }
  engine::Vec3 Boyut() const { return rt.localScale; }
  void Boyutla(engine::Vec3 s) { rt.localScale = s; }
};

struct KopyaYeri {
  ui::ImageCopies::Copy& k;
  void Konum(engine::Vec2 p) { k.anchoredPosition = p; }
  void Dondur(float derece) { k.zDegrees += derece; }
  engine::Vec3 Boyut() const { return {k.scale.x, k.scale.y, 1}; }
  void Boyutla(engine::Vec3 s) { k.scale = {s.x, s.y}; }
};

// A rectangle with an image and nothing else, which nothing hits and nothing changes by itself:
// all it shows is its picture at its place, turn and size.
bool DuzResim(const engine::GameObject& o) {
  if (!o.activeSelf() || o.childCount() != 0 || o.HasFrameHooks()) return false;
  const auto& bilesenler = o.components();
  if (bilesenler.size() != 2) return false;
  const ui::Image* resim = nullptr;
  bool dikdortgen = false;
  for (const auto& b : bilesenler) {
    const std::type_info& t = typeid(*b);
    if (t == typeid(ui::RectTransform))
      dikdortgen = true;
    else if (t == typeid(ui::Image))
      resim = static_cast<const ui::Image*>(b.get());
  }
  return dikdortgen && resim && resim->enabled() && !resim->raycastTarget;
}

// The layer's last child that is not on its way out.
const engine::GameObject* SonCocuk(const engine::GameObject& katman) {
  const auto& cocuklar = katman.children();
  for (auto it = cocuklar.rbegin(); it != cocuklar.rend(); ++it)
    if (!(*it)->destroyed()) return it->get();
  return nullptr;
}

}  // namespace

AltinYagmurlari::AltinYagmurlari() = default;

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
  engine::GameObject* para = nullptr;
  // The template's code may run here; entries are reached by index from now on.
  const uint32_t grup = GrubaKat(isler_[yagmur].yagmur->kullanilacakPrefab, katman, para);
  const float d = engine::Random::Range(0.5f, 0.9f);
  const auto& zaman = engine::Engine::current().time();
  ui::RectTransform* rt = para ? para->GetComponent<ui::RectTransform>() : nullptr;
  if (para && !rt) engine::Destroy(*para);  // nothing to fly: do not leave it on the screen
  if (grup != kGrupsuz || rt) {
    const float r = isler_[yagmur].yagmur->sacilmaYaricapi;
    Is& a = isler_.emplace_back();
    a.baslangicPozisyonu = {x, 1000};
    a.hedefPozisyonu = {u.x * r, u.y * r};
    a.animasyonSuresi = d;
    ++canli_;
    if (rt) {
      a.para = rt->ref<ui::RectTransform>();
      rt->anchoredPosition = a.baslangicPozisyonu;
    } else {
      Grup& g = gruplar_[grup];
      ui::ImageCopies& kopyalar = *g.kopyalar;
      const ui::RectTransform& taze = *kopyalar.gameObject().GetComponent<ui::RectTransform>();
      a.grup = grup;
      a.kopya = static_cast<uint32_t>(kopyalar.copies.size());
      ++g.canli;
      // Standing as a fresh copy of the template does.
      kopyalar.copies.push_back({a.baslangicPozisyonu,
                                 taze.localEulerAngles().z,
                                 {taze.localScale.x, taze.localScale.y},
                                 true});
    }
    if (!AltinUcmaAnimasyonu(a, zaman.deltaTime, zaman.frameCount)) {
      a.bitti = true;
      --canli_;
    }
  }
  Is& y = isler_[yagmur];
  y.sonrakiZaman = zaman.time + kAltinAraligi;
  y.sonrakiKare = zaman.frameCount + 1;
}

uint32_t AltinYagmurlari::GrubaKat(const engine::Template& t, ui::RectTransform& katman,
                                   engine::GameObject*& kopya) {
  kopya = nullptr;
  const Sablon* hedef = t ? t.target<Sablon>() : nullptr;
  const Sablon fonksiyon = hedef ? *hedef : nullptr;
  engine::GameObject& k = katman.gameObject();
  if (fonksiyon && fonksiyon != resimOlmayan_) {
    auto uygun = [&](const Grup& g) {
      const ui::ImageCopies* c = g.kopyalar.get();
      return c && g.sablon == fonksiyon && c->gameObject().parent() == &k;
    };
    // The latest group while nothing came after it on the layer.
    if (sonGrup_ != kGrupsuz && uygun(gruplar_[sonGrup_]) &&
        SonCocuk(k) == &gruplar_[sonGrup_].kopyalar->gameObject())
      return sonGrup_;
    // A group with no coin left is moved to the end and starts again.
    for (uint32_t i = 0; i < gruplar_.size(); ++i) {
      Grup& g = gruplar_[i];
      if (g.canli != 0 || !uygun(g)) continue;
      g.kopyalar->copies.clear();
      g.kopyalar->gameObject().SetAsLastSibling();
      return sonGrup_ = i;
    }
  }
  kopya = engine::Instantiate(t, k);
  if (!kopya || !fonksiyon || fonksiyon == resimOlmayan_) return kGrupsuz;
  if (!DuzResim(*kopya)) {
    resimOlmayan_ = fonksiyon;
    return kGrupsuz;
  }
  // The copy shows no picture of its own from now on, only its coins.
  auto& kopyalar = kopya->AddComponent<ui::ImageCopies>();
  kopya = nullptr;
  Grup yeni{kopyalar.ref<ui::ImageCopies>(), fonksiyon, 0};
  // A slot whose group went (with a layer no longer in use) or has no coin left is taken.
  for (uint32_t i = 0; i < gruplar_.size(); ++i) {
    Grup& g = gruplar_[i];
    if (g.canli != 0) continue;
    if (ui::ImageCopies* eski = g.kopyalar.get()) engine::Destroy(eski->gameObject());
    g = std::move(yeni);
    return sonGrup_ = i;
  }
  gruplar_.push_back(std::move(yeni));
  return sonGrup_ = static_cast<uint32_t>(gruplar_.size() - 1);
}

template <class Yer>
bool AltinYagmurlari::Ucus(Is& a, float dt, int64_t kare, Yer yer) {
  if (!a.kuculuyor) {
    if (a.gecenZaman < a.animasyonSuresi) {
      a.gecenZaman += dt;
      const float kalan = 1 - a.gecenZaman / a.animasyonSuresi;
      const float p = engine::Clamp01(1 - kalan * kalan * kalan);
      // At the end the coin sits on its target exactly, not one rounding away from it.
      yer.Konum(p >= 1 ? a.hedefPozisyonu
                       : a.baslangicPozisyonu + (a.hedefPozisyonu - a.baslangicPozisyonu) * p);
      yer.Dondur(engine::Random::Range(-500.0f, 500.0f) * dt);
      a.sonrakiKare = kare + 1;
      return true;
    }
    a.kuculuyor = true;
    a.kuculmeZamani = 0;
    a.orijinalBoyut = yer.Boyut();
  }
  if (a.kuculmeZamani < kKuculmeSuresi) {
    a.kuculmeZamani += dt;
    const float k = 1 + 0.2f * std::sin(a.kuculmeZamani * 4 * std::numbers::pi_v<float>);
    const float f = engine::Clamp01(a.kuculmeZamani * 4);
    const float carpan = k * (1 - f);
    const engine::Vec3& o = a.orijinalBoyut;
    yer.Boyutla({o.x * carpan, o.y * carpan, o.z * carpan});
    a.sonrakiKare = kare + 1;
    return true;
  }
  return false;
}

bool AltinYagmurlari::AltinUcmaAnimasyonu(Is& a, float dt, int64_t kare) {
  bool surer = false;
  if (a.grup != kGrupsuz) {
    if (ui::ImageCopies* kopyalar = gruplar_[a.grup].kopyalar.get())
      surer = Ucus(a, dt, kare, KopyaYeri{kopyalar->copies[a.kopya]});
  } else if (ui::RectTransform* rt = a.para.get()) {
    surer = Ucus(a, dt, kare, NesneYeri{*rt});
  }
  if (!surer) Bitir(a);
  return surer;
}

void AltinYagmurlari::Bitir(Is& a) {
  if (a.grup != kGrupsuz) {
    Grup& g = gruplar_[a.grup];
    --g.canli;
    if (ui::ImageCopies* kopyalar = g.kopyalar.get()) kopyalar->copies[a.kopya].shown = false;
    return;
  }
  if (ui::RectTransform* rt = a.para.get()) engine::Destroy(rt->gameObject());
}

void AltinYagmurlari::Topla() {
  std::erase_if(isler_, [](const Is& is) { return is.bitti; });
  // The copies of a group are in the order of its coins here: number them again.
  for (Grup& g : gruplar_)
    if (ui::ImageCopies* kopyalar = g.kopyalar.get())
      std::erase_if(kopyalar->copies, [](const ui::ImageCopies::Copy& c) { return !c.shown; });
  std::vector<uint32_t> sira(gruplar_.size(), 0);
  for (Is& is : isler_)
    if (is.grup != kGrupsuz) is.kopya = sira[is.grup]++;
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
  if ((isler_.size() - canli_) * 2 > isler_.size()) Topla();
}

}  // namespace game
