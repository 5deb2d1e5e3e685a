#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace ui {

class Image;
class Label;

// The first object called `name` at root or below it, hidden ones included, in hierarchy
// order; null when there is none.
engine::GameObject* FindObjectNamed(engine::GameObject& root, std::string_view name);

// Every image on obj and below it, hidden ones included, in hierarchy order (an object before
// its children, children in sibling order). Appends to out.
void FindImagesBelow(const engine::GameObject& obj, std::vector<Image*>& out);

// The first image below root (not on root itself), hidden ones included, in hierarchy order,
// whose object is called `name`; null when there is none.
Image* FindImageNamed(const engine::GameObject& root, std::string_view name);

// The first label on obj or among its descendants, in hierarchy order; hidden objects count
// only with includeHidden.
Label* FindLabel(const engine::GameObject& obj, bool includeHidden = false);

}  // namespace ui
