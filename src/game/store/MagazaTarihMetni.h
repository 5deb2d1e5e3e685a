#pragma once

#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/DateTime.h"

namespace game {

// The store's stored moments as text. They are written as "yyyy-MM-dd HH:mm:ss" (local time,
// whole seconds), which reads back the same whatever the device's language becomes; older
// texts in the device culture's general date and time form are still read. A text that is
// neither gives the minimum date-time.
std::string MagazaTarihiYaz(const engine::DateTime& anKisi);
engine::DateTime MagazaTarihiOku(std::string_view metin, const engine::Culture& kultur);

}  // namespace game
