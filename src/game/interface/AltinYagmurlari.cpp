#include "game/interface/AltinYagmurlari.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RandomDraws.h"
#include "ui/Image.h"
#include "ui/ImageCopies.h"
#include "ui/RectTransform.h"

namespace game {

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

// The layer's last child that is shown and not on its way out: a hidden one (an ended tap text
// kept for the next tap) covers nothing.
const engine::GameObject* SonCocuk(const engine::GameObject& katman) {
  const auto& cocuklar = katman.children();
  for (auto it = cocuklar.rbegin(); it != cocuklar.rend(); ++it)
    if (!(*it)->destroyed() && (*it)->activeSelf()) return it->get();
  return nullptr;
}

}  // namespace

AltinYagmurlari::AltinYagmurlari() {
  // No time matches a NaN, so every slot starts empty.
  for (float& t : nabizZamani_) t = std::numeric_limits<float>::quiet_NaN();
}

void AltinYagmurlari::Baslat(engine::Template kullanilacakPrefab, float sacilmaYaricapi,
                             ui::RectTransform& katman) {
  Yagmur& y = yagmurlar_.emplace_back();
  y.kullanilacakPrefab = std::move(kullanilacakPrefab);
  y.sacilmaYaricapi = sacilmaYaricapi;
  y.sira = ++sonSira_;
  ++canli_;
  GruplariBul();
  AltinYap(yagmurlar_.size() - 1, katman);
}

void AltinYagmurlari::GruplariBul() {
  grupYeri_.resize(gruplar_.size());
  for (size_t i = 0; i < gruplar_.size(); ++i) grupYeri_[i] = gruplar_[i].kopyalar.get();
}

float AltinYagmurlari::Nabiz(float t) {
  const size_t i = (std::bit_cast<uint32_t>(t) * 2654435761u) >> 26;
  if (nabizZamani_[i] != t) {
    nabizZamani_[i] = t;
    nabizDegeri_[i] = 1 + 0.2f * std::sin(t * 4 * std::numbers::pi_v<float>);
  }
  return nabizDegeri_[i];
}

void AltinYagmurlari::AltinYap(size_t yagmur, ui::RectTransform& katman) {
  const float x = engine::Random::Range(-500.0f, 500.0f);
  const engine::Vec2 u = engine::Random::insideUnitCircle();
  engine::GameObject* para = nullptr;
  // The template's code may run here; entries are reached by index from now on.
  const uint32_t grup = GrubaKat(yagmurlar_[yagmur].kullanilacakPrefab, katman, para);
  const float d = engine::Random::Range(0.5f, 0.9f);
  const auto& zaman = engine::Engine::current().time();
  ui::RectTransform* rt = para ? para->GetComponent<ui::RectTransform>() : nullptr;
  if (para && !rt) engine::Destroy(*para);  // nothing to fly: do not leave it on the screen
  if (grup != kGrupsuz || rt) {
    const float r = yagmurlar_[yagmur].sacilmaYaricapi;
    Altin& a = altinlar_.emplace_back();
    a.baslangicPozisyonu = {x, 1000};
    a.hedefPozisyonu = {u.x * r, u.y * r};
    a.fark = a.hedefPozisyonu - a.baslangicPozisyonu;
    a.animasyonSuresi = d;
    a.sira = ++sonSira_;
    ++canli_;
    if (rt) {
      a.kopya = static_cast<uint32_t>(nesneler_.size());
      nesneler_.push_back(rt->ref<ui::RectTransform>());
      rt->anchoredPosition = a.baslangicPozisyonu;
    } else {
      Grup& g = gruplar_[grup];
      std::vector<ui::ImageCopies::Copy>& kopyalar = grupYeri_[grup]->copies;
      a.grup = grup;
      a.kopya = static_cast<uint32_t>(kopyalar.size());
      ++g.canli;
      kopyalar.push_back({a.baslangicPozisyonu, g.tazeAci, g.tazeBoyut, true});
    }
    engine::RandomDraws rastgele;
    if (!AltinUcmaAnimasyonu(a, zaman.deltaTime, zaman.frameCount, rastgele)) {
      a.bitti = true;
      ++bitenAltin_;
      --canli_;
    }
  }
  Yagmur& y = yagmurlar_[yagmur];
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
      grupYeri_[i] = g.kopyalar.get();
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
  // Each coin stands as a fresh copy of the template does.
  const auto& taze = *kopyalar.gameObject().GetComponent<ui::RectTransform>();
  Grup yeni{kopyalar.ref<ui::ImageCopies>(),
            fonksiyon,
            0,
            taze.localEulerAngles().z,
            {taze.localScale.x, taze.localScale.y}};
  // A slot whose group went (with a layer no longer in use) or has no coin left is taken.
  for (uint32_t i = 0; i < gruplar_.size(); ++i) {
    Grup& g = gruplar_[i];
    if (g.canli != 0) continue;
    if (ui::ImageCopies* eski = g.kopyalar.get()) engine::Destroy(eski->gameObject());
    g = std::move(yeni);
    grupYeri_[i] = &kopyalar;
    return sonGrup_ = i;
  }
  gruplar_.push_back(std::move(yeni));
  grupYeri_.push_back(&kopyalar);
  return sonGrup_ = static_cast<uint32_t>(gruplar_.size() - 1);
}

template <class Yer>
[[gnu::always_inline]] inline bool AltinYagmurlari::Ucus(Altin& a, float dt, int64_t kare, Yer yer,
                                                         engine::RandomDraws& rastgele) {
  if (!a.kuculuyor) {
    if (a.gecenZaman < a.animasyonSuresi) {
      a.gecenZaman += dt;
      const float kalan = 1 - a.gecenZaman / a.animasyonSuresi;
      const float p = engine::Clamp01(1 - kalan * kalan * kalan);
      // At the end the coin sits on its target exactly, not one rounding away from it.
      yer.Konum(p >= 1 ? a.hedefPozisyonu : a.baslangicPozisyonu + a.fark * p);
      yer.Dondur(rastgele.Range(-500.0f, 500.0f) * dt);
      a.sonrakiKare = kare + 1;
      return true;
    }
    a.kuculuyor = true;
    a.kuculmeZamani = 0;
    a.orijinalBoyut = yer.Boyut();
  }
  if (a.kuculmeZamani < kKuculmeSuresi) {
    a.kuculmeZamani += dt;
    const float k = Nabiz(a.kuculmeZamani);
    const float f = engine::Clamp01(a.kuculmeZamani * 4);
    const float carpan = k * (1 - f);
    const engine::Vec3& o = a.orijinalBoyut;
    yer.Boyutla({o.x * carpan, o.y * carpan, o.z * carpan});
    a.sonrakiKare = kare + 1;
    return true;
  }
  return false;
}

[[gnu::always_inline]] inline bool AltinYagmurlari::AltinUcmaAnimasyonu(
    Altin& a, float dt, int64_t kare, engine::RandomDraws& rastgele) {
  bool surer = false;
  if (a.grup != kGrupsuz) {
    if (ui::ImageCopies* kopyalar = grupYeri_[a.grup])
      surer = Ucus(a, dt, kare, KopyaYeri{kopyalar->copies[a.kopya]}, rastgele);
  } else if (ui::RectTransform* rt = nesneler_[a.kopya].get()) {
    surer = Ucus(a, dt, kare, NesneYeri{*rt}, rastgele);
  }
  if (!surer) Bitir(a);
  return surer;
}

void AltinYagmurlari::Bitir(Altin& a) {
  if (a.grup != kGrupsuz) {
    --gruplar_[a.grup].canli;
    if (ui::ImageCopies* kopyalar = grupYeri_[a.grup]) kopyalar->copies[a.kopya].shown = false;
    return;
  }
  if (ui::RectTransform* rt = nesneler_[a.kopya].get()) engine::Destroy(rt->gameObject());
  nesneler_[a.kopya].reset();
}

// The draws of a frame's flying coins are inlined here.
[[gnu::flatten]] void AltinYagmurlari::Adimla(size_t bas, size_t son, float dt, int64_t kare,
                                              engine::RandomDraws& rastgele) {
  for (size_t k = bas; k < son; ++k) {
    Altin& a = altinlar_[k];
    if (a.bitti || kare < a.sonrakiKare) continue;
    if (!AltinUcmaAnimasyonu(a, dt, kare, rastgele)) {
      a.bitti = true;
      ++bitenAltin_;
      --canli_;
    }
  }
}

void AltinYagmurlari::Topla() {
  std::erase_if(yagmurlar_, [](const Yagmur& y) { return y.bitti; });
  std::erase_if(altinlar_, [](const Altin& a) { return a.bitti; });
  bitenAltin_ = 0;
  // The copies of a group, and the objects, are in the order of their coins here: number them
  // again.
  for (Grup& g : gruplar_)
    if (ui::ImageCopies* kopyalar = g.kopyalar.get())
      std::erase_if(kopyalar->copies, [](const ui::ImageCopies::Copy& c) { return !c.shown; });
  std::vector<uint32_t> sira(gruplar_.size(), 0);
  std::vector<engine::Ref<ui::RectTransform>> nesneler;
  for (Altin& a : altinlar_) {
    if (a.grup != kGrupsuz) {
      a.kopya = sira[a.grup]++;
    } else {
      nesneler.push_back(std::move(nesneler_[a.kopya]));
      a.kopya = static_cast<uint32_t>(nesneler.size() - 1);
    }
  }
  nesneler_ = std::move(nesneler);
}

void AltinYagmurlari::Adim(const engine::Ref<ui::RectTransform>& canvasParent) {
  const auto& zaman = engine::Engine::current().time();
  const int64_t kare = zaman.frameCount;
  const double simdi = zaman.time;
  const float dt = zaman.deltaTime;
  GruplariBul();
  engine::RandomDraws rastgele;
  // Those started during this step took their first step already.
  const size_t n = altinlar_.size(), yagmurSayisi = yagmurlar_.size();
  size_t altin = 0;
  for (size_t k = 0; k < yagmurSayisi; ++k) {
    if (yagmurlar_[k].bitti) continue;
    // The coins started before the shower step before it.
    const uint64_t sira = yagmurlar_[k].sira;
    size_t once = altin;
    while (once < n && altinlar_[once].sira < sira) ++once;
    Adimla(altin, once, dt, kare, rastgele);
    altin = once;
    Yagmur& y = yagmurlar_[k];
    if (kare < y.sonrakiKare || simdi < y.sonrakiZaman) continue;
    bool surer = false;
    if (++y.i < kYagmurdakiAltinSayisi) {
      if (ui::RectTransform* katman = canvasParent.get()) {
        surer = true;
        AltinYap(k, *katman);
        rastgele = engine::RandomDraws();  // the template's code may have replaced the source
      }
    }
    if (!surer) {
      yagmurlar_[k].bitti = true;
      yagmurlar_[k].kullanilacakPrefab = nullptr;
      --canli_;
    }
  }
  Adimla(altin, n, dt, kare, rastgele);
  // Ended ones are taken out once they are half the list, so a frame seldom moves the others.
  if (canli_ == 0 || bitenAltin_ * 2 > altinlar_.size()) Topla();
}

}  // namespace game
