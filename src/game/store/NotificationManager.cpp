/*
 * Schedules fixed-text reminders through the engine's notification service, all on one channel.
 * Awake keeps the first manager and registers the channel, then Start clears old reminders and
 * reads the stored switch. Both reminder methods end in BildirimKur, which schedules nothing while
 * the switch is off.
 */
#include "game/store/NotificationManager.h"

#include <cmath>
#include <string>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Template.h"

namespace game {

engine::Ref<NotificationManager> NotificationManager::instance;

namespace {
engine::LocalNotificationService& Servis() {
  return engine::Engine::current().notifications();
}
}  // namespace

void NotificationManager::Awake() {
  if (instance) {
    // A second copy leaves before it can replace instance or register the channel again.
    engine::DestroyImmediate(gameObject());
    return;
  }
  instance = ref<NotificationManager>();
  engine::DontDestroyOnLoad(gameObject());
  KanalOlustur();
}

void NotificationManager::Start() {
  // Reminders set in an earlier run are dropped, whatever the switch says.
  BildirimleriTemizle();
  // A missing key counts as 1, so reminders are on until switched off; a stored value other than 1
  // means off.
  bildirimlerAktif = engine::PlayerPrefs::GetInt(kAyarAnahtari, 1) == 1;
}

void NotificationManager::KanalOlustur() {
  engine::NotificationChannel kanal;
  kanal.id = kKanalId;
  kanal.name = kKanalAdi;
  kanal.description = kKanalAciklamasi;
  kanal.importance = engine::NotificationChannel::kImportanceHigh;
  Servis().RegisterChannel(kanal);
}

void NotificationManager::BildirimleriTemizle() {
  Servis().CancelAll();
}

void NotificationManager::KasaDolduBildirimiKur(double saatSonra) {
  BildirimKur(kKasaDolduBaslik, kKasaDolduMetin, saatSonra);
}

void NotificationManager::ReklamHakkiYenilendiBildirimiKur(double saatSonra) {
  BildirimKur(kReklamHakkiBaslik, kReklamHakkiMetin, saatSonra);
}

void NotificationManager::BildirimAyariniUygula(bool acik) {
  bildirimlerAktif = acik;
  if (!acik) BildirimleriTemizle();
}

void NotificationManager::BildirimKur(std::string_view baslik, std::string_view metin,
                                      double saatSonra) {
  if (!bildirimlerAktif) return;
  // A delay that is no number has no moment to fire at.
  if (std::isnan(saatSonra)) return;
  engine::LocalNotification bildirim;
  bildirim.title = baslik;
  bildirim.text = metin;
  bildirim.smallIcon = kKucukIkon;
  // The delay comes in hours: 1.5 becomes 5400 seconds from now.
  bildirim.fireTime = engine::DateTime::Now().AddSeconds(saatSonra * 3600.0);
  Servis().Schedule(bildirim, kKanalId);
}

}  // namespace game
