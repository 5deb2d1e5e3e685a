#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "ui/ImageCopies.h"

namespace engine {
class RandomDraws;
}  // namespace engine

namespace ui {
class RectTransform;
}  // namespace ui

namespace game {

// The coin showers of the main screen and the coins they fly, all stepped from one place once a
// frame rather than by a routine and an object walk per coin. Showers and coins are stepped in
// the order they were started, so the random draws come in the same order as they would from a
// routine each.
//
// A coin whose template is a plain picture (a plain function making a rectangle with an image
// and nothing else, which every call makes the same) is not an object of its own: it is a copy
// in the list of one copy of the template that draws its picture once per coin (a group). A
// group stands among the effect layer's children where its first coin started; coins started
// after something else was put on the layer go to a group placed after it, so the coins cover
// what came before them as objects of their own would. Other templates make an object per coin.
class AltinYagmurlari {
 public:
  static constexpr int kYagmurdakiAltinSayisi = 40;
  static constexpr float kAltinAraligi = 0.01f;
  static constexpr float kKuculmeSuresi = 0.25f;

  AltinYagmurlari();
  AltinYagmurlari(const AltinYagmurlari&) = delete;
  AltinYagmurlari& operator=(const AltinYagmurlari&) = delete;

  // A shower of copies of `kullanilacakPrefab` landing within `sacilmaYaricapi` of the layer's
  // anchor: its first coin is made and takes its first step now, the others come one per wait.
  void Baslat(engine::Template kullanilacakPrefab, float sacilmaYaricapi,
              ui::RectTransform& katman);
  // One frame of every shower and coin due; a shower ends early once the layer is gone.
  void Adim(const engine::Ref<ui::RectTransform>& canvasParent);
  // Nothing is left to step.
  bool Bos() const { return yagmurlar_.empty() && ucanlar_.empty() && kuculenler_.empty(); }

 private:
  using Sablon = engine::GameObject& (*)(engine::GameObject&);
  static constexpr uint32_t kGrupsuz = UINT32_MAX;
  // Copies of one plain picture drawn as coins.
  struct Grup {
    engine::Ref<ui::ImageCopies> kopyalar;
    Sablon sablon = nullptr;
    size_t canli = 0;  // its coins still going
    // How a fresh copy of the template is turned and scaled.
    float tazeAci = 0;
    engine::Vec2 tazeBoyut{1, 1};
  };
  struct Yagmur {
    engine::Template kullanilacakPrefab;
    Sablon sablon = nullptr;  // the template when it is a plain function
    float sacilmaYaricapi = 0;
    int32_t i = 0;      // coins made
    uint64_t sira = 0;  // start order among showers and coins
    bool bitti = false;
    int64_t sonrakiKare = 0;  // due from this frame
    double sonrakiZaman = 0;  // and from this game time
  };
  // A coin on its way down: only what a flight step reads, so a frame's walk over hundreds of
  // them stays small. A drawn coin names its group and its copy there; an object of its own has
  // kGrupsuz and its place in nesneler_.
  struct Ucan {
    float gecen = 0, sure = 0;
    engine::Vec2 bas, fark;  // fark: from the start to the target
    engine::Vec2 hedef;
    uint32_t grup = kGrupsuz, kopya = 0;
    uint64_t sira = 0;
  };
  // A landed coin pulsing down to nothing. It draws nothing, so these are kept apart from the
  // flying ones and need not be in start order.
  struct Kuculen {
    engine::Vec3 orijinalBoyut;
    uint32_t grup = kGrupsuz, kopya = 0;
  };
  // Coins that landed in the same frame shrink alike, frame after frame, and end together: the
  // shrink's time is kept once for them. They lie side by side in kuculenler_, up to `son`.
  struct KuculmeGrubu {
    float zaman = 0;
    int64_t sonrakiKare = 0;  // due from this frame
    uint32_t son = 0;
  };

  // Makes the shower's next coin and its first step.
  void AltinYap(size_t yagmur, ui::RectTransform& katman);
  // Starts a drawn coin of the template when it is a plain picture, at the end of the layer; the
  // group's index, or kGrupsuz with `kopya` set to an object of the template's (or to null).
  uint32_t GrubaKat(const engine::Template& t, Sablon fonksiyon, ui::RectTransform& katman,
                    engine::GameObject*& kopya);
  // One step of a flying coin; false once it no longer flies (it landed and took its first
  // shrink step, or what showed it is gone and it ended).
  bool UcanAdimi(Ucan& a, float dt, int64_t kare, engine::RandomDraws& rastgele);
  // Steps the flying coins of [oku, son), keeping those still flying from `yaz` on.
  void Ucur(size_t& oku, size_t& yaz, size_t son, float dt, engine::RandomDraws& rastgele);
  // One step of every shrinking coin due, taking out the ended ones.
  void Kucult(float dt, int64_t kare);
  // The shrink's size at time t, from a coin's size when it landed.
  float Carpan(float t);
  void Bitir(uint32_t grup, uint32_t kopya);
  // 1 + 0.2 sin(t 4 pi), the shrink's pulse at time t. Coins that began shrinking in the same
  // frame are at the same time and lie side by side, and with even frames a time comes back
  // frame after frame, so a frame works out only a few sines however many shrink.
  float Nabiz(float t);
  // Where each group's copies are now (null once a group is gone).
  void GruplariBul();
  // Takes out the copies of ended coins once they are half of all, numbering the others again.
  void KopyalariTopla();

  std::vector<Yagmur> yagmurlar_;                         // in start order
  std::vector<Ucan> ucanlar_;                             // in start order
  std::vector<Kuculen> kuculenler_;                       // in the order they landed
  std::vector<KuculmeGrubu> kuculmeGruplari_;             // in the order they landed
  std::vector<engine::Ref<ui::RectTransform>> nesneler_;  // coins that are objects of their own
  std::vector<uint32_t> bosNesneler_;                     // places in nesneler_ free again
  uint64_t sonSira_ = 0;
  int64_t sonAdimKaresi_ = INT64_MIN;  // the frame the last step ran in
  // The first coin made in frame buKare_: those made in the current frame before its step took
  // their first step already.
  int64_t buKare_ = INT64_MIN;
  uint64_t buKareIlkSira_ = 0;
  std::vector<Grup> gruplar_;
  std::vector<ui::ImageCopies::Copy*> grupYeri_;  // gruplar_'s copies, as GruplariBul found them
  uint32_t sonGrup_ = kGrupsuz;                   // where the latest drawn coin went
  Sablon resimOlmayan_ = nullptr;        // a plain template found not to be a plain picture
  std::vector<uint32_t> yeniKopya_;      // KopyalariTopla's new numbers, group after group
  std::vector<size_t> grupBasi_;         // and where each group starts in them
  float nabizZamani_, nabizDegeri_ = 0;  // the last one asked for
  static constexpr size_t kNabizYeri = 64;
  float nabizZamanlari_[kNabizYeri];
  float nabizDegerleri_[kNabizYeri] = {};
};

}  // namespace game
