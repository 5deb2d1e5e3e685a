/*
 * Compares the store's count of failed saves with the count last seen and writes to the status
 * line when they differ.
 */
#include "game/interface/KayitUyarisi.h"

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/interface/UIManager.h"

namespace game {

void KayitUyarisi::Awake() {
  // Failures before this scene were told by the scene before.
  bilinenHatalar = engine::Engine::current().prefs().failedSaves();
}

void KayitUyarisi::LateUpdate() {
  UIManager* ui = UIManager::instance.get();
  // Neither the count nor the notice is touched without a UIManager, so the news waits for one.
  if (!ui) return;
  engine::PreferenceStore& store = engine::Engine::current().prefs();
  if (store.failedSaves() != bilinenHatalar) {
    bilinenHatalar = store.failedSaves();
    ui->MesajYaz(kKayitBasarisiz);
    return;
  }
  if (store.TakeOpenNotice())
    ui->MesajYaz(store.setAsidePath().empty() ? kKayitYazilamiyor : kKayitAyrildi);
}

}  // namespace game
