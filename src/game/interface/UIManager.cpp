#include "game/interface/UIManager.h"

namespace game {

engine::Ref<UIManager> UIManager::instance;

void UIManager::Awake() {
  UIManager* current = instance.get();
  if (!current || current->isDestroyed()) instance = ref<UIManager>();
}

void UIManager::Start() {}
void UIManager::Update() {}
void UIManager::LateUpdate() {}

void UIManager::EkraniGuncelle() {}
void UIManager::MesajYaz(std::string) {}
void UIManager::OfflinePaneliKapat() {}

void UIManager::ListeyiOlustur() {}
void UIManager::ButonlariGuncelle() {}

void UIManager::OpenInvestments() {}
void UIManager::OpenSkills() {}
void UIManager::OpenMarket() {}
void UIManager::OpenStore() {}
void UIManager::ClosePanel() {}
void UIManager::OpenCapsuleMenu() {}
void UIManager::UstMenuAcKapat() {}
void UIManager::OpenSettings() {}
void UIManager::AyarlarPaneliniAcKapat() {}
void UIManager::IstatistikPaneliniAcKapat() {}
void UIManager::BasarimlarPaneliniAcKapat() {}

}  // namespace game
