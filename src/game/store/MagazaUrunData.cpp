/*
 * Builds the default catalogue. Each row joins the texts to show with the kind and GC price that
 * its button hands to UrunuTetikle.
 */
#include "game/store/MagazaUrunData.h"

namespace game {

std::vector<MagazaUrunData> YerlesikMagazaKatalogu() {
  using T = MagazaUrunTipi;
  // The packs and the VIP pack are handed out by a tap: the desktop game sells nothing for
  // money, and its price label says so.
  const char* ucretsiz = "ÜCRETSİZ";
  // The texts don't drive the payment: "100 GC" is only shown, the last field is what is charged,
  // and PaketGC holds what a pack pays out, so change them together. Row order differs from the
  // enum values, so a position is not a kind; the icons follow the position.
  return {
      {"Hızlı Çekim (30 Dakika)",
       "Reklam izle (VIP direkt), anında 30 dakikalık pasif gelir kazan! (%5 GC şansı)",
       "İZLE / VIP", T::HizliCekim, 0},
      {"PR Kampanyası (x2)",
       "Reklam izle (VIP direkt), 4 saat boyunca tüm gelirler 2'ye katlansın!", "İZLE / VIP",
       T::PRKampanyasi, 0},
      {"CEO Reset", "Tüm aktif yeteneklerin bekleme sürelerini anında sıfırlar.", "15 GC",
       T::YetenekSifirla, 15},
      {"Zaman Makinesi (24s)", "24 saatlik tüm geliri anında kasaya indirir.", "100 GC",
       T::ZamanMakinesi, 100},
      {"Altın Vize (KALICI x2)", "Tüm gelirleri SONSUZA DEK 2'ye katla! Halka arzda silinmez.",
       "250 GC", T::AltinVize, 250},
      {"Stajyer Çantası", "10 Gold Coin.", ucretsiz, T::GCPaket_Kucuk, 0},
      {"CEO Cüzdanı", "55 Gold Coin (%10 Bonus Dahil)", ucretsiz, T::GCPaket_Orta, 0},
      {"Yatırım Fonu", "120 Gold Coin (%20 Bonus Dahil)", ucretsiz, T::GCPaket_Buyuk, 0},
      {"Zentara Kasası", "650 Gold Coin (%30 Bonus Dahil)", ucretsiz, T::GCPaket_Mega, 0},
      {"İmparatorluk Hazinesi", "1500 Gold Coin (%50 Bonus Dahil)", ucretsiz, T::GCPaket_Ultra, 0},
      {"VIP Zentara", "Reklamları kaldırır, ödülleri direkt verir. Limitlere tabidir.", ucretsiz,
       T::VIPPaket, 0},
  };
}

}  // namespace game
