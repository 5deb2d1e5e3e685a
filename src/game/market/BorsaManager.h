#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/market/HisseSenedi.h"

namespace ui {
class Label;
}

namespace game {

// The stock and crypto market: eight instruments whose prices take a random step every two
// seconds, bought and sold with cash in the game-wide buy quantity, with the owned amounts,
// average purchase prices and the market list rows.
class BorsaManager : public engine::Component {
 public:
  static engine::Ref<BorsaManager> instance;

  std::vector<HisseSenedi> borsaHisseleri;
  // Parent of the market list rows (scene).
  engine::Ref<engine::GameObject> borsaListesiParent;
  // Buy mode; every load of the game scene starts in it.
  bool borsaAlimModu = true;
  engine::Ref<ui::Label> alSatModuYazisi;
  // Picture names: the icon of the instrument at position i stands at position i.
  std::vector<std::string> borsaIkonListesi;

  // The instruments of the built-in table.
  static constexpr size_t kEnstrumanSayisi = 8;
  // A price never drops below this through a tick.
  static constexpr double kTabanFiyat = 1.0;
  static constexpr float kFiyatAraligi = 2.f;
  static constexpr float kKayitAraligi = 30.f;
  // The built-in price of the instrument at a position of the table.
  static double BaslangicFiyati(size_t index);

  void Awake() override;
  void Start() override;

  void BorsaYukle();
  void BorsaFiyatiniGuncelle();
  void BorsaKaydet();
  void BorsaIslemModunuDegistir();
  void BorsaIslemYap(int32_t secilenIndex);
  void TumBorsayiSifirla();

  // The market list rows.
  void BorsaListesiniOlustur();
  // Only while the list is shown, unless `kapaliyken`.
  void BorsaButonlariniGuncelle(bool kapaliyken = false);

  // How many units one trade moves in the buy-quantity mode: a buy passes the unit price and
  // the cash, a sale 0 and the owned amount (a price of 0 means anaPara already counts units).
  double BorsaMiktarHesapla(double hisseBirimFiyati, double anaPara) const;

 private:
  void BorsayiOlustur();
  // Writes every key of the market without flushing the store.
  void BorsaYaz();
  void ModYazisiniGuncelle();
  // A quantity for the player: the money text without its " $".
  static std::string AdetYazisi(double miktar);
  // Each returns whether the trade changed anything.
  bool HisseAl(HisseSenedi& s);
  bool HisseSat(HisseSenedi& s);
};

}  // namespace game
