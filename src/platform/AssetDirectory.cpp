/*
 * Joins asset paths onto SDL's base path, which ends with a separator; the first two functions
 * fall back to the compiled-in ZENTARA_ASSET_DIR.
 */
#include "platform/AssetDirectory.h"

#include <SDL.h>

#include <filesystem>

namespace platform {

std::string AssetDirectory(std::string_view kind) {
  if (char* base = SDL_GetBasePath()) {
    std::string dir = std::string(base) + "assets/" + std::string(kind);
    SDL_free(base);
    if (std::filesystem::is_directory(dir)) return dir;
  }
  // Returned without a check, so the path may name nothing on disk.
  return std::string(ZENTARA_ASSET_DIR) + "/" + std::string(kind);
}

std::string AssetFile(std::string_view name) {
  if (char* base = SDL_GetBasePath()) {
    std::string file = std::string(base) + "assets/" + std::string(name);
    SDL_free(base);
    if (std::filesystem::is_regular_file(file)) return file;
  }
  return std::string(ZENTARA_ASSET_DIR) + "/" + std::string(name);
}

std::string BuiltAssetDirectory(std::string_view kind) {
  // Unlike the two lookups above, this one does not test that the folder exists.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string dir = std::string(base) + "assets/" + std::string(kind);
  SDL_free(base);
  return dir;
}

}  // namespace platform
