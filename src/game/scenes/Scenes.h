#pragma once

#include "engine/SceneManager.h"

namespace game {

inline constexpr int kSplashScene = 0;
inline constexpr int kGameScene = 1;

// Registers every scene of the game by build index.
void RegisterScenes(engine::SceneManager& scenes);
// The scene the application opens with.
int FirstScene();

}  // namespace game
