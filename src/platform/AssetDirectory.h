#pragma once

#include <string>
#include <string_view>

namespace platform {

// A folder of the game's assets ("images", "sounds"): next to the executable first (an
// installed game), then the source tree (a developer build).
std::string AssetDirectory(std::string_view kind);
// A file of the game's assets ("settings.json"), looked up the same way.
std::string AssetFile(std::string_view name);
// A folder of assets the build makes ("rasterized"): next to the executable only, as the source
// tree holds none. Empty when the executable's folder is unknown.
std::string BuiltAssetDirectory(std::string_view kind);

}  // namespace platform
