#include "game/interface/TiklamaYazilari.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/interface/FloatingText.h"
#include "ui/Affine2.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

// The outermost canvas at or above `o`, as RectTransform::canvas finds it.
const ui::Canvas* DisTuval(const engine::GameObject* o) {
  const ui::Canvas* bulunan = nullptr;
  for (; o; o = o->parent())
    if (const auto* c = o->GetComponent<ui::Canvas>()) bulunan = c;
  return bulunan;
}

}  // namespace

engine::GameObject* TiklamaYazilari::Yap(const engine::Template& sablon, engine::GameObject& katman,
                                         float omur) {
  auto* yazilar = katman.GetComponent<TiklamaYazilari>();
  if (!yazilar) yazilar = &katman.AddComponent<TiklamaYazilari>();
  return yazilar->Kat(sablon, omur);
}

engine::GameObject* TiklamaYazilari::Kat(const engine::Template& sablon, float omur) {
  engine::GameObject& katman = gameObject();
  const Sablon* hedef = sablon ? sablon.target<Sablon>() : nullptr;
  const Sablon fonksiyon = hedef ? *hedef : nullptr;
  const double simdi = engine::Time::time();
  // As a delayed removal would count it.
  const double bitis = simdi + omur;
  for (size_t i = 0; fonksiyon && i < yazilar_.size();) {
    Yazi& y = yazilar_[i];
    engine::GameObject* o = y.kopya.get();
    FloatingText* hareket = y.hareket.get();
    ui::Label* etiket = y.etiket.get();
    if (!o || !hareket || !etiket) {
      y = std::move(yazilar_.back());
      yazilar_.pop_back();
      continue;
    }
    if (y.sablon != fonksiyon || o->parent() != &katman || simdi < y.bitis) {
      ++i;
      continue;
    }
    etiket->SetColor(y.tazeRenk);
    if (etiket->text() != y.tazeMetin) etiket->SetText(y.tazeMetin);
    o->SetActive(true);
    o->SetAsLastSibling();
    hareket->Yeniden(bitis);
    y.bitis = bitis;
    return o;
  }
  engine::GameObject* kopya = engine::Instantiate(sablon, katman);
  if (!kopya) return nullptr;
  FloatingText* hareket = fonksiyon ? kopya->GetComponent<FloatingText>() : nullptr;
  ui::Label* etiket = hareket ? kopya->GetComponentInChildren<ui::Label>() : nullptr;
  if (!etiket) {
    engine::Destroy(*kopya, omur);
    return kopya;
  }
  hareket->Bitis(bitis);
  hareket->SahibiAdimlar();
  yazilar_.push_back({kopya->ref(), hareket->ref<FloatingText>(), etiket->ref<ui::Label>(),
                      fonksiyon, etiket->color(), etiket->text(), bitis});
  return kopya;
}

void TiklamaYazilari::Update() {
  const float dt = engine::Time::deltaTime();
  const double simdi = engine::Time::time();
  engine::GameObject& katman = gameObject();
  // The texts of a layer rise alike: the move is worked out once for the layer and each way a
  // text is turned, and again for a text moved under another parent. Such a text, like every
  // kept one, moves only while this layer is shown: nothing in the game moves tap texts.
  const engine::GameObject* ust = nullptr;
  ui::Affine2 ustDogrusal;
  const ui::Canvas* ustTuval = nullptr;
  bool bilinen = false, kayar = false;
  float bilinenAci = 0;
  engine::Vec2 kayma;
  for (Yazi& y : yazilar_) {
    engine::GameObject* o = y.kopya.get();
    FloatingText* hareket = y.hareket.get();
    if (!o || !hareket || !hareket->enabled() || !hareket->Basladi()) continue;
    // This runs only while the layer is shown.
    if (!(o->parent() == &katman ? o->activeSelf() : o->activeInHierarchy())) continue;
    ui::RectTransform* rt = hareket->Yer();
    if (!rt) {
      hareket->Adimla(dt, simdi, nullptr);
      continue;
    }
    if (o->parent() != ust) {
      ust = o->parent();
      ustDogrusal = ui::RectTransform::LinearOf(ust);
      ustTuval = DisTuval(ust);
      bilinen = false;
    }
    // Only a text that is a canvas of its own, on no canvas, is on a canvas of its own.
    const ui::Canvas* tuval = ustTuval ? ustTuval : o->GetComponent<ui::Canvas>();
    if (!bilinen || rt->zDegrees() != bilinenAci || !ustTuval) {
      bilinenAci = rt->zDegrees();
      bilinen = true;
      kayar = rt->TranslationOf(FloatingText::Yukselis(dt, FloatingText::TuvalOlcegi(tuval)),
                                ustDogrusal, kayma);
    }
    hareket->Adimla(dt, simdi, kayar ? &kayma : nullptr);
  }
}

}  // namespace game
