#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Reads the stored text of a 64-bit date value: optional white space and sign, then decimal
// digits, nothing else; nullopt otherwise or when it does not fit 64 bits.
std::optional<int64_t> TarihDegeriOku(std::string_view metin);

}  // namespace game
