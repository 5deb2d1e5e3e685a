#pragma once

#include <functional>

#include "engine/GameObject.h"

namespace engine {

// An object template ("prefab"): builds a fresh copy of a subtree under the given parent and
// returns its root. Empty when the scene sets none.
using Template = std::function<GameObject&(GameObject& parent)>;

// Builds a copy of the template under parent and wakes it as one piece, so its components see
// every field the template set before their Awake runs. Null when the template is empty.
GameObject* Instantiate(const Template& t, GameObject& parent);

// Removes an object with its subtree at the end of the frame, or after delay seconds.
void Destroy(GameObject& obj, float delay = 0);
// Removes a component at the end of the frame.
void Destroy(Component& c);
// Removes an object with its subtree now.
void DestroyImmediate(GameObject& obj);
// Keeps a top-level object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject& obj);

}  // namespace engine
