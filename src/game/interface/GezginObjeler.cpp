/*
 * Drifts a rectangle sideways every frame and, once it passes the limit on the side it is heading
 * for, puts it at the opposite limit, measured from the height noted in Start.
 */
#include "game/interface/GezginObjeler.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/RectTransform.h"

namespace game {

void GezginObjeler::Start() {
  if (auto* rt = gameObject().GetComponent<ui::RectTransform>())
    baslangicPozisyonu = rt->localPosition();
}

void GezginObjeler::Update() {
  auto* rt = gameObject().GetComponent<ui::RectTransform>();
  if (!rt) return;
  rt->Translate({hiz * engine::Time::deltaTime(), 0});
  const float x = rt->localPosition().x;
  // Only the side ahead is tested: at speed 50, x = 1501 jumps to -1500, while an object left of
  // -1500 simply drifts in.
  if (hiz > 0 && x > ekranSiniri)
    BasaIsinla(-ekranSiniri);
  else if (hiz < 0 && x < -ekranSiniri)
    BasaIsinla(ekranSiniri);
}

void GezginObjeler::BasaIsinla(float yeniX) {
  auto* rt = gameObject().GetComponent<ui::RectTransform>();
  if (!rt) return;
  // Always from the start height, so the offsets never add up.
  float y = baslangicPozisyonu.y;
  if (rastgeleYukseklik) y += engine::Random::Range(-yukseklikAraligi, yukseklikAraligi);
  rt->SetLocalPosition({yeniX, y, baslangicPozisyonu.z});
}

}  // namespace game
