#include "game/interface/AltinYagmurlari.h"

#include <algorithm>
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
  nabizZamani_ = std::numeric_limits<float>::quiet_NaN();
  for (float& t : nabizZamanlari_) t = nabizZamani_;
}

void AltinYagmurlari::Baslat(engine::Template kullanilacakPrefab, float sacilmaYaricapi,
                             ui::RectTransform& katman) {
  Yagmur& y = yagmurlar_.emplace_back();
  y.kullanilacakPrefab = std::move(kullanilacakPrefab);
  const Sablon* fonksiyon = y.kullanilacakPrefab ? y.kullanilacakPrefab.target<Sablon>() : nullptr;
  y.sablon = fonksiyon ? *fonksiyon : nullptr;
  y.sacilmaYaricapi = sacilmaYaricapi;
  y.sira = ++sonSira_;
  GruplariBul();
  AltinYap(yagmurlar_.size() - 1, katman);
}

void AltinYagmurlari::GruplariBul() {
  grupYeri_.resize(gruplar_.size());
  for (size_t i = 0; i < gruplar_.size(); ++i) {
    ui::ImageCopies* kopyalar = gruplar_[i].kopyalar.get();
    grupYeri_[i] = kopyalar ? kopyalar->copies.data() : nullptr;
  }
}

float AltinYagmurlari::Nabiz(float t) {
  if (t == nabizZamani_) return nabizDegeri_;
  const size_t i = (std::bit_cast<uint32_t>(t) * 2654435761u) >> 26;
  if (nabizZamanlari_[i] != t) {
    nabizZamanlari_[i] = t;
    nabizDegerleri_[i] = 1 + 0.2f * std::sin(t * 4 * std::numbers::pi_v<float>);
  }
  nabizZamani_ = t;
  return nabizDegeri_ = nabizDegerleri_[i];
}

void AltinYagmurlari::AltinYap(size_t yagmur, ui::RectTransform& katman) {
  const float x = engine::Random::Range(-500.0f, 500.0f);
  const engine::Vec2 u = engine::Random::insideUnitCircle();
  engine::GameObject* para = nullptr;
  // The template's code may run here; entries are reached by index from now on.
  const uint32_t grup =
      GrubaKat(yagmurlar_[yagmur].kullanilacakPrefab, yagmurlar_[yagmur].sablon, katman, para);
  const float d = engine::Random::Range(0.5f, 0.9f);
  const auto& zaman = engine::Engine::current().time();
  ui::RectTransform* rt = para ? para->GetComponent<ui::RectTransform>() : nullptr;
  if (para && !rt) engine::Destroy(*para);  // nothing to fly: do not leave it on the screen
  if (grup != kGrupsuz || rt) {
    const float r = yagmurlar_[yagmur].sacilmaYaricapi;
    Ucan a;
    a.bas = {x, 1000};
    a.hedef = {u.x * r, u.y * r};
    a.fark = a.hedef - a.bas;
    a.sure = d;
    a.sira = ++sonSira_;
    if (rt) {
      if (bosNesneler_.empty()) {
        a.kopya = static_cast<uint32_t>(nesneler_.size());
        nesneler_.push_back(rt->ref<ui::RectTransform>());
      } else {
        a.kopya = bosNesneler_.back();
        bosNesneler_.pop_back();
        nesneler_[a.kopya] = rt->ref<ui::RectTransform>();
      }
      rt->anchoredPosition = a.bas;
    } else {
      Grup& g = gruplar_[grup];
      std::vector<ui::ImageCopies::Copy>& kopyalar = g.kopyalar->copies;
      a.grup = grup;
      a.kopya = static_cast<uint32_t>(kopyalar.size());
      ++g.canli;
      kopyalar.push_back({a.bas, g.tazeAci, g.tazeBoyut, true});
      grupYeri_[grup] = kopyalar.data();
    }
    if (buKare_ != zaman.frameCount) {
      buKare_ = zaman.frameCount;
      buKareIlkSira_ = a.sira;
    }
    engine::RandomDraws rastgele;
    if (UcanAdimi(a, zaman.deltaTime, zaman.frameCount, rastgele)) ucanlar_.push_back(a);
  }
  Yagmur& y = yagmurlar_[yagmur];
  y.sonrakiZaman = zaman.time + kAltinAraligi;
  y.sonrakiKare = zaman.frameCount + 1;
}

uint32_t AltinYagmurlari::GrubaKat(const engine::Template& t, Sablon fonksiyon,
                                   ui::RectTransform& katman, engine::GameObject*& kopya) {
  kopya = nullptr;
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
      grupYeri_[i] = g.kopyalar->copies.data();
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
    grupYeri_[i] = kopyalar.copies.data();
    return sonGrup_ = i;
  }
  gruplar_.push_back(std::move(yeni));
  grupYeri_.push_back(kopyalar.copies.data());
  return sonGrup_ = static_cast<uint32_t>(gruplar_.size() - 1);
}

float AltinYagmurlari::Carpan(float t) {
  const float k = Nabiz(t);
  const float f = engine::Clamp01(t * 4);
  return k * (1 - f);
}

namespace {

template <class Yer>
void Boyutla(Yer yer, const engine::Vec3& o, float carpan) {
  yer.Boyutla({o.x * carpan, o.y * carpan, o.z * carpan});
}

}  // namespace

namespace {

// The flight: an ease-out cubic from the start to the target, turning by a fresh draw.
template <class Ucan, class Yer>
[[gnu::always_inline]] inline void Uc(Ucan& a, float dt, Yer yer, engine::RandomDraws& rastgele) {
  a.gecen += dt;
  const float kalan = 1 - a.gecen / a.sure;
  const float p = engine::Clamp01(1 - kalan * kalan * kalan);
  // At the end the coin sits on its target exactly, not one rounding away from it.
  yer.Konum(p >= 1 ? a.hedef : a.bas + a.fark * p);
  yer.Dondur(rastgele.Range(-500.0f, 500.0f) * dt);
}

}  // namespace

[[gnu::always_inline]] inline bool AltinYagmurlari::UcanAdimi(Ucan& a, float dt, int64_t kare,
                                                              engine::RandomDraws& rastgele) {
  // Landed: the shrink starts from the size it has now and takes its first step at once, with
  // those that landed in this frame before it.
  auto in = [&](auto yer) {
    const float zaman = 0.0f + dt;
    if (kuculmeGruplari_.empty() || kuculmeGruplari_.back().sonrakiKare != kare + 1 ||
        !(kuculmeGruplari_.back().zaman == zaman))
      kuculmeGruplari_.push_back({zaman, kare + 1, static_cast<uint32_t>(kuculenler_.size())});
    Kuculen& s = kuculenler_.emplace_back();
    s.orijinalBoyut = yer.Boyut();
    s.grup = a.grup;
    s.kopya = a.kopya;
    ++kuculmeGruplari_.back().son;
    Boyutla(yer, s.orijinalBoyut, Carpan(zaman));
  };
  auto adim = [&](auto yer) {
    if (a.gecen < a.sure) [[likely]] {
      Uc(a, dt, yer, rastgele);
      return true;
    }
    in(yer);
    return false;
  };
  if (a.grup != kGrupsuz) [[likely]] {
    if (ui::ImageCopies::Copy* kopyalar = grupYeri_[a.grup]) [[likely]]
      return adim(KopyaYeri{kopyalar[a.kopya]});
  } else if (ui::RectTransform* rt = nesneler_[a.kopya].get()) {
    return adim(NesneYeri{*rt});
  }
  Bitir(a.grup, a.kopya);
  return false;
}

// The draws of a frame's flying coins are inlined here. A coin keeps its place until one before
// it has landed, then moves up behind the last one still flying.
[[gnu::flatten]] void AltinYagmurlari::Ucur(size_t& oku, size_t& yaz, size_t son, float dt,
                                            engine::RandomDraws& rastgele) {
  const int64_t kare = sonAdimKaresi_;
  Ucan* const ucanlar = ucanlar_.data();
  engine::RandomDraws r = rastgele;  // kept in registers
  size_t k = oku, y = yaz;
  for (; k < son; ++k) {
    // Moved before its step: read back whole right after the step wrote part of it, the coin
    // would wait for the write to land.
    if (y != k) ucanlar[y] = ucanlar[k];
    y += UcanAdimi(ucanlar[y], dt, kare, r);
  }
  oku = k;
  yaz = y;
}

void AltinYagmurlari::Kucult(float dt, int64_t kare) {
  Kuculen* const kuculenler = kuculenler_.data();
  ui::ImageCopies::Copy* const* const yerler = grupYeri_.data();
  size_t y = 0, bas = 0, kalan = 0;
  for (size_t g = 0, n = kuculmeGruplari_.size(); g < n; ++g) {
    KuculmeGrubu& grup = kuculmeGruplari_[g];
    const size_t son = grup.son;
    const bool due = kare >= grup.sonrakiKare;
    if (due && !(grup.zaman < kKuculmeSuresi)) {
      // Over: each is put away.
      for (size_t k = bas; k < son; ++k) Bitir(kuculenler[k].grup, kuculenler[k].kopya);
      bas = son;
      continue;
    }
    if (!due) {
      for (size_t k = bas; k < son; ++k) kuculenler[y++] = kuculenler[k];
    } else {
      const float zaman = grup.zaman + dt;
      const float carpan = Carpan(zaman);
      for (size_t k = bas; k < son; ++k) {
        const Kuculen s = kuculenler[k];
        auto kucult = [&](auto yer) {
          Boyutla(yer, s.orijinalBoyut, carpan);
          kuculenler[y++] = s;
        };
        if (s.grup != kGrupsuz) [[likely]] {
          if (ui::ImageCopies::Copy* kopyalar = yerler[s.grup]) [[likely]] {
            kucult(KopyaYeri{kopyalar[s.kopya]});
            continue;
          }
        } else if (ui::RectTransform* rt = nesneler_[s.kopya].get()) {
          kucult(NesneYeri{*rt});
          continue;
        }
        Bitir(s.grup, s.kopya);  // what showed it is gone
      }
      grup.zaman = zaman;
    }
    bas = son;
    // Kept while any of its coins is.
    if (y > (kalan == 0 ? 0 : kuculmeGruplari_[kalan - 1].son)) {
      kuculmeGruplari_[kalan].zaman = grup.zaman;
      kuculmeGruplari_[kalan].sonrakiKare = grup.sonrakiKare;
      kuculmeGruplari_[kalan].son = static_cast<uint32_t>(y);
      ++kalan;
    }
  }
  kuculmeGruplari_.resize(kalan);
  kuculenler_.resize(y);
}

void AltinYagmurlari::Bitir(uint32_t grup, uint32_t kopya) {
  if (grup != kGrupsuz) {
    --gruplar_[grup].canli;
    if (ui::ImageCopies::Copy* kopyalar = grupYeri_[grup]) kopyalar[kopya].shown = false;
    return;
  }
  if (ui::RectTransform* rt = nesneler_[kopya].get()) engine::Destroy(rt->gameObject());
  nesneler_[kopya].reset();
  bosNesneler_.push_back(kopya);
}

void AltinYagmurlari::KopyalariTopla() {
  size_t toplam = 0, gizli = 0;
  for (const Grup& g : gruplar_)
    if (const ui::ImageCopies* kopyalar = g.kopyalar.get()) {
      toplam += kopyalar->copies.size();
      gizli += kopyalar->copies.size() - g.canli;
    }
  if (gizli * 2 <= toplam || gizli == 0) return;
  // A group's copies are in the order of its coins: each shown one's place among the shown.
  yeniKopya_.clear();
  grupBasi_.resize(gruplar_.size());
  for (size_t i = 0; i < gruplar_.size(); ++i) {
    grupBasi_[i] = yeniKopya_.size();
    if (const ui::ImageCopies* kopyalar = gruplar_[i].kopyalar.get()) {
      uint32_t n = 0;
      for (const auto& c : kopyalar->copies) {
        yeniKopya_.push_back(n);
        n += c.shown;
      }
    }
  }
  auto numarala = [&](auto& altinlar) {
    for (auto& a : altinlar)
      if (a.grup != kGrupsuz && gruplar_[a.grup].kopyalar)
        a.kopya = yeniKopya_[grupBasi_[a.grup] + a.kopya];
  };
  numarala(ucanlar_);
  numarala(kuculenler_);
  for (Grup& g : gruplar_)
    if (ui::ImageCopies* kopyalar = g.kopyalar.get())
      std::erase_if(kopyalar->copies, [](const ui::ImageCopies::Copy& c) { return !c.shown; });
  GruplariBul();
}

void AltinYagmurlari::Adim(const engine::Ref<ui::RectTransform>& canvasParent) {
  const auto& zaman = engine::Engine::current().time();
  const int64_t kare = zaman.frameCount;
  // Everything took this frame's step already.
  if (kare == sonAdimKaresi_) return;
  sonAdimKaresi_ = kare;
  const double simdi = zaman.time;
  const float dt = zaman.deltaTime;
  GruplariBul();
  // The shrinking coins draw nothing, so they step first: the showers below then find the
  // groups whose last coin ended this frame free again.
  Kucult(dt, kare);
  engine::RandomDraws rastgele;
  // Coins made this frame before this step took their first step already; those made during
  // it are put after all of these.
  const size_t n = ucanlar_.size();
  size_t sira = n;
  if (buKare_ == kare)
    while (sira > 0 && ucanlar_[sira - 1].sira >= buKareIlkSira_) --sira;
  size_t oku = 0, yaz = 0;
  const size_t yagmurSayisi = yagmurlar_.size();
  for (size_t k = 0; k < yagmurSayisi; ++k) {
    Yagmur& y = yagmurlar_[k];
    if (y.bitti || kare < y.sonrakiKare || simdi < y.sonrakiZaman) continue;
    // The coins started before the shower step before it.
    const uint64_t yagmurSirasi = y.sira;
    const size_t once = std::partition_point(ucanlar_.begin() + oku, ucanlar_.begin() + sira,
                                             [&](const Ucan& a) { return a.sira < yagmurSirasi; }) -
                        ucanlar_.begin();
    Ucur(oku, yaz, once, dt, rastgele);
    bool surer = false;
    if (++yagmurlar_[k].i < kYagmurdakiAltinSayisi) {
      if (ui::RectTransform* katman = canvasParent.get()) {
        surer = true;
        AltinYap(k, *katman);
        rastgele = engine::RandomDraws();  // the template's code may have replaced the source
      }
    }
    if (!surer) {
      yagmurlar_[k].bitti = true;
      yagmurlar_[k].kullanilacakPrefab = nullptr;
    }
  }
  Ucur(oku, yaz, sira, dt, rastgele);
  // Those not stepped (made this frame) and those made meanwhile follow the ones still flying.
  if (yaz != sira) {
    std::move(ucanlar_.begin() + sira, ucanlar_.end(), ucanlar_.begin() + yaz);
    ucanlar_.resize(ucanlar_.size() - (sira - yaz));
  }
  std::erase_if(yagmurlar_, [](const Yagmur& y) { return y.bitti; });
  KopyalariTopla();
}

}  // namespace game
