#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "game/progress/StatisticsData.h"

namespace game {

// Owns the lifetime statistics record: loads and stores it, stamps the founding date, counts
// play time and builds the statistics panel.
class StatisticsManager : public engine::Component {
 public:
  static engine::Ref<StatisticsManager> instance;
  static constexpr const char* kKey = "ZentaraIstatistikleri_V1";
  // The record the game writes is under 2 KB; a text beyond this is taken for damage.
  static constexpr size_t kEnUzunKayit = 16 * 1024;

  engine::Ref<engine::GameObject> scrollContent;
  engine::Template statItemPrefab;
  StatisticsData data;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void VerileriKaydet();
  void VerileriYukle();
  // Rebuilds the panel's rows under scrollContent from the record as it stands.
  void IstatistikPaneliniAc();
  void BaslikOlustur(const std::string& baslik);
  void SatirOlustur(const std::string& baslik, const std::string& deger);
  // One entry of the statistics panel: a section header or a title with its value.
  struct PanelGirdisi {
    std::string baslik;
    std::string deger;
    bool kategoriBasligiMi = false;
  };
  // The panel's entries for the record as it stands now, in display order.
  std::vector<PanelGirdisi> PanelGirdileri() const;
  std::string Formatla(double miktar) const;
  static std::string ZamanFormatla(double saniye);
  std::string BorsaOranHesapla() const;
  // "dd/MM/yyyy HH:mm" of a local moment, with the culture's date and time separators.
  static std::string KurulusTarihiFormatla(int64_t localTicks);
};

}  // namespace game
